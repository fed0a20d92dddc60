// SetWindowPos and what it repaints. Observed under Wine and followed here:
// - a shown window is invalidated whole and erased at once; a hidden child invalidates
//   (and erases at once) the part of its parent it covered;
// - a resized window keeps its pixels at its client origin and only the newly exposed
//   part is invalidated (erased later), unless CS_HREDRAW/CS_VREDRAW ask for all of it;
// - a moved child takes its pixels along; the part of it that was not visible before
//   is invalidated, and the part of the parent it uncovered is invalidated (erased when
//   the parent paints);
// - SWP_NOREDRAW invalidates nothing.
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

bool z_order_changes(const Window& w, HWND after) {
    const auto& list = siblings_of(w);
    auto at = std::find(list.begin(), list.end(), w.handle);
    if (after == HWND_TOPMOST) return !(w.ex_style & WS_EX_TOPMOST) || at != list.begin();
    if (after == HWND_NOTOPMOST) return (w.ex_style & WS_EX_TOPMOST) != 0;
    if (after == HWND_TOP) return at != list.begin();
    if (after == HWND_BOTTOM) return at + 1 != list.end();
    return at == list.begin() || *(at - 1) != after;
}

void apply_z_order(Window& w, HWND after) {
    unlink(w);
    if (w.is_child()) {
        link_child(*find(w.parent), w.handle, after);
        return;
    }
    if (after == HWND_TOPMOST) w.ex_style |= WS_EX_TOPMOST;
    if ((after == HWND_NOTOPMOST || after == HWND_BOTTOM) && !owner_is_topmost(w))
        w.ex_style &= ~WS_EX_TOPMOST;
    if (after != HWND_TOPMOST) {
        link_top_level(w.handle, after);
        return;
    }
    // The windows it owns become top-most with it and stay above it.
    std::vector<HWND> lifted;
    for (HWND h : owned_windows_of(w.handle)) {
        Window* o = find(h);
        if (o->ex_style & WS_EX_TOPMOST) continue;
        o->ex_style |= WS_EX_TOPMOST;
        lifted.push_back(h);
    }
    link_top_level(w.handle, after);
    for (HWND h : lifted)
        notify_host_if_top_level(h);
}

bool covers_screen(const RECT& r) {
    const RECT screen = emu::host().screen_rect();
    return r.left <= screen.left && r.top <= screen.top && r.right >= screen.right &&
           r.bottom >= screen.bottom;
}

} // namespace

// Wine confines the pointer to a window that covers the whole screen (its X11 driver grabs
// it there) and lets it go when a full-screen window is hidden. While it is held, the
// window system reports no change of the window under a resting pointer.
bool pointer_held_after_hiding(HWND hidden, const RECT& hidden_rect) {
    if (covers_screen(hidden_rect)) return false;
    for (HWND h : state().top_levels) {
        const Window* w = find(h);
        if (h != hidden && w && is_visible(*w) && covers_screen(w->rect)) return true;
    }
    return false;
}

namespace {

Region client_region(const Window& w) {
    return Region(client_rect(w));
}

Region to_client(Region r, const Window& w) {
    POINT o = surface_origin(w);
    r.offset(-o.x, -o.y);
    return r;
}

UINT class_style(const Window& w) {
    WindowClass* c = find_class(w.class_atom);
    return c ? c->info.style : 0;
}

// What stays valid of a window's pixels after a resize, in client coordinates.
Region kept_after_resize(const Window& w, const RECT& old_rect) {
    const UINT cs = class_style(w);
    const bool width_changed = w.width() != old_rect.right - old_rect.left;
    const bool height_changed = w.height() != old_rect.bottom - old_rect.top;
    if ((width_changed && (cs & CS_HREDRAW)) || (height_changed && (cs & CS_VREDRAW)))
        return Region();
    Region kept(RECT{0, 0, old_rect.right - old_rect.left, old_rect.bottom - old_rect.top});
    kept.intersect(client_rect(w));
    return kept;
}

// Whether an ancestor that does not clip its children has an update region pending.
bool under_pending_parent_paint(const Window& w) {
    for (const Window* p = find(w.parent); p; p = find(p->parent)) {
        if (p->style & WS_CLIPCHILDREN) return false;
        if (!p->update.empty()) return true;
    }
    return false;
}

void redraw_top_level(HWND hwnd, const RECT& old_rect) {
    Window* w = find(hwnd);
    Region invalid = client_region(*w);
    invalid.subtract(kept_after_resize(*w, old_rect));
    if (invalid.empty()) return;
    // Children that come into view with it are invalidated too: nothing else would paint
    // their newly visible parts.
    invalidate(hwnd, invalid, true, ChildMode::all);
    erase_now(hwnd, true);
}

void redraw_child(HWND hwnd, const RECT& old_rect, const Region& old_visible, POINT old_origin) {
    Window* w = find(hwnd);
    HWND parent = w->parent;
    Region now_visible = visible_region(*w, false);
    POINT origin = surface_origin(*w);
    const int dx = origin.x - old_origin.x, dy = origin.y - old_origin.y;
    Region valid = old_visible;
    valid.offset(dx, dy);
    valid.intersect(now_visible);
    Region kept = kept_after_resize(*w, old_rect);
    kept.offset(origin.x, origin.y);
    valid.intersect(kept);
    if ((dx || dy) && !valid.empty()) copy_surface_bits(*find(top_level_of(hwnd)), valid, dx, dy);
    Region invalid = now_visible;
    invalid.subtract(valid);
    if (!invalid.empty()) invalidate(hwnd, to_client(invalid, *w), true, ChildMode::all);

    Region exposed(old_rect);
    exposed.subtract(find(hwnd)->rect);
    if (!exposed.empty() && find(parent)) {
        invalidate(parent, exposed, true, ChildMode::all);
    }
}

} // namespace

