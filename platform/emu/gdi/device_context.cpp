// Device contexts on surfaces: creation, selected objects, colours and modes, the current
// position, saved states and the clip.
#include "emu/gdi/font_instance.h"
#include "emu/gdi/gdi_state.h"
#include "emu/gdi_internal.h"

#include <unordered_map>

namespace emu::gdi {
namespace {

struct DcTable {
    uintptr_t next_handle = 0x7000000; // apart from the object handles
    std::unordered_map<uintptr_t, Dc> dcs;
};

DcTable& dc_table() {
    static DcTable t;
    return t;
}

void retain_all(const DcAttributes& a) {
    retain_object(a.pen);
    retain_object(a.brush);
    retain_object(a.font);
}

void release_all(const DcAttributes& a) {
    release_object(a.pen);
    release_object(a.brush);
    release_object(a.font);
}

// RestoreDC's selection of a saved object: it takes `current`'s place if it is still
// alive; one deleted since the save leaves `current` selected (as Wine).
HGDIOBJ reselect(HGDIOBJ current, HGDIOBJ saved) {
    if (saved == current) return current;
    const GdiObject* o = find_object(saved);
    if (!o || o->delete_pending) return current;
    retain_object(saved);
    release_object(current); // may free a current object deleted while selected
    return saved;
}

// The colour setters: store the new colour, answer the previous one.
COLORREF swap_color(HDC hdc, COLORREF DcAttributes::*field, COLORREF color) {
    Dc* dc = find_dc(hdc);
    if (!dc) return CLR_INVALID;
    const COLORREF previous = dc->attr.*field;
    dc->attr.*field = color & 0xFFFFFF;
    return previous;
}

COLORREF color_of(HDC hdc, COLORREF DcAttributes::*field) {
    const Dc* dc = find_dc(hdc);
    return dc ? dc->attr.*field : CLR_INVALID;
}

int region_type(const Region& r) {
    if (r.empty()) return NULLREGION;
    return r.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region clip_within_surface(const Surface& s, const Region& clip) {
    Region r = clip;
    r.intersect(RECT{0, 0, s.width, s.height});
    return r;
}

} // namespace

void Dc::update_clip() {
    clip = base_clip;
    if (attr.has_user_clip) {
        Region user = attr.user_clip;
        user.offset(origin.x, origin.y);
        clip.intersect(user);
    }
}

Dc* find_dc(HDC h) {
    auto& dcs = dc_table().dcs;
    auto it = dcs.find(reinterpret_cast<uintptr_t>(h));
    return it == dcs.end() ? nullptr : &it->second;
}

GdiObject* selected_pen(Dc& dc) {
    return find_object(dc.attr.pen, Kind::pen);
}
GdiObject* selected_brush(Dc& dc) {
    return find_brush(dc.attr.brush);
}
FontInstance& selected_font(Dc& dc) {
    GdiObject* f = find_object(dc.attr.font, Kind::font);
    if (!f) f = find_object(stock_object(SYSTEM_FONT));
    return *f->font;
}

HDC create_surface_dc(Surface* target, POINT origin, const Region& clip) {
    if (!target) return nullptr;
    DcTable& t = dc_table();
    uintptr_t handle = t.next_handle;
    t.next_handle += 4;
    Dc& dc = t.dcs[handle];
    dc.surface = target;
    dc.origin = origin;
    dc.base_clip = clip_within_surface(*target, clip);
    dc.attr.pen = stock_object(BLACK_PEN);
    dc.attr.brush = stock_object(WHITE_BRUSH);
    dc.attr.font = stock_object(SYSTEM_FONT);
    retain_all(dc.attr);
    dc.update_clip();
    return reinterpret_cast<HDC>(handle);
}

void set_surface_dc_clip(HDC h, POINT origin, const Region& clip) {
    Dc* dc = find_dc(h);
    if (!dc) return;
    dc->origin = origin;
    dc->base_clip = clip_within_surface(*dc->surface, clip);
    dc->update_clip();
}

void destroy_surface_dc(HDC h) {
    Dc* dc = find_dc(h);
    if (!dc) return;
    release_all(dc->attr);
    dc_table().dcs.erase(reinterpret_cast<uintptr_t>(h));
}

size_t live_dcs() {
    return dc_table().dcs.size();
}

} // namespace emu::gdi

using namespace emu;
using namespace emu::gdi;

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    Dc* dc = find_dc(hdc);
    GdiObject* o = find_object(h);
    if (!dc || !o || o->delete_pending) return nullptr;
    HGDIOBJ* slot = o->kind == Kind::pen     ? &dc->attr.pen
                    : o->kind == Kind::brush ? &dc->attr.brush
                                             : &dc->attr.font;
    HGDIOBJ previous = *slot;
    if (previous == h) return previous;
    retain_object(h);
    *slot = h;
    release_object(previous); // may free a previous object deleted while selected
    return previous;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    Dc* dc = find_dc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN:
        return dc->attr.pen;
    case OBJ_BRUSH:
        return dc->attr.brush;
    case OBJ_FONT:
        return dc->attr.font;
    default:
        return nullptr;
    }
}

