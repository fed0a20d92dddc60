// Internal state of the GDI emulation: the handle table of pens, brushes and fonts, and
// the device contexts. Shared by the files of this folder only.
#pragma once

#include "emu/common/region.h"
#include "emu/common/surface.h"
#include "emu/win32.h"

#include <memory>
#include <vector>

namespace emu::gdi {

class FontInstance;

enum class Kind { pen = OBJ_PEN, brush = OBJ_BRUSH, font = OBJ_FONT };

struct GdiObject {
    Kind kind = Kind::pen;
    bool stock = false;          // never counted, never deleted
    bool delete_pending = false; // deleted while selected: freed when the last DC lets go
    int selections = 0;          // DCs that have it selected (saved states do not count)
    bool draws = true;           // false for NULL_PEN / NULL_BRUSH
    COLORREF color = 0;          // pens and brushes
    int pen_width = 1;           // wider pens are drawn one pixel wide
    LOGFONTA logfont{};          // fonts
    std::shared_ptr<FontInstance> font;
};

// Valid objects only: a bogus, deleted or wrong-kind handle gives nullptr.
GdiObject* find_object(HGDIOBJ h);
GdiObject* find_object(HGDIOBJ h, Kind kind);
HGDIOBJ add_object(GdiObject object);
// A brush, or the system colour brush that a handle of COLOR_x + 1 stands for.
GdiObject* find_brush(HGDIOBJ h);
// Selection bookkeeping: an object deleted while selected lives until released.
void retain_object(HGDIOBJ h);
void release_object(HGDIOBJ h);
HGDIOBJ stock_object(int index);

// What SaveDC saves and RestoreDC puts back.
struct DcAttributes {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int bk_mode = OPAQUE;
    POINT position{0, 0};
    bool has_user_clip = false;
    Region user_clip; // IntersectClipRect, logical coordinates
};

struct Dc {
    Surface* surface = nullptr;
    POINT origin{0, 0}; // surface point of logical (0, 0)
    Region base_clip;   // surface coordinates, already within the surface
    Region clip;        // what may be drawn: base_clip and the user clip, surface coordinates
    DcAttributes attr;
    std::vector<DcAttributes> saved;

    void update_clip();
    RECT to_surface(const RECT& logical) const {
        return RECT{logical.left + origin.x, logical.top + origin.y, logical.right + origin.x,
                    logical.bottom + origin.y};
    }
};

Dc* find_dc(HDC h);

// Object helpers for drawing code.
GdiObject* selected_pen(Dc& dc);
GdiObject* selected_brush(Dc& dc);
FontInstance& selected_font(Dc& dc);

} // namespace emu::gdi