RECT client_in_parent(const Window& w) {
    RECT c = client_rect(w);
    OffsetRect(&c, w.rect.left + w.frame.left, w.rect.top + w.frame.top);
    return c;
}

void take_client_rect(Window& w, const RECT& window, const RECT& client) {
    RECT c;
    if (!IntersectRect(&c, &client, &window)) {
        // An empty client area sits at the top-left corner of what WM_NCCALCSIZE left.
        c = RECT{std::clamp(client.left, window.left, window.right),
                 std::clamp(client.top, window.top, window.bottom), 0, 0};
        c.right = c.left, c.bottom = c.top;
    }
    w.frame = RECT{c.left - window.left, c.top - window.top, window.right - c.right,
                   window.bottom - c.bottom};
}

void send_nc_calc_size(HWND hwnd, const RECT& old_rect, const RECT& old_client,
                       const WINDOWPOS& now) {
    WINDOWPOS pos = now;
    const RECT window{now.x, now.y, now.x + now.cx, now.y + now.cy};
    NCCALCSIZE_PARAMS params{{window, old_rect, old_client}, &pos};
    SendMessageA(hwnd, WM_NCCALCSIZE, TRUE, LPARAM(&params));
    // A minimised window has no client area whatever the answer; it keeps its frame
    // widths for when it comes back.
    Window* w = find(hwnd);
    if (w && !(w->style & WS_MINIMIZE)) take_client_rect(*w, window, params.rgrc[0]);
}

void notify_host_if_top_level(HWND hwnd) {
    Window* w = find(hwnd);
    if (w && !w->is_child()) emu::host().top_level_changed(hwnd);
}

