// Typed text: the virtual key of text that came with no key of its own.
#pragma once

#define VK_PACKET 0xE7
