// Where a message box puts its icon, text and buttons: a pure function of the sizes its
// font gives, so painting, the dialog and the tests share it.
#pragma once

#include "emu/win32.h"

namespace emu::user {

struct MessageBoxMeasures {
    SIZE text{};          // the text as DrawText wraps it at kMessageBoxTextWidth
    int widest_label = 0; // the widest button label
    int label_height = 0; // one line of a label
    int buttons = 1;
    bool icon = false;
    int frame_width = 0; // the window's left and right borders together
};

struct MessageBoxLayout {
    SIZE client{};
    RECT icon{};
    RECT text{};
    RECT buttons[4]{};
};

// Observed under Wine (1024 x 768, 8-point dialog font): texts wrap at 264 pixels.
constexpr int kMessageBoxTextWidth = 264;

MessageBoxLayout layout_message_box(const MessageBoxMeasures& m);

} // namespace emu::user
