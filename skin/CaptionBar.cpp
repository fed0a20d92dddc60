#include "skin/CaptionBar.h"

#include "skin/CaptionBarLayout.h"
#include "skin/CaptionButton.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"
#include "skin/WorkAreaPointer.h"

#include <new>

// The five caption buttons in button order: the order of creation, layout and
// destruction, which is not the order of their style bits (pin comes before top-most).
struct CAPTIONBUTTONINFO {
    UINT nStyleBit;
    UINT nID;
    LPCTSTR lpszGlyph;
    UINT nButtonStyle;
};

static const CAPTIONBUTTONINFO s_CaptionButtons[CAPTION_BUTTON_SLOTS] = {
    {CBS_CLOSEBOX, ID_CAPTION_CLOSE, "X", 0},
    {CBS_MAXIMIZEBOX, ID_CAPTION_MAXIMIZE, "O", FBS_TOGGLE},
    {CBS_MINIMIZEBOX, ID_CAPTION_MINIMIZE, "^", 0},
    {CBS_PINBOX, ID_CAPTION_PIN, "J", FBS_TOGGLE},
    {CBS_TOPMOSTBOX, ID_CAPTION_TOPMOST, "@", FBS_TOGGLE},
};

BEGIN_MESSAGE_MAP(CCaptionBar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_COMMAND(ID_CAPTION_CLOSE, OnCaptionClose)
ON_COMMAND(ID_CAPTION_MAXIMIZE, OnCaptionMaximize)
ON_COMMAND(ID_CAPTION_MINIMIZE, OnCaptionMinimize)
ON_COMMAND(ID_CAPTION_PIN, OnCaptionPin)
ON_COMMAND(ID_CAPTION_TOPMOST, OnCaptionTopMost)
END_MESSAGE_MAP()

CCaptionBar::CCaptionBar(int nScheme, UINT nStyle)
    : m_bLocked(0), m_nScheme(SkinReduceScheme(nScheme)), m_nStyle(nStyle), m_pCloseButton(NULL),
      m_pMaximizeButton(NULL), m_pMinimizeButton(NULL), m_pPinButton(NULL), m_pTopMostButton(NULL) {
}

CCaptionBar::~CCaptionBar() {
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++) {
        delete ButtonAt(i);
        ButtonAt(i) = NULL;
    }
}

CCaptionButton*& CCaptionBar::ButtonAt(int nIndex) {
    switch (nIndex) {
    case 0:
        return m_pCloseButton;
    case 1:
        return m_pMaximizeButton;
    case 2:
        return m_pMinimizeButton;
    case 3:
        return m_pPinButton;
    default:
        return m_pTopMostButton;
    }
}

CSkinDialog* CCaptionBar::GetDialog() {
    HWND hWndParent = ::GetParent(m_hWnd);
    if (hWndParent == NULL) return NULL;
    // Only a skinned dialog has the caption, sizing and maximise state the bar asks for;
    // inside any other window the bar is a bare one.
    return dynamic_cast<CSkinDialog*>(CWnd::FromHandlePermanent(hWndParent));
}

int CCaptionBar::OnCreate(LPCREATESTRUCT) {
    Default();
    if (GetDialog() == NULL) return 0;

    RecalcLayout(FALSE);

    // The same cells a later layout gives them. A button that cannot be allocated or
    // created counts as missing and takes no cell, so the rest stay packed.
    CRect rcClient;
    GetClientRect(&rcClient);
    int k = 0;
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++) {
        const CAPTIONBUTTONINFO& info = s_CaptionButtons[i];
        if (!(m_nStyle & info.nStyleBit)) continue;
        CCaptionButton* pButton = new (std::nothrow) CCaptionButton(info.nButtonStyle, m_nScheme);
        const CRect rcCell(CaptionButtonCell(m_nStyle, rcClient.Width(), k));
        if (pButton != NULL &&
            !pButton->Create(NULL, info.lpszGlyph, WS_CHILD | WS_VISIBLE, rcCell, this, info.nID)) {
            delete pButton;
            pButton = NULL;
        }
        ButtonAt(i) = pButton;
        if (pButton != NULL) k++;
    }
    return 0;
}

void CCaptionBar::OnDestroy() {
    // The objects stay until the destructor; only their windows go with the bar's.
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++)
        if (ButtonAt(i) != NULL) ButtonAt(i)->DestroyWindow();
}

void CCaptionBar::SetScheme(int nScheme) {
    m_nScheme = SkinReduceScheme(nScheme);
    // Each button reduces the raw value itself.
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++)
        if (ButtonAt(i) != NULL) ButtonAt(i)->SetScheme(nScheme, true);
    // A null window here would mean every window on the desktop.
    if (m_hWnd != NULL) ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CCaptionBar::SetButtonScheme(UINT nID, int nScheme) {
    if (nID < ID_CAPTION_CLOSE || nID > ID_CAPTION_TOPMOST) return;
    CCaptionButton* pButton = ButtonAt(nID - ID_CAPTION_CLOSE);
    if (pButton != NULL) pButton->SetScheme(nScheme, true);
}

UINT CCaptionBar::GetStyle() {
    return m_nStyle;
}

int CCaptionBar::GetButtonCount() {
    int n = 0;
    for (int i = 0; i < CAPTION_BUTTON_SLOTS; i++)
        if (ButtonAt(i) != NULL) n++;
    return n;
}

bool CCaptionBar::IsLocked() {
    return m_bLocked != 0;
}

// Dragging: the grab point is kept in the dialog's client coordinates, which are its
// window coordinates since it has no frame, so the grabbed pixel stays under the pointer.

void CCaptionBar::OnLButtonDown(UINT, CPoint point) {
    // The capture is taken even while locked, so the button-up comes back here.
    SetCapture();
    ClientToScreen(&point);
    CSkinDialog* pDialog = GetDialog();
    if (pDialog != NULL) pDialog->ScreenToClient(&point);
    m_ptGrab = point;
}

void CCaptionBar::OnLButtonUp(UINT, CPoint) {
    ::ReleaseCapture();
}

void CCaptionBar::OnMouseMove(UINT, CPoint point) {
    if (m_bLocked) return;
    // Holding the capture is what marks a drag; the button state is not looked at.
    if (::GetCapture() != m_hWnd) return;
    CSkinDialog* pDialog = GetDialog();
    if (pDialog == NULL) return;

    ClientToScreen(&point);
    point = HoldPointerOnWorkArea(point);
    pDialog->SetWindowPos(&CWnd::wndTop, point.x - m_ptGrab.x, point.y - m_ptGrab.y, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER);
}

// The right button is taken and ignored: no default processing, no effect.
void CCaptionBar::OnRButtonDown(UINT, CPoint) {}

void CCaptionBar::OnRButtonUp(UINT, CPoint) {}
