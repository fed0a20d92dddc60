// Shared by the user_* Wine probes: message names for their logs, and a queue drain.
#pragma once

#include <windows.h>
#include <cstdio>

inline const char* msg_name(UINT m) {
    switch (m) {
    case WM_CREATE:
        return "WM_CREATE";
    case WM_DESTROY:
        return "WM_DESTROY";
    case WM_MOVE:
        return "WM_MOVE";
    case WM_SIZE:
        return "WM_SIZE";
    case WM_ACTIVATE:
        return "WM_ACTIVATE";
    case WM_SETFOCUS:
        return "WM_SETFOCUS";
    case WM_KILLFOCUS:
        return "WM_KILLFOCUS";
    case WM_ENABLE:
        return "WM_ENABLE";
    case WM_PAINT:
        return "WM_PAINT";
    case WM_CLOSE:
        return "WM_CLOSE";
    case WM_ERASEBKGND:
        return "WM_ERASEBKGND";
    case WM_SHOWWINDOW:
        return "WM_SHOWWINDOW";
    case WM_ACTIVATEAPP:
        return "WM_ACTIVATEAPP";
    case WM_SETCURSOR:
        return "WM_SETCURSOR";
    case WM_MOUSEACTIVATE:
        return "WM_MOUSEACTIVATE";
    case WM_GETMINMAXINFO:
        return "WM_GETMINMAXINFO";
    case WM_WINDOWPOSCHANGING:
        return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED:
        return "WM_WINDOWPOSCHANGED";
    case WM_NCCREATE:
        return "WM_NCCREATE";
    case WM_NCDESTROY:
        return "WM_NCDESTROY";
    case WM_NCCALCSIZE:
        return "WM_NCCALCSIZE";
    case WM_NCHITTEST:
        return "WM_NCHITTEST";
    case WM_NCPAINT:
        return "WM_NCPAINT";
    case WM_NCACTIVATE:
        return "WM_NCACTIVATE";
    case WM_INITDIALOG:
        return "WM_INITDIALOG";
    case WM_COMMAND:
        return "WM_COMMAND";
    case WM_PARENTNOTIFY:
        return "WM_PARENTNOTIFY";
    case WM_CTLCOLORDLG:
        return "WM_CTLCOLORDLG";
    case WM_MOUSEMOVE:
        return "WM_MOUSEMOVE";
    case WM_CAPTURECHANGED:
        return "WM_CAPTURECHANGED";
    case WM_SYSCOMMAND:
        return "WM_SYSCOMMAND";
    case WM_QUERYOPEN:
        return "WM_QUERYOPEN";
    case WM_GETICON:
        return "WM_GETICON";
    case WM_SETTEXT:
        return "WM_SETTEXT";
    case WM_GETTEXT:
        return "WM_GETTEXT";
    case WM_CHILDACTIVATE:
        return "WM_CHILDACTIVATE";
    case WM_STYLECHANGING:
        return "WM_STYLECHANGING";
    case WM_STYLECHANGED:
        return "WM_STYLECHANGED";
    }
    static char buf[32];
    snprintf(buf, sizeof buf, "0x%04x", m);
    return buf;
}

inline void pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

// Drains the queue for a while: input sent through the X server (SetCursorPos, SendInput)
// comes back as messages only after a round trip. The log is flushed after.
inline void pump_for(DWORD ms) {
    const DWORD until = GetTickCount() + ms;
    while (GetTickCount() < until) {
        pump();
        Sleep(10);
    }
    fflush(stdout);
}
