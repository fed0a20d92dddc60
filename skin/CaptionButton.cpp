#include "skin/CaptionButton.h"

BEGIN_MESSAGE_MAP(CCaptionButton, CFlatButton)
ON_WM_PAINT()
END_MESSAGE_MAP()

CCaptionButton::CCaptionButton(UINT nStyle, int nScheme) : CFlatButton(nStyle, nScheme) {}

CCaptionButton::~CCaptionButton() {}

// The glyph is one fixed-pitch character at a fixed spot near the top-left corner, so
// every caption button of a bar shows its glyph in the same place.
void CCaptionButton::OnPaint() {
    PaintButton(_T("Fixedsys"), TRUE);
}
