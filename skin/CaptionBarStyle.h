// The style bits of a caption bar and the command ids of its buttons, apart from the bar's
// window class so that pure geometry can use them.
#pragma once

// Which caption buttons exist.
#define CBS_CLOSEBOX 0x001
#define CBS_MAXIMIZEBOX 0x002
#define CBS_MINIMIZEBOX 0x004
#define CBS_TOPMOSTBOX 0x008
#define CBS_PINBOX 0x010
// The edge the bar lies on; with more than one, the first of top, bottom, left, right wins.
#define CBS_LEFT 0x020
#define CBS_RIGHT 0x040
#define CBS_TOP 0x080
#define CBS_BOTTOM 0x100

// Caption button command ids, in button order.
#define ID_CAPTION_CLOSE 1025
#define ID_CAPTION_MAXIMIZE 1026
#define ID_CAPTION_MINIMIZE 1027
#define ID_CAPTION_PIN 1028
#define ID_CAPTION_TOPMOST 1029
