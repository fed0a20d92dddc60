// CCmdTarget and CWnd. A CWnd is bound to at most one window. Windows the framework
// creates are bound to their object by a creation hook before their first message, so
// OnCreate (and WM_NCCREATE) already see m_hWnd; their window procedure is replaced by the
// framework's, which routes each message through the object's message map and hands
// what the map does not take to the window's previous procedure.
//
// Ownership: an object bound by Create/CreateEx/Attach/SubclassWindow owns the binding;
// its destructor destroys a window that still exists. The window's WM_NCDESTROY unbinds
// the object (m_hWnd becomes NULL) and then calls PostNcDestroy. Objects that FromHandle
// makes for windows nobody bound are temporary: they borrow the window and are freed once
// it is gone.
#pragma once

#include "afx/afx_gdi.h"
#include "afx/afx_msgmap.h"
#include "afx/afx_string.h"

struct CCreateContext; // documents creation; the framework passes it on untouched
class CDataExchange;
class CStateReport;

class CCmdTarget {
public:
    CCmdTarget() {}
    virtual ~CCmdTarget() {}

    // Runs the ON_COMMAND handler for nID (nCode 0 or 1) found in the message map chain.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

private:
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    // Destroys the window if this object still owns one.
    virtual ~CWnd();

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    bool operator==(const CWnd& wnd) const { return m_hWnd == wnd.m_hWnd; }
    bool operator!=(const CWnd& wnd) const { return m_hWnd != wnd.m_hWnd; }

    // Insert-after values of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // ---- creation and binding -------------------------------------------------------------
    // A NULL class name uses the framework's default child class ("AfxWnd": CS_DBLCLKS |
    // CS_HREDRAW | CS_VREDRAW, arrow cursor, no background brush). nID is the control id.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();

    // Binds to an existing window without replacing its procedure.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Binds and routes the window's messages through this object's message map.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    // The object bound to hWnd, else a temporary one; NULL for NULL.
    static CWnd* FromHandle(HWND hWnd);
    // The object bound to hWnd, or NULL.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // ---- window state ---------------------------------------------------------------------------
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    // Minimises the window (it is not closed).
    void CloseWindow() { ::CloseWindow(m_hWnd); }
    BOOL OpenIcon() { return ::OpenIcon(m_hWnd); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();

    void SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
        return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
    }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

    // ---- geometry
    // --------------------------------------------------------------------------------
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ScreenToClient(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, bRepaint);
    }
    // pWndInsertAfter: a window, or &wndTop, &wndBottom, &wndTopMost, &wndNoTopMost.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);

    // ---- painting
    // ----------------------------------------------------------------------------------
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) {
        ::InvalidateRect(m_hWnd, lpRect, bErase);
    }
    void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // ---- mouse
    // -----------------------------------------------------------------------------------------
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // ---- messages
    // --------------------------------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }

    // The message being handled, given to the window's previous procedure.
    LRESULT Default();
    // Message map dispatch; what the map does not take goes to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE (with *pResult) if the map chain took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: the command handlers of the map chain.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // The previous window procedure, or the system's default one.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after WM_NCDESTROY has unbound the object; an object that lives on the heap
    // only for its window may delete itself here.
    virtual void PostNcDestroy();
    // Tells what the object keeps of its own (afx_state_report.h); a plain CWnd tells
    // nothing. For dumps and tests: it changes nothing.
    virtual void ReportState(CStateReport& report) const;

    // A message the loop retrieved, offered before it is translated and dispatched; TRUE:
    // this window took it and the loop does nothing more with it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers pMsg to the objects of its window and of each parent (or owner) in turn, up to
    // hWndStop; TRUE when one of them took it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // Runs a message loop until EndModalLoop; returns its result (-1 on WM_QUIT, which is
    // posted again for the outer loop). Each message is offered to PreTranslateMessage
    // from its window up to the main window before it is dispatched.
    virtual int RunModalLoop(DWORD dwFlags = 0);

    // Dialog data exchange: TRUE moves the controls' values into the members (FALSE when a
    // value is refused), FALSE the members into the controls.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    virtual void EndModalLoop(int nResult);
    BOOL ContinueModal() const { return m_bContinueModal; }

    // The window procedure of every window bound by the framework's creation hook.
    static LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    explicit CWnd(HWND hWndSpecial); // the wndTop .. wndNoTopMost constants

    WNDPROC m_pfnSuper; // previous window procedure of a subclassed window
    BOOL m_bContinueModal;
    int m_nModalResult;

    // Standard handlers: each gives its message default processing.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

    friend class CDialog;
    friend struct AfxWndInternals;
};

// Framework-wide helpers.
class CWinApp;
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Name of the default child class, registered on first use.
LPCTSTR AfxGetDefaultWndClass();
// Frees temporary wrappers no longer needed (the message loops call it when idle).
void AfxOnIdleCleanup();
