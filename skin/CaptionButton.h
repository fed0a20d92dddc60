// CCaptionButton: the caption bar's small glyph button, a flat button painted with a
// fixed-pitch glyph at a fixed origin.
#pragma once

#include "skin/FlatButton.h"

class CCaptionButton : public CFlatButton {
public:
    CCaptionButton(UINT nStyle, int nScheme);
    virtual ~CCaptionButton();
    // The flat button's state and which caption button this is.
    virtual void ReportState(CStateReport& report) const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
