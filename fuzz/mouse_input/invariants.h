// What must hold after every mouse event the application has handled, and after its
// windows are closed. Each check returns a description of what broke, or "".
#pragma once

#include "emu/win32.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mouse_fuzz {

// A window for a report: its class in the kit, handle and text.
std::string text_of(HWND hwnd);

// Visible windows, top-level ones first (in z-order), then all their visible children.
std::vector<HWND> visible_windows();

// After the left button's release nothing holds the capture but a hover button under
// the pointer.
std::string check_capture_released();
// No skinned dialog is smaller than its minimum size; a maximised one covers exactly the
// work area (minimised ones are left out).
std::string check_dialog_sizes();
// While a skinned dialog (frame drag) or an unlocked caption bar (move) holds the
// capture, the pointer stays on the work area, its right column and bottom row included.
std::string check_pointer_in_work_area_while_dragging();
// Every visible top-level window's pixels equal what a full repaint of it draws.
std::string check_pixels_match_full_repaint();

struct Counts {
    size_t windows = 0, gdi_objects = 0, dcs = 0;
    bool operator==(const Counts& o) const {
        return windows == o.windows && gdi_objects == o.gdi_objects && dcs == o.dcs;
    }
};
Counts live_counts();
std::string describe(const Counts& counts);

} // namespace mouse_fuzz
