// Update regions: invalidation, validation, and painting before a call returns.
// Observed under Wine:
// - invalidating a window without WS_CLIPCHILDREN invalidates the children it covers
//   (InvalidateRect and RedrawWindow alike); RDW_ALLCHILDREN always does, RDW_NOCHILDREN
//   never does; invalidating a child never invalidates its parent;
// - RDW_UPDATENOW paints the window itself, and its children only with RDW_ALLCHILDREN;
//   UpdateWindow paints both, the parent first;
// - the message loop paints parents before children, children in z-order.
#include "emu/host.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

void add_update(Window& w, Region rgn, bool erase) {
    rgn.intersect(client_rect(w));
    if (rgn.empty()) return;
    w.update.unite(rgn);
    if (erase) {
        w.erase_pending = true;
        w.erased.subtract(rgn);
    }
    if (!w.listed_to_paint) {
        w.listed_to_paint = true;
        state().may_need_paint.push_back(w.handle);
    }
}

// Drops the listed windows that have nothing left to paint; says whether one of the
// others is visible, i.e. whether the walk in z-order can find anything.
bool some_window_may_paint() {
    std::vector<HWND>& list = state().may_need_paint;
    bool visible = false;
    size_t kept = 0;
    for (HWND h : list) {
        Window* w = find(h);
        if (!w) continue;
        if (w->update.empty() && !w->frame_pending) {
            w->listed_to_paint = false;
            continue;
        }
        list[kept++] = h;
        visible = visible || is_visible(*w);
    }
    list.resize(kept);
    return visible;
}

Region whole(const Window& w) {
    return Region(client_rect(w));
}

InvalidationObserver& invalidation_observer() {
    static InvalidationObserver observer;
    return observer;
}

void observe_request(HWND hwnd, const Region& rgn, bool erase) {
    if (invalidation_observer()) invalidation_observer()(hwnd, rgn.bounds(), erase);
}

} // namespace

void invalidate(HWND hwnd, const Region& rgn, bool erase, ChildMode children) {
    Window* w = find(hwnd);
    if (!w) return;
    add_update(*w, rgn, erase);
    if (children == ChildMode::none) return;
    if (children == ChildMode::unclipped && (w->style & WS_CLIPCHILDREN)) return;
    for (HWND h : w->children) {
        Window* c = find(h);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        Region part = rgn;
        part.intersect(c->rect);
        if (part.empty()) continue;
        if (c->has_frame()) {
            Region on_frame = part;
            on_frame.subtract(client_in_parent(*c));
            if (!on_frame.empty()) invalidate_frame(h);
        }
        part.offset(-c->rect.left - c->frame.left, -c->rect.top - c->frame.top);
        invalidate(h, part, erase, children);
    }
}

void validate(HWND hwnd, const Region& rgn, bool children) {
    Window* w = find(hwnd);
    if (!w) return;
    w->update.subtract(rgn);
    w->erased.subtract(rgn);
    if (w->update.empty()) w->erase_pending = false;
    if (!children) return;
    for (HWND h : w->children) {
        Window* c = find(h);
        if (!c) continue;
        Region part = rgn;
        part.offset(-c->rect.left - c->frame.left, -c->rect.top - c->frame.top);
        validate(h, part, true);
    }
}

void update_now(HWND hwnd, bool children) {
    Window* w = find(hwnd);
    if (!w || !is_visible(*w)) return;
    if (!w->update.empty() || w->frame_pending) SendMessageA(hwnd, WM_PAINT, 0, 0);
    if (!children || !(w = find(hwnd))) return;
    std::vector<HWND> kids = w->children;
    for (HWND h : kids)
        update_now(h, true);
}

static HWND first_to_paint(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) return nullptr;
    if (!w->update.empty() || w->frame_pending) return hwnd;
    for (HWND h : w->children)
        if (HWND found = first_to_paint(h)) return found;
    return nullptr;
}

HWND next_window_to_paint(HWND within) {
    if (!some_window_may_paint()) return nullptr;
    if (within) return first_to_paint(within);
    for (HWND h : state().top_levels)
        if (HWND found = first_to_paint(h)) return found;
    return nullptr;
}

} // namespace emu::user

void emu::set_invalidation_observer(InvalidationObserver observer) {
    emu::user::invalidation_observer() = std::move(observer);
}

using namespace emu;
using namespace emu::user;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        std::vector<HWND> all = state().top_levels;
        for (HWND h : all)
            InvalidateRect(h, rect, erase);
        return TRUE;
    }
    Window* w = find(hwnd);
    if (!w) return FALSE;
    const Region rgn = rect ? Region(*rect) : whole(*w);
    observe_request(hwnd, rgn, erase != FALSE);
    invalidate(hwnd, rgn, erase, ChildMode::unclipped);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    validate(hwnd, rect ? Region(*rect) : whole(*w), false);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    const Region rgn = rect ? Region(*rect) : whole(*w);
    const ChildMode mode = (flags & RDW_ALLCHILDREN)  ? ChildMode::all
                           : (flags & RDW_NOCHILDREN) ? ChildMode::none
                                                      : ChildMode::unclipped;
    if (flags & RDW_INVALIDATE) {
        observe_request(hwnd, rgn, (flags & RDW_ERASE) != 0);
        invalidate(hwnd, rgn, (flags & RDW_ERASE) != 0, mode);
    }
    if (flags & RDW_VALIDATE) validate(hwnd, rgn, mode == ChildMode::all);
    if (flags & RDW_NOERASE)
        if (Window* again = find(hwnd)) again->erase_pending = false;
    const bool children = (flags & RDW_ALLCHILDREN) != 0;
    // With RDW_UPDATENOW each window is erased as it is painted, parent first (observed
    // under Wine), not all of them ahead of the painting.
    if ((flags & RDW_ERASENOW) && !(flags & RDW_UPDATENOW)) erase_now(hwnd, children);
    if (flags & RDW_UPDATENOW) update_now(hwnd, children);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT out, BOOL erase) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (erase) erase_now(hwnd, false);
    if (!(w = find(hwnd))) return FALSE;
    RECT bounds = w->update.bounds();
    if (out) *out = bounds;
    return !IsRectEmpty(&bounds);
}
