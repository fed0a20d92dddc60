// Device contexts on window surfaces: BeginPaint/EndPaint, GetDC/ReleaseDC, and the
// background erasing that goes with them.
#include "emu/gdi_internal.h"
#include "emu/host.h"
#include "emu/user/caret.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

Surface& screen_scratch() {
    // GetDC(NULL): for measuring text; nothing drawn there is ever shown.
    static Surface s(1, 1);
    return s;
}

HDC open_dc(Window& w, Region clip, bool whole_window = false) {
    Surface* target = find(top_level_of(w.handle))->surface.get();
    const POINT origin = whole_window ? window_surface_origin(w) : surface_origin(w);
    HDC dc = gdi::create_surface_dc(target, origin, clip);
    if (dc) state().open_dcs[dc] = w.handle;
    return dc;
}

void close_dc(HDC dc) {
    state().open_dcs.erase(dc);
    gdi::destroy_surface_dc(dc);
}

// The update region as a clip in surface coordinates, limited to what is visible.
Region paint_clip(const Window& w, Region update) {
    POINT o = surface_origin(w);
    update.offset(o.x, o.y);
    update.intersect(visible_region(w));
    return update;
}

// The part of the update region still to be erased.
Region to_erase(const Window& w) {
    Region r = w.update;
    r.subtract(w.erased);
    return r;
}

// What a child paints is no longer to be painted by the ancestors that would draw over
// it, those without WS_CLIPCHILDREN: otherwise a parent's older pending update, painted
// after the child, would cover it (observed under Wine, for every such ancestor).
void validate_ancestors_under(const Window& child, Region painted) {
    for (const Window* w = &child; w->is_child();) {
        painted.offset(w->rect.left, w->rect.top);
        Window* parent = find(w->parent);
        if (!parent) return;
        if (!(parent->style & WS_CLIPCHILDREN) && !parent->update.empty()) {
            parent->update.subtract(painted);
            parent->erased.subtract(painted);
            if (parent->update.empty()) parent->erase_pending = false;
        }
        w = parent;
    }
}

} // namespace

void erase_now(HWND hwnd, bool children) {
    Window* w = find(hwnd);
    if (!w || !is_visible(*w)) return;
    if (w->erase_pending && !w->update.empty()) {
        w->erase_pending = false;
        const Region erasing_now = to_erase(*w);
        HDC dc = open_dc(*w, paint_clip(*w, erasing_now));
        {
            gdi::CountingErase erasing;
            SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(dc), 0);
        }
        close_dc(dc);
        if ((w = find(hwnd))) {
            w->erased.unite(erasing_now);
            w->erased.intersect(w->update);
        }
    }
    if (!children || !(w = find(hwnd))) return;
    std::vector<HWND> kids = w->children;
    for (HWND h : kids)
        erase_now(h, true);
}

void fill_background(HDC dc, const RECT& rect, HBRUSH brush) {
    // A brush value up to the last system colour + 1 names a system colour, as on Windows.
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value > 0 && value <= 31) {
        HBRUSH solid = CreateSolidBrush(GetSysColor(int(value - 1)));
        FillRect(dc, &rect, solid);
        DeleteObject(solid);
        return;
    }
    FillRect(dc, &rect, brush);
}

void release_window_dcs(HWND hwnd) {
    std::vector<HDC> mine;
    for (auto& entry : state().open_dcs)
        if (entry.second == hwnd) mine.push_back(entry.first);
    for (HDC dc : mine)
        close_dc(dc);
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    if (!find(hwnd) || !ps) return nullptr;
    paint_frame_if_pending(hwnd);
    Window* w = find(hwnd);
    if (!w) return nullptr;
    *ps = PAINTSTRUCT{};
    ++w->begin_paints;
    // Taking the update region validates it: what is invalidated while painting
    // is painted again later.
    const Region fresh = to_erase(*w);
    Region update = std::move(w->update);
    w->update.clear();
    w->erased.clear();
    validate_ancestors_under(*w, update);
    const bool erase = w->erase_pending;
    w->erase_pending = false;
    Region clip = paint_clip(*w, update);
    HDC dc = open_dc(*w, clip);
    ps->hdc = dc;
    caret_off_for_paint(hwnd);
    RECT bounds = clip.bounds();
    POINT o = surface_origin(*w);
    if (!IsRectEmpty(&bounds)) OffsetRect(&bounds, -o.x, -o.y);
    ps->rcPaint = bounds;
    ps->fErase = TRUE;
    if (erase) {
        // Only what was not erased already; the paint that follows gets the whole region.
        gdi::set_surface_dc_clip(dc, o, paint_clip(*w, fresh));
        {
            gdi::CountingErase erasing;
            ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
        }
        if (state().open_dcs.count(dc)) gdi::set_surface_dc_clip(dc, o, clip);
    }
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps && state().open_dcs.count(ps->hdc)) close_dc(ps->hdc);
    caret_back_after_paint(hwnd);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) {
        Surface& s = screen_scratch();
        return gdi::create_surface_dc(&s, POINT{0, 0}, Region(RECT{0, 0, s.width, s.height}));
    }
    Window* w = find(hwnd);
    if (!w) return nullptr;
    return open_dc(*w, visible_region(*w));
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return GetDC(hwnd);
    return open_dc(*w, window_visible_region(*w), true);
}

int ReleaseDC(HWND, HDC dc) {
    if (!dc) return 0;
    if (state().open_dcs.count(dc))
        close_dc(dc);
    else
        gdi::destroy_surface_dc(dc);
    return 1;
}
