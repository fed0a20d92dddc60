// Where the arrows and the thumb of a scroll bar go. Observed under Wine (GetScrollBarInfo):
// arrows are SM_CYVSCROLL long; the thumb is page/range of the track, at least 8 pixels,
// or SM_CYVTHUMB without a page; a track too short for the thumb shows none; the thumb's
// offset is the track left beside it scaled by (pos - min) / (last pos - min).
#include "emu/user/scroll_bar.h"

#include <algorithm>

namespace emu::user {

namespace {

constexpr int kMinThumb = 8;
constexpr int kMinTrack = 4; // a bar shorter than two arrows and this shares it out

} // namespace

int scroll_last_pos(const ScrollState& s) {
    return s.max - std::max(int(s.page) - 1, 0);
}

bool scroll_has_range(const ScrollState& s) {
    return s.min < s.max && (s.page == 0 || int(s.page) <= s.max - s.min);
}

ScrollLayout scroll_layout(int length, const ScrollState& s) {
    ScrollLayout l;
    l.length = length;
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    l.arrow = length >= 2 * arrow + kMinTrack ? arrow : std::max(0, (length - kMinTrack) / 2);
    int track = length - 2 * l.arrow;
    if (track <= 0) return l;
    int thumb = s.page ? std::max(MulDiv(track, int(s.page), s.max - s.min + 1), kMinThumb)
                       : GetSystemMetrics(SM_CYVTHUMB);
    if (track - thumb < 0 || (s.disabled & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return l;
    l.thumb_size = thumb;
    const int last = scroll_last_pos(s);
    l.thumb_pos =
        s.min >= last ? l.arrow : l.arrow + MulDiv(track - thumb, s.pos - s.min, last - s.min);
    return l;
}

ScrollPart scroll_part_at(const ScrollLayout& l, int along) {
    if (along < 0 || along >= l.length) return ScrollPart::none;
    if (along < l.arrow) return ScrollPart::line_up;
    if (along >= l.length - l.arrow) return ScrollPart::line_down;
    if (!l.thumb_size) return along < l.length / 2 ? ScrollPart::page_up : ScrollPart::page_down;
    if (along < l.thumb_pos) return ScrollPart::page_up;
    if (along < l.thumb_pos + l.thumb_size) return ScrollPart::thumb;
    return ScrollPart::page_down;
}

} // namespace emu::user
