// Activation and the keyboard focus. The focus is in the active window or nowhere. A
// window that becomes active takes the focus itself; a dialog gives it back to the control
// that had it when the dialog lost the activation, else to its first control (the first
// WS_TABSTOP child, else the first child: observed under Wine with controls that have no
// WS_TABSTOP), else keeps it itself. When the active window goes (hidden, minimised,
// destroyed), its owner is activated if it can be, else the topmost window that can,
// else none. SetFocus activates the window's top-level window first. Windows sends
// WM_NCACTIVATE and WM_ACTIVATE around this; the emulation sends only the focus messages
// (WM_KILLFOCUS to the window losing the focus, then WM_SETFOCUS), in that order.
#include "emu/user/caption.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

bool can_take_activation(HWND hwnd) {
    Window* w = find(hwnd);
    return w && !w->is_child() && !w->destroying && (w->style & WS_VISIBLE) &&
           !(w->style & (WS_DISABLED | WS_MINIMIZE));
}

bool within(HWND top, HWND hwnd) {
    return hwnd && (hwnd == top || IsChild(top, hwnd));
}

void change_focus(HWND to) {
    State& s = state();
    HWND old = s.focus;
    if (old == to) return;
    s.focus = to;
    if (find(old)) SendMessageA(old, WM_KILLFOCUS, WPARAM(to), 0);
    if (to && find(to) && s.focus == to) SendMessageA(to, WM_SETFOCUS, WPARAM(old), 0);
}

HWND focus_on_activation(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w->dialog) return hwnd;
    HWND saved = w->dialog->saved_focus;
    if (find(saved) && IsChild(hwnd, saved)) return saved;
    HWND first = first_dialog_control(hwnd);
    return first ? first : hwnd;
}

} // namespace

HWND first_dialog_control(HWND dialog) {
    Window* d = find(dialog);
    if (!d) return nullptr;
    HWND first = nullptr;
    for (HWND h : d->children) {
        Window* c = find(h);
        if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
        if (c->style & WS_TABSTOP) return h;
        if (!first) first = h;
    }
    return first;
}

void set_active(HWND hwnd, HWND focus) {
    State& s = state();
    if (s.active == hwnd) {
        if (focus) change_focus(focus);
        return;
    }
    if (Window* old = find(s.active); old && old->dialog && s.focus && IsChild(s.active, s.focus))
        old->dialog->saved_focus = s.focus;
    const HWND was_active = s.active;
    s.active = hwnd;
    show_caption_activation(was_active, hwnd);
    if (!find(hwnd)) {
        s.active = nullptr;
        change_focus(nullptr);
        return;
    }
    HWND root = hwnd;
    while (Window* w = find(find(root)->owner))
        root = w->handle;
    find(root)->last_active_popup = hwnd;
    if (!within(hwnd, focus)) focus = within(hwnd, s.focus) ? s.focus : focus_on_activation(hwnd);
    change_focus(focus);
}

void activate_other(HWND leaving) {
    State& s = state();
    Window* w = find(leaving);
    HWND next = nullptr;
    if (w && can_take_activation(w->owner)) {
        next = w->owner;
    } else {
        for (HWND h : s.top_levels)
            if (h != leaving && can_take_activation(h)) {
                next = h;
                break;
            }
    }
    set_active(next);
}

void drop_focus_within(HWND hwnd) {
    if (within(hwnd, state().focus)) change_focus(nullptr);
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HWND GetActiveWindow(void) {
    return state().active;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = state().active;
    Window* w = find(hwnd);
    if (w && !w->is_child()) set_active(hwnd);
    return old;
}

HWND GetLastActivePopup(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return nullptr;
    HWND popup = w->last_active_popup;
    Window* p = find(popup);
    if (!p || p->destroying || !(p->style & WS_VISIBLE)) return hwnd;
    // Still one of hwnd's pop-ups (an owner may have been changed since).
    for (Window* o = find(p->owner); o; o = find(o->owner))
        if (o->handle == hwnd) return popup;
    return hwnd;
}

HWND GetFocus(void) {
    return state().focus;
}

HWND SetFocus(HWND hwnd) {
    State& s = state();
    HWND old = s.focus;
    if (!hwnd) {
        change_focus(nullptr);
        return old;
    }
    if (!find(hwnd)) return nullptr;
    set_active(top_level_of(hwnd), hwnd);
    return old;
}