void set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = find(hwnd);
    if (!w) return;
    if (!(flags & SWP_NOZORDER) && !z_order_changes(*w, after)) flags |= SWP_NOZORDER;
    WINDOWPOS wp{hwnd, after, x, y, cx, cy, flags};
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
    w = find(hwnd);
    if (!w) return;
    flags = wp.flags;

    const RECT old_rect = w->rect;
    const RECT old_client_rect = client_rect(*w);
    const bool was_shown = (w->style & WS_VISIBLE) != 0;
    const bool was_visible = is_visible(*w);
    const Region old_visible = was_visible ? visible_region(*w, false) : Region();
    const POINT old_origin = surface_origin(*w);
    RECT r = old_rect;
    if (!(flags & SWP_NOMOVE)) OffsetRect(&r, wp.x - r.left, wp.y - r.top);
    if (!(flags & SWP_NOSIZE))
        r.right = r.left + std::max(wp.cx, 0), r.bottom = r.top + std::max(wp.cy, 0);
    // A new size or frame recomputes the client area first (observed under Wine: right
    // after WM_WINDOWPOSCHANGING, before any erasing).
    if ((flags & SWP_FRAMECHANGED) || r.right - r.left != old_rect.right - old_rect.left ||
        r.bottom - r.top != old_rect.bottom - old_rect.top) {
        send_nc_calc_size(hwnd, old_rect, client_in_parent(*w),
                          WINDOWPOS{hwnd, wp.hwndInsertAfter, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, flags});
        if (!(w = find(hwnd))) return;
    }
    w->rect = r;
    if (!(flags & SWP_NOZORDER)) apply_z_order(*w, wp.hwndInsertAfter);
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    // Without SWP_NOACTIVATE a top-level window is activated, which lifts it to the top of
    // its band even with SWP_NOZORDER, and HWND_BOTTOM leaves it on top (observed under
    // Wine, for hidden windows too).
    if (!w->is_child() && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW))) {
        if (z_order_changes(*w, HWND_TOP)) {
            apply_z_order(*w, HWND_TOP);
            flags &= ~SWP_NOZORDER;
        }
        set_active(hwnd);
        if (!(w = find(hwnd))) return;
    }
    // Unless told not to redraw, whatever a resize exposes is invalidated and erased, here
    // or when the window is next shown: clearing it first would write it twice.
    if (w->surface) resize_surface(*w, (flags & SWP_NOREDRAW) != 0);
    // Windows hands the activation on after the window has gone (WM_WINDOWPOSCHANGED).
    const bool leaves_active = !w->is_child() && (flags & SWP_HIDEWINDOW) && state().active == hwnd;

    const bool now_visible = is_visible(*w);
    const bool hides_top_level = was_visible && !now_visible && !w->is_child();
    const bool moved = r.left != old_rect.left || r.top != old_rect.top;
    const RECT new_client_rect = client_rect(*w);
    // A new frame may change the client area alone: that is a new size to the window.
    const bool sized = w->width() != old_rect.right - old_rect.left ||
                       w->height() != old_rect.bottom - old_rect.top ||
                       !EqualRect(&old_client_rect, &new_client_rect);
    if (!(flags & SWP_NOREDRAW)) {
        if (now_visible && !was_visible) {
            invalidate(hwnd, client_region(*w), true, ChildMode::all);
            // A parent that still has to paint over it would wipe out an erase done now:
            // the window is erased when it paints (observed under Wine).
            if (!under_pending_parent_paint(*w)) erase_now(hwnd, true);
        } else if (was_visible && !now_visible) {
            if (w->is_child()) {
                invalidate(w->parent, Region(old_rect), true, ChildMode::all);
                erase_now(w->parent, true);
            }
        } else if (now_visible && w->is_child() && (moved || sized)) {
            redraw_child(hwnd, old_rect, old_visible, old_origin);
        } else if (now_visible && sized) {
            redraw_top_level(hwnd, old_rect);
        } else if (now_visible && w->is_child() && !(flags & SWP_NOZORDER)) {
            invalidate(hwnd, client_region(*w), true, ChildMode::all);
        }
    }

    w = find(hwnd);
    if (!w) return;
    if (now_visible && !(flags & SWP_NOREDRAW) &&
        (moved || sized || !was_visible || (flags & SWP_FRAMECHANGED))) {
        if ((flags & SWP_FRAMECHANGED) && w->has_frame() && !sized)
            invalidate(hwnd, client_region(*w), true, ChildMode::none);
        invalidate_frame(hwnd);
    }
    // Wine sends WM_WINDOWPOSCHANGED only when something changed: hiding a hidden window
    // or moving a window to where it is gets WM_WINDOWPOSCHANGING alone.
    const bool shown_changed = was_shown != ((w->style & WS_VISIBLE) != 0);
    if (!moved && !sized && !shown_changed && (flags & SWP_NOZORDER) && !(flags & SWP_FRAMECHANGED))
        return;
    if (!moved) flags |= kSwpNoClientMove;
    if (!sized) flags |= kSwpNoClientSize;
    WINDOWPOS done{hwnd,       wp.hwndInsertAfter, w->rect.left, w->rect.top,
                   w->width(), w->height(),        flags};
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&done));
    notify_host_if_top_level(hwnd);
    if (leaves_active && state().active == hwnd) activate_other(hwnd);
    // A top-level window gone from under the pointer: the window now under it hears where
    // the mouse is (observed under Wine, a dialog closed by Alt+F4 over its owner's button),
    // unless a full-screen window holds the pointer (a dialog closed over its maximised owner).
    if (hides_top_level && PtInRect(&old_rect, state().cursor_pos) &&
        !pointer_held_after_hiding(hwnd, old_rect))
        queue_mouse_move_at_cursor();
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    if (!find(hwnd)) return FALSE;
    set_window_pos(hwnd, after, x, y, cx, cy, flags);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
    if (!find(hwnd)) return FALSE;
    set_window_pos(hwnd, nullptr, x, y, cx, cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
