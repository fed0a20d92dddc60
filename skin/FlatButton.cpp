#include "skin/FlatButton.h"

#include "skin/ButtonGeometry.h"
#include "skin/SkinScheme.h"

BEGIN_MESSAGE_MAP(CFlatButton, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
// A double-click is one more press: two clicks, two commands, two flips.
AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, DispatchMouse, OnLButtonDown)
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CFlatButton::CFlatButton(UINT nStyle, int nScheme)
    : m_bHover((nStyle & FBS_HOVER) ? 1 : 0), m_bTracking(0), m_bPressed(0),
      m_nScheme(SkinReduceScheme(nScheme)), m_bToggle((nStyle & FBS_TOGGLE) ? 1 : 0),
      m_bStillText((nStyle & FBS_STILLTEXT) ? 1 : 0), m_bDisabled((nStyle & FBS_DISABLED) ? 1 : 0),
      m_bChecked((nStyle & FBS_CHECKED) ? 1 : 0), m_bReleasing(0) {}

CFlatButton::~CFlatButton() {}

void CFlatButton::SetScheme(int nScheme, bool bRedraw) {
    m_nScheme = SkinReduceScheme(nScheme);
    if (bRedraw) Repaint();
}

void CFlatButton::SetEnabled(bool bEnable) {
    m_bDisabled = bEnable ? 0 : 1;
    if (m_bDisabled) {
        // Every mouse handler ignores a disabled button, so a capture kept now would never
        // be given back and would swallow the program's mouse input.
        m_bTracking = 0;
        m_bPressed = 0;
        if (::GetCapture() == m_hWnd) ReleaseOwnCapture();
    }
    Repaint();
}

bool CFlatButton::IsChecked() {
    return m_bChecked != 0;
}

void CFlatButton::SetChecked(bool bChecked) {
    m_bChecked = bChecked;
    Repaint();
}

void CFlatButton::SetText(LPCTSTR lpszText) {
    if (!::IsWindow(m_hWnd)) return;
    SetWindowText(lpszText);
    Repaint();
}

void CFlatButton::Repaint() {
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CFlatButton::ReleaseOwnCapture() {
    m_bReleasing = 1;
    ::ReleaseCapture();
    m_bReleasing = 0;
}

void CFlatButton::PostClick() {
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent != NULL)
        ::PostMessage(hParent, WM_COMMAND, (WPARAM)::GetDlgCtrlID(m_hWnd), (LPARAM)m_hWnd);
}

void CFlatButton::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    if (m_bDisabled) return;
    // A press outside reaches the button only while it holds the capture (a second press
    // after dragging out): it is drawn pressed once the pointer comes in, as after a drag.
    CRect rcClient;
    GetClientRect(&rcClient);
    m_bTracking = 1;
    m_bPressed = rcClient.PtInRect(point) ? 1 : 0;
    ::SetCapture(m_hWnd);
    Repaint();
}

void CFlatButton::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    if (m_bDisabled) return;
    BYTE bWasPressed = m_bPressed;
    m_bPressed = 0;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.PtInRect(point) && m_bTracking) {
        if (m_bToggle) m_bChecked = m_bChecked ? 0 : 1;
        PostClick();
        Repaint();
    } else if (bWasPressed) {
        // Drawn pressed but released outside: a second press after dragging out, or a
        // lost mouse move. Without this repaint the button would stay drawn pressed.
        Repaint();
    }
    m_bTracking = 0;
    ReleaseOwnCapture();
}

void CFlatButton::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    if (m_bDisabled) return;
    if (::GetCapture() != m_hWnd && m_bHover) {
        // The cursor has come onto a hover button: hold the capture to see it leave.
        ::SetCapture(m_hWnd);
        Repaint();
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.PtInRect(point)) {
        if (m_bTracking && !m_bPressed) {
            m_bPressed = 1;
            Repaint();
        }
        return;
    }
    if (!m_bTracking) {
        // The cursor has left a hovered button.
        ReleaseOwnCapture();
        Repaint();
        return;
    }
    if (m_bPressed) {
        m_bPressed = 0;
        Repaint();
    }
}

void CFlatButton::OnCaptureChanged(CWnd* pWnd) {
    // Another window took the capture (or released it for us) in the middle of a press or
    // a hover: the press is lost, and the pressed look and hover frame go with it.
    if (m_bReleasing || pWnd == this) return;
    m_bTracking = 0;
    m_bPressed = 0;
    Repaint();
}

void CFlatButton::OnPaint() {
    PaintButton(_T("MS Sans Serif"), FALSE);
}

void CFlatButton::PaintButton(LPCTSTR lpszFaceName, BOOL bFixedOrigin) {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const int cx = rcClient.Width();
    const int cy = rcClient.Height();

    const SKINSCHEME& scheme = SkinGetScheme(m_nScheme);
    const BOOL bSunken = IsSunken();

    // Raised at rest, pressed in when sunken: the two bevel colours swap.
    CBrush brA;
    CBrush brB;
    if (!brA.CreateSolidBrush(bSunken ? scheme.shadow : scheme.light)) return;
    if (!brB.CreateSolidBrush(bSunken ? scheme.light : scheme.shadow)) return;

    CRect rcOuter(0, 0, cx, cy);
    dc.FrameRect(&rcOuter, &brA);
    CRect rcInner(1, 1, cx, cy);
    dc.FrameRect(&rcInner, &brB);
    CRect rcFace(1, 1, cx - 1, cy - 1);
    dc.FillSolidRect(&rcFace, scheme.face);

    if (m_bHover && rcWindow.PtInRect(ptCursor) && ::GetCapture() == m_hWnd) {
        CBrush brHover;
        if (brHover.CreateSolidBrush(scheme.darkShadow)) dc.FrameRect(&rcFace, &brHover);
    }

    // Without the font the caption still shows, in the DC's default font.
    CFont font;
    CFont* pOldFont = NULL;
    if (font.CreateFont(14, 8, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, lpszFaceName))
        pOldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    CString strText;
    GetWindowText(strText);
    POINT ptOrigin = bFixedOrigin ? CaptionButtonTextOrigin()
                                  : FlatButtonTextOrigin(cx, cy, strText.GetLength());
    BUTTONCAPTIONPOS pos = ButtonCaptionPos(ptOrigin, bSunken != 0, m_bStillText != 0);

    dc.SetTextColor(scheme.shadow);
    dc.TextOut(pos.ptShadow.x, pos.ptShadow.y, strText);
    if (!m_bDisabled) {
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(pos.ptMain.x, pos.ptMain.y, strText);
    }

    if (pOldFont != NULL) dc.SelectObject(pOldFont);
}
