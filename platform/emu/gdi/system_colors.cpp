// The system colours and their brushes. The scheme is Wine's classic one (what Wine
// answers with no theme and no colours in the registry) with the Windows 95 face grey,
// 0xC0C0C0, wherever Wine has its lighter 0xD4D0C8: the face the emulation always had.
// Each colour has one brush, made on first use, that DeleteObject leaves alone; a brush
// handle of COLOR_x + 1 stands for that brush wherever a brush is taken.
#include "emu/gdi/gdi_state.h"
#include "emu/gdi_internal.h"

#include <array>

namespace emu::gdi {
namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);

constexpr std::array<COLORREF, kSystemColors> kScheme = {
    kFace,              // COLOR_SCROLLBAR
    RGB(58, 110, 165),  // COLOR_BACKGROUND
    RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    kFace,              // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    kFace,              // COLOR_ACTIVEBORDER
    kFace,              // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(10, 36, 106),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    kFace,              // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    kFace,              // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),    // COLOR_3DDKSHADOW
    kFace,              // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(181, 181, 181), // 25: the alternate button face, unnamed
    RGB(0, 0, 200),     // COLOR_HOTLIGHT
    RGB(166, 202, 240), // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),   // COLOR_MENUHILIGHT
    kFace,              // COLOR_MENUBAR
};

std::array<HGDIOBJ, kSystemColors>& brushes() {
    static std::array<HGDIOBJ, kSystemColors> made{};
    return made;
}

} // namespace

COLORREF system_color(int index) {
    return index >= 0 && index < kSystemColors ? kScheme[size_t(index)] : 0;
}

HBRUSH system_color_brush(int index) {
    if (index < 0 || index >= kSystemColors) return nullptr;
    HGDIOBJ& brush = brushes()[size_t(index)];
    if (!brush) {
        GdiObject o;
        o.kind = Kind::brush;
        o.color = kScheme[size_t(index)];
        o.stock = true;
        brush = add_object(std::move(o));
    }
    return static_cast<HBRUSH>(brush);
}

GdiObject* find_brush(HGDIOBJ h) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(h);
    if (value >= 1 && value <= kSystemColors) h = system_color_brush(int(value - 1));
    return find_object(h, Kind::brush);
}

} // namespace emu::gdi
