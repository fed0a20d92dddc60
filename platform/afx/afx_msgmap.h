// Message maps: each class has a static table of entries chained to its base class's
// table. An entry names the message (or message range, or command id) and a small
// dispatcher made from a template for the handler's signature: the dispatcher casts the
// target to the class and cracks wParam/lParam, so a handler with the wrong signature
// fails to compile (a static_assert names the expected one).
//
//   class CMyWnd : public CWnd { ... afx_msg void OnPaint(); DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
//       ON_WM_PAINT()
//       ON_COMMAND(ID_SOMETHING, OnSomething)
//   END_MESSAGE_MAP()
#pragma once

#include "afx/afx_geometry.h"

#include <type_traits>

#define afx_msg

class CCmdTarget;
class CWnd;
class CDC;

typedef LRESULT (*AFX_PMSGDISPATCH)(CCmdTarget* pTarget, UINT nMsg, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;                // first message the entry takes
    UINT nLastMessage;            // last message it takes (the same for all but ranges)
    UINT nID;                     // command id of WM_COMMAND entries, 0 otherwise
    AFX_PMSGDISPATCH pfnDispatch; // NULL ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // NULL for the root of the chain
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the entry for nMessage (and nID for WM_COMMAND) in pMap and its bases.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nID);

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The entries are built inside a member function of theClass, so handlers may be
// protected and ThisClass names the class for the entry macros.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, NULL }                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static_assert(sizeof(ThisClass) > 0, "the map's class is complete");                           \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, _messageEntries};      \
    return &messageMap;                                                                            \
    }

// ---- dispatchers, one per handler signature -------------------------------------------------
namespace afx_detail {

template <class M> struct Member;
template <class C, class S> struct Member<S C::*> {
    typedef C Class;
    typedef S Signature;
};

template <class T, auto pfn, class Expected> constexpr bool HasSignature() {
    typedef Member<decltype(pfn)> M;
    static_assert(std::is_base_of<typename M::Class, T>::value,
                  "message handler is not a member of this class or its bases");
    return std::is_same<typename M::Signature, Expected>::value;
}

template <class T> T* Target(CCmdTarget* p) {
    return static_cast<T*>(p);
}

// CWnd* and CDC* arguments come from handles through the framework's wrappers.
CWnd* WndFromHandle(HWND hWnd);

template <class T, auto pfn> LRESULT DispatchVoid(CCmdTarget* p, UINT, WPARAM, LPARAM) {
    static_assert(HasSignature<T, pfn, void()>(), "handler must be: void f()");
    (Target<T>(p)->*pfn)();
    return 0;
}

template <class T, auto pfn> LRESULT DispatchCreate(CCmdTarget* p, UINT, WPARAM, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, int(LPCREATESTRUCT)>(),
                  "handler must be: int OnCreate(LPCREATESTRUCT lpCreateStruct)");
    return (Target<T>(p)->*pfn)(reinterpret_cast<LPCREATESTRUCT>(lParam));
}

template <class T, auto pfn>
LRESULT DispatchMouse(CCmdTarget* p, UINT, WPARAM wParam, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, void(UINT, CPoint)>(),
                  "handler must be: void f(UINT nFlags, CPoint point)");
    (Target<T>(p)->*pfn)(static_cast<UINT>(wParam), CPoint(lParam));
    return 0;
}

template <class T, auto pfn>
LRESULT DispatchSize(CCmdTarget* p, UINT, WPARAM wParam, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, void(UINT, int, int)>(),
                  "handler must be: void OnSize(UINT nType, int cx, int cy)");
    (Target<T>(p)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <class T, auto pfn>
LRESULT DispatchCaptureChanged(CCmdTarget* p, UINT, WPARAM, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, void(CWnd*)>(),
                  "handler must be: void OnCaptureChanged(CWnd* pWnd)");
    (Target<T>(p)->*pfn)(WndFromHandle(reinterpret_cast<HWND>(lParam)));
    return 0;
}

template <class T, auto pfn>
LRESULT DispatchSetCursor(CCmdTarget* p, UINT, WPARAM wParam, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, BOOL(CWnd*, UINT, UINT)>(),
                  "handler must be: BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)");
    // The hit-test code is a signed 16-bit value (HTERROR is -2).
    UINT nHitTest = static_cast<UINT>(static_cast<int>(static_cast<short>(LOWORD(lParam))));
    return (Target<T>(p)->*pfn)(WndFromHandle(reinterpret_cast<HWND>(wParam)), nHitTest,
                                HIWORD(lParam));
}

template <class T, auto pfn>
LRESULT DispatchWndMsg(CCmdTarget* p, UINT, WPARAM wParam, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, LRESULT(WPARAM, LPARAM)>(),
                  "handler must be: LRESULT f(WPARAM wParam, LPARAM lParam)");
    return (Target<T>(p)->*pfn)(wParam, lParam);
}

