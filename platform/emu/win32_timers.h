// Timers: SetTimer, KillTimer and the WM_TIMER they bring (platform/emu/user/timers.cpp).
#pragma once

// A part of win32.h, which includes it at its end; on its own it brings the rest first.
#include "emu/win32.h"

typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
