// Pens, brushes, fonts and DCs: defaults, selection, deletion and handle checks. What
// Windows does was seen under Wine (tests/probes/gdi_basics_probe.cpp).
#include "gdi_canvas.h"

using namespace gdi_test;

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
#ifdef _WIN32
    EXPECT_EQ(GetObjectType(canvas.dc), DWORD(OBJ_MEMDC)); // the canvas is a memory DC there
#else
    EXPECT_EQ(GetObjectType(canvas.dc), DWORD(OBJ_DC)); // and a window's DC here
#endif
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
    const DWORD before = gdi_objects();
    {
        Canvas canvas(20, 10);
        const DWORD objects = gdi_objects();
        if (gdi_objects_counted()) {
            EXPECT_GT(objects, before); // the DC (and on Windows its bitmap)
        }
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                                 FF_SWISS, "Fixedsys");
        if (gdi_objects_counted()) {
            EXPECT_EQ(gdi_objects(), objects + 3);
        }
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
        if (gdi_objects_counted()) {
            EXPECT_EQ(gdi_objects(), objects);
        }
    }
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), before);
    }
}

// Wine: DeleteObject of a selected object succeeds, the handle stays valid while it is
// selected and dies when it is selected out.
TEST(Objects, DeletingASelectedObjectWaitsForItsRelease) {
    Canvas canvas(4, 4);
    const DWORD objects = gdi_objects();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen);
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects + 1);
    }
    SelectObject(canvas.dc, old);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects);
    }
}

// Wine: a saved state holds no reference. A brush selected out and deleted goes at once
// and RestoreDC, finding it gone, keeps the current brush.
TEST(Objects, SavedStatesHoldNoReference) {
    Canvas canvas(4, 4);
    const DWORD objects = gdi_objects();
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SelectObject(canvas.dc, brush);
    SelectObject(canvas.dc, pen);
    SaveDC(canvas.dc);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    SelectObject(canvas.dc, GetStockObject(WHITE_PEN));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), 0u);
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects + 1);
    }
    EXPECT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen); // still alive: restored
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects);
    }
}

TEST(Objects, EndingADcLeavesItsObjects) {
    const DWORD objects = gdi_objects();
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    {
        Canvas canvas(4, 4);
        SelectObject(canvas.dc, brush);
    }
    EXPECT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects);
    }
}

TEST(Objects, StockObjectsAreNeverDeleted) {
    const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH,        GRAY_BRUSH,        DKGRAY_BRUSH,
                         BLACK_BRUSH, NULL_BRUSH,          WHITE_PEN,         BLACK_PEN,
                         NULL_PEN,    OEM_FIXED_FONT,      ANSI_FIXED_FONT,   ANSI_VAR_FONT,
                         SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
    const DWORD objects = gdi_objects();
    for (int i : stock) {
        HGDIOBJ h = GetStockObject(i);
        ASSERT_NE(h, nullptr) << "stock object " << i;
        EXPECT_EQ(GetStockObject(i), h);
        EXPECT_TRUE(DeleteObject(h)) << "stock object " << i;
        EXPECT_NE(GetObjectType(h), 0u) << "stock object " << i;
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    if (gdi_objects_counted()) {
        EXPECT_EQ(gdi_objects(), objects);
    }
}

// A deleted brush, a live pen and handles that name nothing.
struct BadHandles : ::testing::Test {
    Canvas canvas{4, 4};
    HBRUSH deleted = CreateSolidBrush(0);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HGDIOBJ bogus = reinterpret_cast<HGDIOBJ>(uintptr_t(0x12345));
    HDC bogus_dc = reinterpret_cast<HDC>(uintptr_t(0x999));
    BadHandles() { DeleteObject(deleted); }
    ~BadHandles() override { DeleteObject(pen); }
};

// A bogus, deleted or wrong-kind handle fails the call and never crashes.
TEST_F(BadHandles, FailTheCall) {
    EXPECT_FALSE(DeleteObject(bogus));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(SelectObject(canvas.dc, bogus), nullptr);
    EXPECT_EQ(SelectObject(canvas.dc, deleted), nullptr);
    EXPECT_EQ(SelectObject(bogus_dc, pen), nullptr);
    EXPECT_EQ(GetObjectType(bogus), 0u);
    EXPECT_FALSE(LineTo(bogus_dc, 1, 1));
    EXPECT_FALSE(MoveToEx(bogus_dc, 1, 1, nullptr));
    EXPECT_FALSE(TextOutA(bogus_dc, 0, 0, "x", 1));
    EXPECT_FALSE(Rectangle(bogus_dc, 0, 0, 2, 2));
    EXPECT_EQ(GetPixel(bogus_dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetTextColor(bogus_dc, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bogus_dc, TRANSPARENT), 0);
    EXPECT_EQ(SaveDC(bogus_dc), 0);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    EXPECT_TRUE(matches_picture(canvas, {"....", "....", "....", "...."}));

    HDC ended = nullptr;
    {
        Canvas gone(2, 2);
        ended = gone.dc;
    }
    EXPECT_FALSE(LineTo(ended, 1, 1));
    EXPECT_EQ(GetObjectType(ended), 0u);
}

// FillRect and FrameRect report failure (zero) when there is no brush or no DC to draw
// with. Wine answers 1 whatever the handles, so this is left out under Wine.
TEST_F(BadHandles, RectFillsFailWithoutBrushOrDc) {
    RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(canvas.dc, &r, deleted), 0);
    EXPECT_EQ(FrameRect(canvas.dc, &r, reinterpret_cast<HBRUSH>(pen)), 0);
    EXPECT_EQ(FillRect(bogus_dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(FillRect(nullptr, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_TRUE(matches_picture(canvas, {"....", "....", "....", "...."}));
}

} // namespace
