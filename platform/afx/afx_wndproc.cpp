// How messages reach CWnd objects: the creation hook that binds a new window to its
// object before the window's first message, the framework window procedure, and the
// message map dispatch.
#include "afx/afx_internal.h"

#include <cstring>
#include <vector>

// Friend of CWnd: the parts of binding that touch its protected members.
struct AfxWndInternals {
    static void Subclass(CWnd* pWnd, HWND hWnd) {
        WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc)));
        // A class registered with our procedure has no previous one to fall back on.
        pWnd->m_pfnSuper = (pfnOld == &CWnd::AfxWndProc) ? NULL : pfnOld;
        AfxBindWindow(pWnd, hWnd);
    }
    static void AfterNcDestroy(CWnd* pWnd) {
        AfxForgetMainWnd(pWnd);
        pWnd->m_pfnSuper = NULL;
        AfxUnbindWindow(pWnd);
        pWnd->PostNcDestroy(); // may delete the object
    }
};

namespace {

CWnd* g_pWndInit = nullptr; // object waiting for the window being created
HHOOK g_hHookCreate = NULL;

struct CurrentMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Messages being handled, innermost last: Default() passes on the innermost one.
std::vector<CurrentMessage>& messageStack() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

// Windows creates helper windows of its own (the input method's) on a thread's first
// top-level window; they are not the window the hook waits for.
bool isSystemHelperWindow(HWND hWnd) {
    char name[32] = {0};
    ::GetClassName(hWnd, name, sizeof(name));
    for (char* p = name; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return std::strcmp(name, "IME") == 0 || std::strcmp(name, "MSCTFIME UI") == 0;
}

LRESULT CALLBACK cbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND && g_pWndInit != nullptr) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!isSystemHelperWindow(hWnd)) {
            CWnd* pWnd = g_pWndInit;
            g_pWndInit = nullptr;
            AfxWndInternals::Subclass(pWnd, hWnd);
        }
    }
    return ::CallNextHookEx(g_hHookCreate, nCode, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* pWnd) {
    if (g_hHookCreate == NULL)
        g_hHookCreate = ::SetWindowsHookEx(WH_CBT, &cbtFilterHook, NULL, ::GetCurrentThreadId());
    g_pWndInit = pWnd;
}

bool AfxUnhookWindowCreate() {
    if (g_hHookCreate != NULL) {
        ::UnhookWindowsHookEx(g_hHookCreate);
        g_hHookCreate = NULL;
    }
    if (g_pWndInit != nullptr) {
        g_pWndInit = nullptr;
        return false;
    }
    return true;
}

LRESULT CALLBACK CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd == nullptr) return ::DefWindowProc(hWnd, message, wParam, lParam);

    auto& stack = messageStack();
    stack.push_back(CurrentMessage{hWnd, message, wParam, lParam});
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    stack.pop_back();

    // The window is gone after WM_NCDESTROY: unbind its object (unless a handler already
    // deleted or detached it, which unbinds too).
    if (message == WM_NCDESTROY && FromHandlePermanent(hWnd) == pWnd)
        AfxWndInternals::AfterNcDestroy(pWnd);
    return lResult;
}

LRESULT CWnd::Default() {
    auto& stack = messageStack();
    if (stack.empty()) return 0;
    const CurrentMessage cur = stack.back();
    return DefWindowProc(cur.message, cur.wParam, cur.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 0;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), message, 0);
    if (e == nullptr) return FALSE;
    *pResult = e->pfnDispatch(this, message, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), NULL, NULL);
}

// A window whose object was already unbound (destroyed by its own handler) gets nothing.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == NULL) return 0;
    if (m_pfnSuper != NULL) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

// ---- creation and binding -------------------------------------------------------------------

LPCTSTR AfxGetDefaultWndClass() {
    static const char szClass[] = "AfxWnd";
    HINSTANCE hInstance = AfxGetInstanceHandle();
    WNDCLASS wc;
    // Looked up every time: the class may have been unregistered in between.
    if (!::GetClassInfo(hInstance, szClass, &wc)) {
        std::memset(&wc, 0, sizeof(wc));
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hInstance = hInstance;
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = NULL; // the window paints all of itself
        wc.lpszClassName = szClass;
        ::RegisterClass(&wc);
    }
    return szClass;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
    if (m_hWnd != NULL) return FALSE;
    if (lpszClassName == NULL) lpszClassName = AfxGetDefaultWndClass();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth,
                                 nHeight, hWndParent, nIDorHMenu, AfxGetInstanceHandle(), lpParam);
    AfxUnhookWindowCreate();
    if (hWnd == NULL)
        return FALSE; // a window bound and then refused was unbound by its WM_NCDESTROY
    if (m_hWnd != hWnd && m_hWnd == NULL)
        SubclassWindow(hWnd); // the hook missed it: bind now, its first messages are past
    return m_hWnd == hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : NULL,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (hWnd == NULL || m_hWnd != NULL || FromHandlePermanent(hWnd) != nullptr || !::IsWindow(hWnd))
        return FALSE;
    AfxWndInternals::Subclass(this, hWnd);
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    return Detach();
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == NULL) return FALSE;
    HWND hWnd = m_hWnd;
    BOOL bResult = ::DestroyWindow(hWnd);
    // A window bound without our procedure never tells us it died.
    if (m_hWnd == hWnd && !::IsWindow(hWnd)) AfxUnbindWindow(this);
    return bResult;
}
