// Pens, brushes, fonts and DCs: defaults, selection, deletion and handle checks. What
// Windows does was seen under Wine (tests/probes/gdi_basics_probe.cpp).
#include "gdi_canvas.h"

using namespace gdi_test;
using emu::gdi::live_dcs;
using emu::gdi::live_gdi_objects;

namespace {

TEST(Dc, StartsWithWindowsDefaults) {
    Canvas canvas(2, 2);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(canvas.dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(canvas.dc), OPAQUE);
    POINT p{9, 9};
    EXPECT_TRUE(GetCurrentPositionEx(canvas.dc, &p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(GetObjectType(canvas.dc), DWORD(OBJ_DC));
    // Setters return the previous value; an unknown mode is refused.
    EXPECT_EQ(SetBkMode(canvas.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(canvas.dc, 5), 0);
    EXPECT_EQ(GetBkMode(canvas.dc), TRANSPARENT);
    EXPECT_EQ(SetTextColor(canvas.dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(canvas.dc, RGB(4, 5, 6)), RGB(255, 255, 255));
}

TEST(Objects, SelectReturnsThePreviousOfItsKind) {
    Canvas canvas(2, 2);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                             FF_SWISS, "MS Sans Serif");
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    EXPECT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
    EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
    EXPECT_EQ(SelectObject(canvas.dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(canvas.dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(canvas.dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(WHITE_PEN)), pen);
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(SelectObject(canvas.dc, GetStockObject(DEFAULT_GUI_FONT)), font);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
}

// The kit's paint: create, select, draw, select the old one back, delete. Nothing stays.
TEST(Objects, CountsReturnToZeroAfterAPaint) {
    const size_t objects = live_gdi_objects(), dcs = live_dcs();
    {
        Canvas canvas(20, 10);
        EXPECT_EQ(live_dcs(), dcs + 1);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                                 FF_SWISS, "Fixedsys");
        EXPECT_EQ(live_gdi_objects(), objects + 3);
        HGDIOBJ old_pen = SelectObject(canvas.dc, pen);
        HGDIOBJ old_font = SelectObject(canvas.dc, font);
        RECT r{0, 0, 5, 5};
        FrameRect(canvas.dc, &r, brush);
        TextOutA(canvas.dc, 0, 0, "X", 1);
        SelectObject(canvas.dc, old_font);
        SelectObject(canvas.dc, old_pen);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_TRUE(DeleteObject(font));
        GetStockObject(GRAY_BRUSH); // stock objects are never counted
        EXPECT_EQ(live_gdi_objects(), objects);
    }
    EXPECT_EQ(live_dcs(), dcs);
}

// Wine: DeleteObject of a selected object succeeds, the handle stays valid while it is
// selected and dies when it is selected out.
TEST(Objects, DeletingASelectedObjectWaitsForItsRelease) {
    const size_t objects = live_gdi_objects();
    Canvas canvas(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen);
    EXPECT_EQ(live_gdi_objects(), objects + 1);
    SelectObject(canvas.dc, old);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(live_gdi_objects(), objects);
}

TEST(Objects, SaveDcKeepsSelectedObjectsAlive) {
    const size_t objects = live_gdi_objects();
    Canvas canvas(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(canvas.dc, brush);
    SaveDC(canvas.dc);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(DeleteObject(brush)); // still held by the saved state
    EXPECT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
    EXPECT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BRUSH), brush);
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(live_gdi_objects(), objects);
}

TEST(Objects, EndingADcLeavesItsObjects) {
    const size_t objects = live_gdi_objects();
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    {
        Canvas canvas(4, 4);
        SelectObject(canvas.dc, brush);
    }
    EXPECT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(live_gdi_objects(), objects);
}

TEST(Objects, StockObjectsAreNeverDeleted) {
    const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH,        GRAY_BRUSH,        DKGRAY_BRUSH,
                         BLACK_BRUSH, NULL_BRUSH,          WHITE_PEN,         BLACK_PEN,
                         NULL_PEN,    OEM_FIXED_FONT,      ANSI_FIXED_FONT,   ANSI_VAR_FONT,
                         SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
    const size_t objects = live_gdi_objects();
    for (int i : stock) {
        HGDIOBJ h = GetStockObject(i);
        ASSERT_NE(h, nullptr) << "stock object " << i;
        EXPECT_EQ(GetStockObject(i), h);
        EXPECT_TRUE(DeleteObject(h)) << "stock object " << i;
        EXPECT_NE(GetObjectType(h), 0u) << "stock object " << i;
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(live_gdi_objects(), objects);
}

// A bogus, deleted or wrong-kind handle fails the call and never crashes.
TEST(Objects, InvalidHandlesFail) {
    Canvas canvas(4, 4);
    HBRUSH deleted = CreateSolidBrush(0);
    DeleteObject(deleted);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const auto bogus = reinterpret_cast<HGDIOBJ>(uintptr_t(0x12345));
    const auto bogus_dc = reinterpret_cast<HDC>(uintptr_t(0x999));
    RECT r{0, 0, 2, 2};

    EXPECT_FALSE(DeleteObject(bogus));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(SelectObject(canvas.dc, bogus), nullptr);
    EXPECT_EQ(SelectObject(canvas.dc, deleted), nullptr);
    EXPECT_EQ(SelectObject(bogus_dc, pen), nullptr);
    EXPECT_EQ(GetObjectType(bogus), 0u);
    EXPECT_EQ(FillRect(canvas.dc, &r, deleted), 0);
    EXPECT_EQ(FrameRect(canvas.dc, &r, reinterpret_cast<HBRUSH>(pen)), 0);
    EXPECT_EQ(FillRect(bogus_dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_FALSE(LineTo(bogus_dc, 1, 1));
    EXPECT_FALSE(MoveToEx(bogus_dc, 1, 1, nullptr));
    EXPECT_FALSE(TextOutA(bogus_dc, 0, 0, "x", 1));
    EXPECT_FALSE(Rectangle(bogus_dc, 0, 0, 2, 2));
    EXPECT_EQ(GetPixel(bogus_dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetTextColor(bogus_dc, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bogus_dc, TRANSPARENT), 0);
    EXPECT_EQ(SaveDC(bogus_dc), 0);
    EXPECT_EQ(CreatePen(42, 1, 0), nullptr);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    EXPECT_TRUE(matches_picture(canvas.surface, {"....", "....", "....", "...."}));

    HDC ended = emu::gdi::create_surface_dc(&canvas.surface, POINT{0, 0}, emu::Region(r));
    emu::gdi::destroy_surface_dc(ended);
    EXPECT_FALSE(LineTo(ended, 1, 1));
    EXPECT_EQ(GetObjectType(ended), 0u);
    emu::gdi::destroy_surface_dc(ended); // twice is harmless
    DeleteObject(pen);
}

} // namespace
