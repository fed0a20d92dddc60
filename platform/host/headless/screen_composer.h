// The screen as the user would see it: top-level windows' backing stores stacked in
// z-order over a plain desktop.
#pragma once

#include "emu/common/surface.h"
#include "emu/win32.h"

#include <vector>

namespace headless {

// The classic Windows desktop teal, RGB(0, 128, 128), as 0x00RRGGBB. A fixed colour keeps
// screenshots comparable and makes uncovered desktop easy to tell from window pixels.
constexpr uint32_t kDesktopColour = 0x008080;

struct Layer {
    const emu::Surface* surface; // not owned
    RECT rect; // screen rectangle of the window in device pixels; the surface's top-left
               // pixel goes at its top-left corner
};

// Paints `background`, then each layer from first (bottom) to last (top). A layer shows
// only where its rectangle, its surface and the screen overlap.
void compose(emu::Surface& screen, uint32_t background, const std::vector<Layer>& bottom_to_top);

// The visible, non-minimised top-level windows with a backing store, bottom first, read
// through the window system's public API.
std::vector<Layer> visible_top_levels();

// The whole screen of the given size (the program's pixels), as the window system shows it
// now, in device pixels at the screen's scale.
emu::Surface capture_screen(const RECT& screen);
// The same into `out`, reusing its memory: repeated screenshots touch no fresh pages.
void capture_screen(const RECT& screen, emu::Surface& out);

} // namespace headless
