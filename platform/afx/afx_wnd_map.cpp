// One object per window: the permanent map of bound objects, and temporary objects for
// windows that nobody bound.
#include "afx/afx_internal.h"

#include <memory>
#include <unordered_map>

namespace {

// Never destroyed: the static wndTop .. wndNoTopMost objects consult it at exit.
std::unordered_map<HWND, CWnd*>& permanentWnds() {
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporaryWnds() {
    static auto* map = new std::unordered_map<HWND, std::unique_ptr<CWnd>>;
    return *map;
}

void releaseTemporary(std::unique_ptr<CWnd>& pWnd) {
    pWnd->m_hWnd = NULL; // borrowed: the destructor must not destroy the window
    pWnd.reset();
}

// Temporary objects live until their window is gone, so a pointer FromHandle returned
// stays valid as long as the window does.
void dropDeadTemporaries() {
    auto& temps = temporaryWnds();
    for (auto it = temps.begin(); it != temps.end();) {
        if (!::IsWindow(it->first)) {
            releaseTemporary(it->second);
            it = temps.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

void AfxBindWindow(CWnd* pWnd, HWND hWnd) {
    auto& temps = temporaryWnds();
    auto it = temps.find(hWnd);
    if (it != temps.end()) {
        releaseTemporary(it->second);
        temps.erase(it);
    }
    permanentWnds()[hWnd] = pWnd;
    pWnd->m_hWnd = hWnd;
}

void AfxUnbindWindow(CWnd* pWnd) {
    if (pWnd->m_hWnd != NULL) {
        auto it = permanentWnds().find(pWnd->m_hWnd);
        if (it != permanentWnds().end() && it->second == pWnd) permanentWnds().erase(it);
    }
    pWnd->m_hWnd = NULL;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (hWnd == NULL) return nullptr;
    auto it = permanentWnds().find(hWnd);
    return it == permanentWnds().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == NULL) return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
    auto& temps = temporaryWnds();
    auto it = temps.find(hWnd);
    if (it != temps.end()) return it->second.get();
    dropDeadTemporaries();
    auto pWnd = std::make_unique<CWnd>();
    pWnd->m_hWnd = hWnd;
    CWnd* result = pWnd.get();
    temps[hWnd] = std::move(pWnd);
    return result;
}

CWnd* afx_detail::WndFromHandle(HWND hWnd) {
    return CWnd::FromHandle(hWnd);
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (hWndNew == NULL || m_hWnd != NULL || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
    AfxBindWindow(this, hWndNew);
    return TRUE;
}

// Also gives the window back its own procedure if this object had replaced it, so the
// window never runs through the framework without an object.
HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != NULL && m_pfnSuper != NULL &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == &AfxWndProc)
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = NULL;
    AfxUnbindWindow(this);
    return hWnd;
}

void AfxOnIdleCleanup() {
    dropDeadTemporaries();
    AfxDeleteTempGdiObjects();
}
