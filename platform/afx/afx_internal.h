// Framework state shared between the library's own files (not for the kit).
#pragma once

#include "afx/afx_wnd.h"

// Creation hook: the next window created on this thread is bound to pWnd and subclassed
// before its first message. Unhook returns false if no window was bound.
void AfxHookWindowCreate(CWnd* pWnd);
bool AfxUnhookWindowCreate();

// Binding of windows to objects.
void AfxBindWindow(CWnd* pWnd, HWND hWnd);
void AfxUnbindWindow(CWnd* pWnd);

// Wrappers FromHandle made for GDI objects and DCs.
void AfxDeleteTempGdiObjects();

// One turn of a message loop: frees temporaries when the queue is empty (the loop is about
// to idle), then waits for a message, offers it to PreTranslateMessage
// (AfxPreTranslateMessage) and otherwise translates and dispatches it. Returns false, with
// WM_QUIT in msg, when the quit message arrived.
bool AfxPumpMessage(MSG& msg);
bool AfxPreTranslateMessage(MSG* pMsg);

// Called when a window's object is unbound after WM_NCDESTROY: the application forgets
// a main window that is going away.
void AfxForgetMainWnd(CWnd* pWnd);
