#include "afx/afx_gdi.h"

#include "afx/afx_wnd.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

// Handles that a CGdiObject owns, so that a handle selected out of a DC comes back as the
// very object that selected it in. Never destroyed: static wrappers may outlive any
// ordinary static at exit.
std::unordered_map<HGDIOBJ, CGdiObject*>& permanentObjects() {
    static auto* map = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *map;
}

enum class Kind { any, pen, brush, font };

// Borrowing wrappers for handles nobody owns, one per handle and kind.
std::map<std::pair<HGDIOBJ, Kind>, std::unique_ptr<CGdiObject>>& temporaryObjects() {
    static auto* map = new std::map<std::pair<HGDIOBJ, Kind>, std::unique_ptr<CGdiObject>>;
    return *map;
}

std::unordered_map<HDC, std::unique_ptr<CDC>>& temporaryDCs() {
    static auto* map = new std::unordered_map<HDC, std::unique_ptr<CDC>>;
    return *map;
}

template <class T> T* wrapperFor(HGDIOBJ hObject, Kind kind) {
    if (hObject == NULL) return nullptr;
    auto perm = permanentObjects().find(hObject);
    if (perm != permanentObjects().end()) {
        if (T* typed = dynamic_cast<T*>(perm->second)) return typed;
    }
    auto& slot = temporaryObjects()[std::make_pair(hObject, kind)];
    if (!slot) {
        slot = std::make_unique<T>();
        slot->m_hObject = hObject; // borrowed: never through Attach
    }
    return static_cast<T*>(slot.get());
}

} // namespace

// ---- CGdiObject -----------------------------------------------------------------------------

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == NULL || m_hObject != NULL) return FALSE;
    m_hObject = hObject;
    permanentObjects()[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL) {
        auto it = permanentObjects().find(hObject);
        if (it != permanentObjects().end() && it->second == this) permanentObjects().erase(it);
    }
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == NULL) return FALSE;
    return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return wrapperFor<CGdiObject>(hObject, Kind::any);
}
CPen* CPen::FromHandle(HPEN hPen) {
    return wrapperFor<CPen>(hPen, Kind::pen);
}
CBrush* CBrush::FromHandle(HBRUSH hBrush) {
    return wrapperFor<CBrush>(hBrush, Kind::brush);
}
CFont* CFont::FromHandle(HFONT hFont) {
    return wrapperFor<CFont>(hFont, Kind::font);
}

// ---- CDC -------------------------------------------------------------------------------------

BOOL CDC::Attach(HDC hDC) {
    if (hDC == NULL || m_hDC != NULL) return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    m_hDC = NULL;
    return hDC;
}

CDC* CDC::FromHandle(HDC hDC) {
    if (hDC == NULL) return nullptr;
    auto& slot = temporaryDCs()[hDC];
    if (!slot) {
        slot = std::make_unique<CDC>();
        slot->m_hDC = hDC;
    }
    return slot.get();
}

CPen* CDC::SelectObject(CPen* pPen) {
    HGDIOBJ hOld = ::SelectObject(m_hDC, pPen ? pPen->m_hObject : NULL);
    return CPen::FromHandle(static_cast<HPEN>(hOld));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    HGDIOBJ hOld = ::SelectObject(m_hDC, pBrush ? pBrush->m_hObject : NULL);
    return CBrush::FromHandle(static_cast<HBRUSH>(hOld));
}

CFont* CDC::SelectObject(CFont* pFont) {
    HGDIOBJ hOld = ::SelectObject(m_hDC, pFont ? pFont->m_hObject : NULL);
    return CFont::FromHandle(static_cast<HFONT>(hOld));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject ? pObject->m_hObject : NULL));
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetCurrentPosition() const {
    POINT pt = {0, 0};
    ::GetCurrentPositionEx(m_hDC, &pt);
    return CPoint(pt);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

// An opaque empty text output fills its rectangle with the background colour and needs
// no brush.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    RECT rc = {x, y, x + cx, y + cy};
    FillSolidRect(&rc, clr);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return CSize(size);
}

// ---- CPaintDC, CClientDC -------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : NULL) {
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    if (m_hDC != NULL) ::ReleaseDC(m_hWnd, Detach());
}

// ---- temporaries -----------------------------------------------------------------------------

void AfxDeleteTempGdiObjects() {
    for (auto& entry : temporaryObjects())
        entry.second->m_hObject = NULL; // borrowed: do not delete the handle
    temporaryObjects().clear();
    for (auto& entry : temporaryDCs())
        entry.second->m_hDC = NULL;
    temporaryDCs().clear();
}

namespace afx_detail {

LRESULT CallCtlColor(CCmdTarget* p, UINT nMsg, WPARAM wParam, LPARAM lParam,
                     HBRUSH (*pfnCall)(CCmdTarget*, CDC*, CWnd*, UINT)) {
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(wParam));
    HBRUSH hbr =
        pfnCall(p, &dc, WndFromHandle(reinterpret_cast<HWND>(lParam)), nMsg - WM_CTLCOLORMSGBOX);
    dc.Detach();
    return reinterpret_cast<LRESULT>(hbr);
}

LRESULT CallEraseBkgnd(CCmdTarget* p, WPARAM wParam, BOOL (*pfnCall)(CCmdTarget*, CDC*)) {
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(wParam));
    BOOL bErased = pfnCall(p, &dc);
    dc.Detach();
    return bErased;
}

} // namespace afx_detail
