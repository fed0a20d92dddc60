// The kit's fixed sizes in pixels, named once for the frame zones, the frame painter, the
// caption bar's layout and the repaint strips of a resize.
#pragma once

// The raised outer border of every skinned dialog and caption bar is one line wide.
#define SKIN_BORDER 1

// Sizing frame. The bands are not symmetric: the top and left ones reach 7 pixels in, the
// bottom and right ones 6.
#define FRAME_BAND_NEAR 7
#define FRAME_BAND_FAR 6
// Corner parts run this far along each edge from the corner (the notches mark their end).
#define FRAME_CORNER 20
// The sunken inner frame line lies this far in from the top and left edges, and
// FRAME_BAND_FAR in from the bottom and right ones.
#define FRAME_INSET 5
// The notches near a corner lie within this distance of the far edge.
#define FRAME_NOTCH_REACH (FRAME_CORNER + 2)

// The smallest dialog a frame drag leaves, along the caption bar's edge and across it.
#define FRAME_MIN_ALONG_BAR 100
#define FRAME_MIN_ACROSS_BAR 28

// Caption bar: its thickness across its edge and the square cell of each caption button.
#define CAPTION_BAR_THICKNESS 18
#define CAPTION_CELL_SIZE 16
// A bottom or right bar's old place is repainted one frame band plus this much further in.
#define CAPTION_BAR_STRIP_SHIFT 21
