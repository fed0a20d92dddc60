// Where a window may draw in its top-level's surface. As on Windows (observed under
// Wine): a parent draws over its children unless it has WS_CLIPCHILDREN, and a window
// draws over the siblings above it unless it has WS_CLIPSIBLINGS.
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

RECT surface_rect(const Window& w) {
    POINT o = surface_origin(w);
    RECT c = client_rect(w);
    OffsetRect(&c, o.x, o.y);
    return c;
}

// Frame and client: what a window covers of its siblings and its parent.
RECT surface_window_rect(const Window& w) {
    if (w.style & WS_MINIMIZE) return RECT{0, 0, 0, 0};
    POINT o = window_surface_origin(w);
    return RECT{o.x, o.y, o.x + w.width(), o.y + w.height()};
}

void clip_siblings_above(const Window& w, Region& rgn) {
    if (!w.is_child() || !(w.style & WS_CLIPSIBLINGS)) return;
    for (HWND h : siblings_of(w)) {
        if (h == w.handle) break;
        Window* s = find(h);
        if (s && (s->style & WS_VISIBLE)) rgn.subtract(surface_window_rect(*s));
    }
}

// Clipped by every ancestor's client area and the siblings above on the way up.
Region clip_to_ancestors(const Window& w, Region rgn) {
    clip_siblings_above(w, rgn);
    for (Window* a = w.is_child() ? find(w.parent) : nullptr; a;
         a = a->is_child() ? find(a->parent) : nullptr) {
        rgn.intersect(surface_rect(*a));
        clip_siblings_above(*a, rgn);
    }
    return rgn;
}

} // namespace

Region window_visible_region(const Window& w) {
    if (!is_visible(w)) return Region();
    return clip_to_ancestors(w, Region(surface_window_rect(w)));
}

Region visible_region(const Window& w, bool clip_children) {
    if (!is_visible(w)) return Region();
    Region rgn = clip_to_ancestors(w, Region(surface_rect(w)));
    if (clip_children && (w.style & WS_CLIPCHILDREN)) {
        for (HWND h : w.children) {
            Window* c = find(h);
            if (c && (c->style & WS_VISIBLE)) rgn.subtract(surface_window_rect(*c));
        }
    }
    return rgn;
}

} // namespace emu::user
