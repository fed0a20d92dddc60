// The handle table of pens, brushes and fonts, stock objects, and the object calls that
// need no device context.
#include "emu/gdi/font_instance.h"
#include "emu/gdi/gdi_state.h"
#include "emu/gdi_internal.h"

#include <unordered_map>

namespace emu::gdi {
namespace {

struct Table {
    // Handles are never reused, so a deleted handle stays invalid for good.
    uintptr_t next_handle = 0x10000;
    std::unordered_map<uintptr_t, GdiObject> objects;
    HGDIOBJ stock[DEFAULT_GUI_FONT + 1] = {};
};

Table& table() {
    static Table t;
    return t;
}

GdiObject make_pen(COLORREF color, bool draws) {
    GdiObject o;
    o.kind = Kind::pen;
    o.color = color;
    o.draws = draws;
    return o;
}

GdiObject make_brush(COLORREF color, bool draws) {
    GdiObject o;
    o.kind = Kind::brush;
    o.color = color;
    o.draws = draws;
    return o;
}

GdiObject make_stock_font(int index) {
    GdiObject o;
    o.kind = Kind::font;
    LOGFONTA& lf = o.logfont;
    switch (index) {
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        // 8 x 16 cells: dialog base units are measured with this font.
        lf.lfHeight = 16, lf.lfWidth = 8, lf.lfWeight = FW_BOLD;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        lf.lfHeight = 16, lf.lfWidth = 8, lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        break;
    default: // ANSI_VAR_FONT, DEFAULT_GUI_FONT: 8-point MS Sans Serif
        lf.lfHeight = -11, lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        break;
    }
    lf.lfCharSet = ANSI_CHARSET;
    o.font = FontInstance::get(lf);
    return o;
}

} // namespace

GdiObject* find_object(HGDIOBJ h) {
    auto& objects = table().objects;
    auto it = objects.find(reinterpret_cast<uintptr_t>(h));
    if (it == objects.end()) return nullptr;
    return &it->second;
}

GdiObject* find_object(HGDIOBJ h, Kind kind) {
    GdiObject* o = find_object(h);
    return o && o->kind == kind ? o : nullptr;
}

HGDIOBJ add_object(GdiObject object) {
    Table& t = table();
    uintptr_t handle = t.next_handle;
    t.next_handle += 4;
    t.objects.emplace(handle, std::move(object));
    return reinterpret_cast<HGDIOBJ>(handle);
}

void retain_object(HGDIOBJ h) {
    if (GdiObject* o = find_object(h)) ++o->selections;
}

void release_object(HGDIOBJ h) {
    GdiObject* o = find_object(h);
    if (!o) return;
    if (--o->selections == 0 && o->delete_pending)
        table().objects.erase(reinterpret_cast<uintptr_t>(h));
}

HGDIOBJ stock_object(int index) {
    Table& t = table();
    if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
    if (t.stock[index]) return t.stock[index];
    GdiObject o;
    switch (index) {
    case WHITE_BRUSH:
        o = make_brush(0xFFFFFF, true);
        break;
    case LTGRAY_BRUSH:
        o = make_brush(0xC0C0C0, true);
        break;
    case GRAY_BRUSH:
        o = make_brush(0x808080, true);
        break;
    case DKGRAY_BRUSH:
        o = make_brush(0x404040, true);
        break;
    case BLACK_BRUSH:
        o = make_brush(0x000000, true);
        break;
    case NULL_BRUSH:
        o = make_brush(0, false);
        break;
    case WHITE_PEN:
        o = make_pen(0xFFFFFF, true);
        break;
    case BLACK_PEN:
        o = make_pen(0x000000, true);
        break;
    case NULL_PEN:
        o = make_pen(0, false);
        break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT:
        o = make_stock_font(index);
        break;
    default:
        return nullptr; // 9 and 15 name no stock object
    }
    o.stock = true;
    t.stock[index] = add_object(std::move(o));
    return t.stock[index];
}

size_t live_gdi_objects() {
    size_t n = 0;
    for (const auto& entry : table().objects)
        if (!entry.second.stock) ++n;
    return n;
}

} // namespace emu::gdi

using namespace emu;
using namespace emu::gdi;

HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
    // Windows hands out the stock NULL_PEN for PS_NULL (seen under Wine).
    if (iStyle == PS_NULL) return static_cast<HPEN>(stock_object(NULL_PEN));
    // Dashed and inside-frame styles are drawn solid; so is a style Windows does not know
    // (Wine makes a PS_SOLID pen of it rather than fail).
    GdiObject o;
    o.kind = Kind::pen;
    o.color = color & 0xFFFFFF;
    o.pen_width = cWidth < 1 ? 1 : cWidth;
    return static_cast<HPEN>(add_object(std::move(o)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject o;
    o.kind = Kind::brush;
    o.color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(add_object(std::move(o)));
}

HGDIOBJ GetStockObject(int i) {
    return stock_object(i);
}

BOOL DeleteObject(HGDIOBJ ho) {
    GdiObject* o = find_object(ho);
    if (!o) return FALSE;
    if (o->stock) return TRUE;
    // Windows accepts deleting a selected object; it goes when it is selected out.
    if (o->selections > 0) {
        o->delete_pending = true;
        return TRUE;
    }
    table().objects.erase(reinterpret_cast<uintptr_t>(ho));
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ h) {
    if (GdiObject* o = find_object(h)) return static_cast<DWORD>(o->kind);
    if (find_dc(static_cast<HDC>(h))) return OBJ_DC;
    return 0;
}
