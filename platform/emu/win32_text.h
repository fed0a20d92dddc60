// Typed text: the virtual key of text that came with no key of its own.
#pragma once

// A part of win32.h, which includes it at its end; on its own it brings the rest first.
#include "emu/win32.h"

#define VK_PACKET 0xE7