// The CDC* handlers receive a temporary wrapper that lives for the call.
LRESULT CallCtlColor(CCmdTarget* p, UINT nMsg, WPARAM wParam, LPARAM lParam,
                     HBRUSH (*pfnCall)(CCmdTarget*, CDC*, CWnd*, UINT));
LRESULT CallEraseBkgnd(CCmdTarget* p, WPARAM wParam, BOOL (*pfnCall)(CCmdTarget*, CDC*));

template <class T, auto pfn>
LRESULT DispatchCtlColor(CCmdTarget* p, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    static_assert(HasSignature<T, pfn, HBRUSH(CDC*, CWnd*, UINT)>(),
                  "handler must be: HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)");
    return CallCtlColor(p, nMsg, wParam, lParam,
                        [](CCmdTarget* t, CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
                            return (Target<T>(t)->*pfn)(pDC, pWnd, nCtlColor);
                        });
}

template <class T, auto pfn>
LRESULT DispatchEraseBkgnd(CCmdTarget* p, UINT, WPARAM wParam, LPARAM) {
    static_assert(HasSignature<T, pfn, BOOL(CDC*)>(),
                  "handler must be: BOOL OnEraseBkgnd(CDC* pDC)");
    return CallEraseBkgnd(p, wParam,
                          [](CCmdTarget* t, CDC* pDC) { return (Target<T>(t)->*pfn)(pDC); });
}

} // namespace afx_detail

// Every entry macro below is one of these: messages first..last (command id for
// WM_COMMAND), handled by memberFxn through the given dispatcher.
#define AFX_MSG_RANGE_ENTRY(first, last, id, dispatcher, memberFxn)                                \
    {first, last, static_cast<UINT>(id), &afx_detail::dispatcher<ThisClass, &ThisClass::memberFxn>},
#define AFX_MSG_ENTRY(msg, dispatcher, memberFxn)                                                  \
    AFX_MSG_RANGE_ENTRY(msg, msg, 0, dispatcher, memberFxn)

// int OnCreate(LPCREATESTRUCT lpCreateStruct)
#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, DispatchCreate, OnCreate)
// void OnDestroy()
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, DispatchVoid, OnDestroy)
// void OnNcDestroy()
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY(WM_NCDESTROY, DispatchVoid, OnNcDestroy)
// void OnPaint()
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, DispatchVoid, OnPaint)
// void OnClose()
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, DispatchVoid, OnClose)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, DispatchSize, OnSize)
// BOOL OnEraseBkgnd(CDC* pDC)
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, DispatchEraseBkgnd, OnEraseBkgnd)
// void OnMouseMove(UINT nFlags, CPoint point)
#define ON_WM_MOUSEMOVE() AFX_MSG_ENTRY(WM_MOUSEMOVE, DispatchMouse, OnMouseMove)
// void OnLButtonDown(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDOWN() AFX_MSG_ENTRY(WM_LBUTTONDOWN, DispatchMouse, OnLButtonDown)
// void OnLButtonUp(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONUP() AFX_MSG_ENTRY(WM_LBUTTONUP, DispatchMouse, OnLButtonUp)
// void OnLButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDBLCLK() AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, DispatchMouse, OnLButtonDblClk)
// void OnRButtonDown(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONDOWN() AFX_MSG_ENTRY(WM_RBUTTONDOWN, DispatchMouse, OnRButtonDown)
// void OnRButtonUp(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONUP() AFX_MSG_ENTRY(WM_RBUTTONUP, DispatchMouse, OnRButtonUp)
// void OnRButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONDBLCLK() AFX_MSG_ENTRY(WM_RBUTTONDBLCLK, DispatchMouse, OnRButtonDblClk)
// void OnCaptureChanged(CWnd* pWnd)
#define ON_WM_CAPTURECHANGED()                                                                     \
    AFX_MSG_ENTRY(WM_CAPTURECHANGED, DispatchCaptureChanged, OnCaptureChanged)
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR() AFX_MSG_ENTRY(WM_SETCURSOR, DispatchSetCursor, OnSetCursor)

// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
// Takes every WM_CTLCOLOR* message; nCtlColor is CTLCOLOR_MSGBOX .. CTLCOLOR_STATIC.
#define ON_WM_CTLCOLOR()                                                                           \
    AFX_MSG_RANGE_ENTRY(WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, 0, DispatchCtlColor, OnCtlColor)

// LRESULT memberFxn(WPARAM wParam, LPARAM lParam)
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, DispatchWndMsg, memberFxn)

// void memberFxn()
// WM_COMMAND with id in the low word of wParam and notification code 0 (menu item,
// BN_CLICKED) or 1 (accelerator).
#define ON_COMMAND(id, memberFxn)                                                                  \
    AFX_MSG_RANGE_ENTRY(WM_COMMAND, WM_COMMAND, id, DispatchVoid, memberFxn)

#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
