// Observed under Wine: a 12-pixel margin left and right and 8 above, below and between
// the rows; a 32-pixel icon with 12 pixels before the text; icon and text centred on each
// other; buttons of one size, twice the widest label and at least 48 pixels wide, twice a
// label's height tall, a third of their width apart, a row as wide as the buttons and that
// gap and 6 more on each side, centred on the window (frame included); the text reaches
// the client's right margin.
#include "emu/user/message_box_layout.h"

#include <algorithm>

namespace emu::user {

namespace {

constexpr int kMargin = 12, kTop = 8, kIcon = 32, kMinButton = 48;

} // namespace

MessageBoxLayout layout_message_box(const MessageBoxMeasures& m) {
    MessageBoxLayout out;
    const int n = std::clamp(m.buttons, 1, 4);
    const int text_x = m.icon ? kMargin + kIcon + kMargin : kMargin;
    const int content = m.icon ? std::max<int>(kIcon, m.text.cy) : m.text.cy;
    const int bw = std::max(kMinButton, 2 * m.widest_label), bh = 2 * m.label_height;
    const int gap = bw / 3, row = n * bw + (n - 1) * gap;

    out.client.cx = std::max<int>(text_x + m.text.cx + kMargin, row + 2 * gap + kMargin);
    const int buttons_y = kTop + content + kTop;
    out.client.cy = buttons_y + bh + kTop;

    const int text_y = kTop + (content - m.text.cy) / 2;
    out.text = RECT{text_x, text_y, out.client.cx - kMargin, text_y + m.text.cy};
    if (m.icon) {
        const int icon_y = kTop + (content - kIcon) / 2;
        out.icon = RECT{kMargin, icon_y, kMargin + kIcon, icon_y + kIcon};
    }
    int x = (out.client.cx + m.frame_width - row) / 2;
    for (int i = 0; i < n; ++i, x += bw + gap)
        out.buttons[i] = RECT{x, buttons_y, x + bw, buttons_y + bh};
    return out;
}

} // namespace emu::user
