#include "skin/SkinDialog.h"

#include "skin/CaptionBar.h"
#include "skin/MonitorWorkArea.h"
#include "skin/SkinScheme.h"

#include <new>

BEGIN_MESSAGE_MAP(CSkinDialog, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
ON_WM_SIZE()
ON_MESSAGE(WM_MOVE, OnMoveMessage)
ON_MESSAGE(WM_DISPLAYCHANGE, OnDisplayChange)
ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
END_MESSAGE_MAP()

CSkinDialog::CSkinDialog(CString strCaption, int nScheme, BOOL bSizable, DWORD /*dwReserved1*/,
                         UINT nCaptionStyle, DWORD /*dwReserved2*/)
    : CDialog(), m_nSizeDir(0), m_strCaption(strCaption), m_nScheme(SkinReduceScheme(nScheme)),
      m_bSizable(LOBYTE(bSizable)), m_pCaptionBar(NULL), m_bSizing(0), m_ptGrab(0, 0),
      m_bMaximized(0), m_rcRestore(0, 0, 0, 0), m_bSizingSelf(0) {
    // Without its bar the dialog still works: every use of the bar below skips a null one.
    try {
        m_pCaptionBar = new CCaptionBar(m_nScheme, nCaptionStyle);
    } catch (const std::bad_alloc&) {
        m_pCaptionBar = NULL;
    }
}

CSkinDialog::~CSkinDialog() {
    if (m_pCaptionBar != NULL) delete m_pCaptionBar;
}

BOOL CSkinDialog::HasCaptionBarWindow() {
    return m_pCaptionBar != NULL && ::IsWindow(m_pCaptionBar->GetSafeHwnd());
}

UINT CSkinDialog::GetCaptionStyle() {
    return m_pCaptionBar != NULL ? m_pCaptionBar->GetStyle() : 0;
}

BOOL CSkinDialog::OnInitDialog() {
    m_brBackground.DeleteObject();
    m_brBackground.Attach(::CreateSolidBrush(SkinGetScheme(m_nScheme).face));

    // With no class cursor the platform stops resetting the pointer on every move, so the
    // sizing shapes chosen in OnMouseMove stay. The class is shared by every dialog.
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, 0);

    SetCaption(m_strCaption);

    // The bar places itself on its edge while its window is created.
    if (m_pCaptionBar != NULL)
        m_pCaptionBar->Create(NULL, m_strCaption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 1,
                              NULL);
    return TRUE;
}

void CSkinDialog::SetScheme(int nScheme) {
    m_brBackground.DeleteObject();
    m_nScheme = SkinReduceScheme(nScheme);
    m_brBackground.Attach(::CreateSolidBrush(SkinGetScheme(m_nScheme).face));
    // The bar reduces the number itself and hands it on to its buttons.
    if (m_pCaptionBar != NULL) m_pCaptionBar->SetScheme(nScheme);
    if (::IsWindow(m_hWnd)) InvalidateRect(NULL, TRUE);
}

void CSkinDialog::SetCaptionScheme(int nScheme) {
    if (m_pCaptionBar != NULL) m_pCaptionBar->SetScheme(SkinReduceScheme(nScheme));
}

void CSkinDialog::SetCaptionButtonScheme(UINT nID, int nScheme) {
    if (m_pCaptionBar != NULL) m_pCaptionBar->SetButtonScheme(nID, nScheme);
}

BYTE CSkinDialog::IsSizable() {
    return m_bSizable;
}

CString CSkinDialog::GetCaption() {
    return m_strCaption;
}

void CSkinDialog::SetCaption(LPCTSTR lpszCaption) {
    // lpszCaption may point into m_strCaption itself (OnInitDialog passes it).
    CString strCaption(lpszCaption);
    m_strCaption = strCaption;
    if (::IsWindow(m_hWnd)) SetWindowText(m_strCaption);
    if (HasCaptionBarWindow()) m_pCaptionBar->InvalidateRect(NULL, TRUE);
}

BYTE CSkinDialog::IsMaximized() {
    return m_bMaximized;
}

void CSkinDialog::SetMaximized(BOOL bMaximize) {
    if (LOBYTE(bMaximize)) {
        GetWindowRect(&m_rcRestore);
        // The monitor the window is on: on a desktop of several, the work area of them all
        // is no place for one window.
        MoveSelf(GetWorkAreaOf(m_hWnd));
        if (HasCaptionBarWindow()) m_pCaptionBar->RecalcLayout(TRUE);
        InvalidateRect(NULL, TRUE);
        m_bMaximized = 1;
    } else {
        // Before any maximise there is nowhere to go back to: the window stays put.
        if (!m_rcRestore.IsRectEmpty()) MoveSelf(m_rcRestore);
        m_bMaximized = 0;
        if (HasCaptionBarWindow()) m_pCaptionBar->RecalcLayout(TRUE);
        InvalidateRect(NULL, TRUE);
    }
}

void CSkinDialog::MoveSelf(const CRect& rcWindow) {
    m_bSizingSelf = 1;
    MoveWindow(rcWindow.left, rcWindow.top, rcWindow.Width(), rcWindow.Height(), TRUE);
    m_bSizingSelf = 0;
}

void CSkinDialog::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // A size given from outside (a window manager's maximise or tiling, another program's
    // SetWindowPos) gets what the kit's own maximise does after its move: the bar laid out
    // on the new edges and everything repainted. Windows keeps the pixels a resized window
    // had, so without it the bar keeps its length and old frame lines stay inside. The
    // size sent while the window is created comes before the bar exists.
    if (m_bSizingSelf || nType == SIZE_MINIMIZED || !HasCaptionBarWindow()) return;
    if (m_bMaximized && FitMaximizedToWorkArea()) return;
    m_pCaptionBar->RecalcLayout(TRUE);
    InvalidateRect(NULL, TRUE);
}

HBRUSH CSkinDialog::OnCtlColor(CDC* /*pDC*/, CWnd* /*pWnd*/, UINT /*nCtlColor*/) {
    // One face brush for the dialog's own background and every control alike.
    return static_cast<HBRUSH>(m_brBackground.GetSafeHandle());
}

void CSkinDialog::OnDestroy() {
    m_brBackground.DeleteObject();
    if (HasCaptionBarWindow()) m_pCaptionBar->DestroyWindow();
    CDialog::OnDestroy();
}