int SetBkMode(HDC hdc, int mode) {
    Dc* dc = find_dc(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->attr.bk_mode;
    dc->attr.bk_mode = mode;
    return previous;
}

int GetBkMode(HDC hdc) {
    Dc* dc = find_dc(hdc);
    return dc ? dc->attr.bk_mode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return swap_color(hdc, &DcAttributes::bk_color, color);
}

COLORREF GetBkColor(HDC hdc) {
    return color_of(hdc, &DcAttributes::bk_color);
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return swap_color(hdc, &DcAttributes::text_color, color);
}

COLORREF GetTextColor(HDC hdc) {
    return color_of(hdc, &DcAttributes::text_color);
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    Dc* dc = find_dc(hdc);
    if (!dc) return FALSE;
    if (lppt) *lppt = dc->attr.position;
    dc->attr.position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
    Dc* dc = find_dc(hdc);
    if (!dc || !lppt) return FALSE;
    *lppt = dc->attr.position;
    return TRUE;
}

int SaveDC(HDC hdc) {
    Dc* dc = find_dc(hdc);
    if (!dc) return 0;
    // The saved state holds no reference (as Wine): an object selected out and deleted
    // goes at once, and RestoreDC keeps the current one of its kind instead.
    dc->saved.push_back(dc->attr);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC) {
    Dc* dc = find_dc(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // Positive: the level SaveDC returned; negative: relative to the newest save.
    int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
    if (nSavedDC == 0 || level < 1 || level > depth) return FALSE;
    dc->saved.resize(size_t(level));
    DcAttributes restored = std::move(dc->saved.back());
    dc->saved.pop_back();
    restored.pen = reselect(dc->attr.pen, restored.pen);
    restored.brush = reselect(dc->attr.brush, restored.brush);
    restored.font = reselect(dc->attr.font, restored.font);
    dc->attr = std::move(restored);
    dc->update_clip();
    return TRUE;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = find_dc(hdc);
    if (!dc) return RGN_ERROR;
    RECT r{left, top, right, bottom};
    if (dc->attr.has_user_clip) {
        dc->attr.user_clip.intersect(r);
    } else {
        dc->attr.user_clip = Region(r);
        dc->attr.has_user_clip = true;
    }
    dc->update_clip();
    return region_type(dc->clip);
}

int GetClipBox(HDC hdc, LPRECT lprect) {
    Dc* dc = find_dc(hdc);
    if (!dc || !lprect) return RGN_ERROR;
    RECT b = dc->clip.bounds();
    if (!dc->clip.empty()) {
        b.left -= dc->origin.x, b.right -= dc->origin.x;
        b.top -= dc->origin.y, b.bottom -= dc->origin.y;
    }
    *lprect = b;
    return region_type(dc->clip);
}
