// Dialog units. A DS_SETFONT template's units come from its font as Windows documents
// them: the font made at 96 DPI (height -MulDiv(points, 96, 72)), the width the rounded
// average of the 52 letters, the height tmHeight (observed under Wine to give exactly the
// units its dialogs use).
#include "emu/user/dialog_units.h"
#include "emu/user/user_state.h"

namespace emu::user {
namespace {
SIZE g_system_units = kDefaultSystemDialogUnits;
} // namespace

SIZE system_dialog_units() {
    return g_system_units;
}

SIZE dialog_units_of_font(WORD points, const std::string& face) {
    HFONT font = CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
    if (!font) return system_dialog_units();
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    TEXTMETRICA tm{};
    const bool measured = GetTextExtentPoint32A(dc, letters, 52, &extent) &&
                          GetTextMetricsA(dc, &tm) && extent.cx > 0 && tm.tmHeight > 0;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    if (!measured) return system_dialog_units();
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

RECT dialog_to_pixels(SIZE units, RECT r) {
    return RECT{MulDiv(r.left, units.cx, 4), MulDiv(r.top, units.cy, 8),
                MulDiv(r.right, units.cx, 4), MulDiv(r.bottom, units.cy, 8)};
}

} // namespace emu::user

namespace emu {

bool set_system_dialog_units(SIZE units) {
    if (units.cx <= 0 || units.cy <= 0) return false;
    user::g_system_units = units;
    return true;
}

} // namespace emu

using namespace emu::user;

LONG GetDialogBaseUnits(void) {
    return MAKELONG(system_dialog_units().cx, system_dialog_units().cy);
}

BOOL MapDialogRect(HWND hwnd, LPRECT r) {
    if (!r || (hwnd && !find(hwnd))) return FALSE;
    const Window* w = hwnd ? find(hwnd) : nullptr;
    *r = dialog_to_pixels(w && w->dialog ? w->dialog->units : system_dialog_units(), *r);
    return TRUE;
}
