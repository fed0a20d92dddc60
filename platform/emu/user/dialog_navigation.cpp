// The order the keyboard walks a dialog's controls in: z-order (the template's order),
// wrapping at the ends. Tab goes to WS_TABSTOP controls; the arrows stay inside a group,
// which starts at a WS_GROUP control and runs to the next one. Hidden and disabled
// controls are passed over. With no other control to go to the answer is the start.
#include "emu/user/user_state.h"

#include <algorithm>

using namespace emu;
using namespace emu::user;

namespace {

bool can_take_focus(HWND h) {
    Window* w = find(h);
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

bool has_style(HWND h, DWORD style) {
    Window* w = find(h);
    return w && (w->style & style);
}

// The controls from after `from` round to `from` itself, forwards or backwards.
std::vector<HWND> ring_after(const std::vector<HWND>& controls, size_t from, bool backwards) {
    std::vector<HWND> ring;
    const size_t n = controls.size();
    for (size_t step = 1; step <= n; ++step)
        ring.push_back(backwards ? controls[(from + n - step) % n] : controls[(from + step) % n]);
    return ring;
}

const std::vector<HWND>* controls_of(HWND dialog, HWND control, size_t& at) {
    Window* d = find(dialog);
    if (!d || d->children.empty()) return nullptr;
    const std::vector<HWND>& controls = d->children;
    auto it = std::find(controls.begin(), controls.end(), control);
    if (control && it == controls.end()) return nullptr;
    at = size_t(it - controls.begin());
    return &controls;
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    size_t at = 0;
    const std::vector<HWND>* controls = controls_of(dialog, control, at);
    if (!controls) return nullptr;
    // Without a control the walk forwards starts at the first; backwards it finds nothing
    // (observed under Wine).
    if (!control && previous) return nullptr;
    if (!control) at = controls->size() - 1;
    for (HWND h : ring_after(*controls, at, previous != FALSE))
        if (has_style(h, WS_TABSTOP) && can_take_focus(h)) return h;
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    size_t at = 0;
    const std::vector<HWND>* all = controls_of(dialog, control, at);
    if (!all) return nullptr;
    if (!control) at = 0;
    // The group around `at`: back to its WS_GROUP control, on to before the next one.
    size_t first = at;
    while (first > 0 && !has_style((*all)[first], WS_GROUP))
        --first;
    size_t end = at + 1;
    while (end < all->size() && !has_style((*all)[end], WS_GROUP))
        ++end;
    const std::vector<HWND> group(all->begin() + long(first), all->begin() + long(end));
    for (HWND h : ring_after(group, at - first, previous != FALSE))
        if (can_take_focus(h)) return h;
    return control;
}
