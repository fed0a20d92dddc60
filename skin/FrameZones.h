// Geometry of the sizing frame a sizable skinned dialog paints and lets the user drag:
// which part of the frame a client point falls in, what a press there moves, which pointer
// it shows, where the notches lie, and which strips a resize disturbs. Painting, the
// mouse handlers and the tests all call these; none of them touches a window.
#pragma once

#include "afx/afxwin.h"

// Edges that follow the pointer during a frame drag.
#define SIZE_TOP 0x1
#define SIZE_BOTTOM 0x2
#define SIZE_LEFT 0x4
#define SIZE_RIGHT 0x8

// A part of the frame. The bands are not symmetric: the top and left bands are 7 pixels
// deep, the bottom and right bands 6; the near corner parts are 20 pixels long, the far
// ones of the top and bottom bands 19.
enum FRAMEZONE {
    FZ_INTERIOR,
    FZ_TOP,
    FZ_BOTTOM,
    FZ_LEFT,
    FZ_RIGHT,
    FZ_TOPLEFT,
    FZ_TOPRIGHT,
    FZ_BOTTOMLEFT,
    FZ_BOTTOMRIGHT,
};

// The zone part of client point (x, y) in a client area of w x h pixels.
FRAMEZONE FrameZoneAt(int x, int y, int w, int h);
// The edges a press in that part drags: SIZE_TOP | SIZE_LEFT ... (0 in the interior).
int FrameZoneSizeDir(FRAMEZONE zone);
// The standard cursor id shown over that part: 32512 (arrow), 32642 .. 32645.
int FrameZoneCursorId(FRAMEZONE zone);

// The smallest window a drag may leave, chosen by the caption bar's edge: the extent
// along the bar is at least 100, across it at least 28.
SIZE FrameMinSize(UINT nCaptionStyle);

// One notch line of the frame, drawn from (x1, y1) towards (x2, y2), end point left out.
struct NOTCHLINE {
    int x1, y1, x2, y2;
    BOOL bDark; // darkShadow, else light
};
#define FRAME_NOTCH_LINES 16
// The sixteen lines in drawing order (eight light, then eight darkShadow) for a client
// area of w x h.
void GetFrameNotchLines(int w, int h, NOTCHLINE lines[FRAME_NOTCH_LINES]);

// One step of a frame drag: the window rectangle (screen) the pointer at client point pt
// asks for, given the current window rectangle, client size cw x ch, direction bits and
// grab offsets. The top and left edges stop minSize short of the opposite edge here; the
// bottom and right ones are held by FrameClampSize.
RECT FrameDragRect(RECT rcWindow, int cw, int ch, int nSizeDir, POINT ptGrab, POINT pt,
                   SIZE minSize);
// Holds the bottom and right of a proposed rectangle, given in the client coordinates of
// the window where it stands now, at least minSize below and right of the client origin.
RECT FrameClampSize(RECT rcClient, SIZE minSize);

// The strips of the client area to repaint after a resize from ow x oh to nw x nh, in
// repaint order (new client coordinates). Returns their number (at most 8).
#define FRAME_MAX_STRIPS 8
int GetFrameRepaintStrips(int ow, int oh, int nw, int nh, UINT nCaptionStyle,
                          RECT strips[FRAME_MAX_STRIPS]);
