// The seam between the class library and the window system: the real Win32 API on
// Windows, our own emulation of the subset we use everywhere else.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <stdlib.h>
#include <tchar.h>
#else
#include "emu/win32.h"
#endif
