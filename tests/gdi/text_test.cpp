// Text: font metrics as requested, the cell's top-left at the given point, solid
// (monochrome) glyphs in the text colour.
#include "gdi_canvas.h"

#include <cstring>

using namespace gdi_test;

namespace {

HFONT kit_font(const char* face) {
    return CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, face);
}

struct FontCase {
    const char* name;
    int height, width, weight;
    const char* face;
    int cell_height, average_width;
};

// Height > 0 is the cell height, < 0 the em height (the cell is then taller).
TEST(Fonts, MetricsFollowTheRequest) {
    const FontCase cases[] = {
        {"kit caption font", 14, 8, FW_BOLD, "MS Sans Serif", 14, 8},
        {"kit glyph font", 14, 8, FW_BOLD, "Fixedsys", 14, 8},
        {"wide", 20, 12, FW_NORMAL, "MS Sans Serif", 20, 12},
    };
    Canvas canvas(4, 4);
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        HFONT font = CreateFontA(c.height, c.width, 0, 0, c.weight, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                 PROOF_QUALITY, FF_SWISS, c.face);
        HGDIOBJ old = SelectObject(canvas.dc, font);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.cell_height);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_GT(tm.tmDescent, 0);
        EXPECT_EQ(tm.tmAveCharWidth, c.average_width);
        // The stretched face really is about that wide: 26 letters measure 26 averages.
        SIZE size{};
        const char* letters = "abcdefghijklmnopqrstuvwxyz";
        ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc, letters, 26, &size));
        EXPECT_NEAR(double(size.cx) / 26, c.average_width, c.average_width * 0.25);
        EXPECT_EQ(size.cy, c.cell_height);
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }

    HFONT em = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    SelectObject(canvas.dc, em);
    TEXTMETRICA tm{};
    GetTextMetricsA(canvas.dc, &tm);
    EXPECT_GT(tm.tmHeight, 14);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 14);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(em);
}

// Dialog base units are the system font's: the rounded average of its 52 letters and its
// cell height.
TEST(Fonts, SystemFontGivesTheDialogBaseUnits) {
    Canvas canvas(4, 4);
    TEXTMETRICA tm{};
    SIZE letters{};
    ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
    ASSERT_TRUE(GetTextExtentPoint32A(
        canvas.dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters));
    const LONG units = GetDialogBaseUnits();
    EXPECT_EQ((letters.cx / 26 + 1) / 2, LOWORD(units));
    EXPECT_EQ(tm.tmHeight, HIWORD(units));
}

// A face that is not installed gives way to one of the pitch and family asked for.
TEST(Fonts, FixedPitchRequestGetsAFixedPitchFace) {
    Canvas canvas(4, 4);
    HFONT fixed = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                              FIXED_PITCH | FF_MODERN, "Fixedsys");
    HFONT sans = kit_font("MS Sans Serif");
    SIZE narrow{}, wide{};
    char fixed_face[64] = {}, sans_face[64] = {};

    SelectObject(canvas.dc, fixed);
    GetTextExtentPoint32A(canvas.dc, "iiii", 4, &narrow);
    GetTextExtentPoint32A(canvas.dc, "WWWW", 4, &wide);
    EXPECT_EQ(narrow.cx, wide.cx);
    EXPECT_GT(GetTextFaceA(canvas.dc, sizeof fixed_face, fixed_face), 1);

    SelectObject(canvas.dc, sans);
    GetTextExtentPoint32A(canvas.dc, "iiii", 4, &narrow);
    GetTextExtentPoint32A(canvas.dc, "WWWW", 4, &wide);
    EXPECT_LT(narrow.cx, wide.cx);
    GetTextFaceA(canvas.dc, sizeof sans_face, sans_face);
    EXPECT_STRNE(fixed_face, sans_face);

    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(fixed);
    DeleteObject(sans);
}

// A transparent TextOut in a never-antialiased font writes nothing but its colour. (The
// kit's PROOF_QUALITY leaves smoothing to the system setting: Wine smooths it, the
// emulation, like Windows with font smoothing off, does not.)
TEST(Text, TransparentTextIsDrawnOnlyInTheTextColour) {
    for (const char* face : {"MS Sans Serif", "Fixedsys"}) {
        SCOPED_TRACE(face);
        Canvas canvas(120, 24);
        HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                 NONANTIALIASED_QUALITY, FF_SWISS, face);
        HGDIOBJ old = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        SetBkColor(canvas.dc, RGB(0, 0, 255)); // must not show
        SetTextColor(canvas.dc, RGB(255, 0, 0));
        ASSERT_TRUE(TextOutA(canvas.dc, 3, 4, "Agz@X^J", 7));
        int ink = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const uint32_t p = canvas.at(x, y);
                if (p == kWhite) continue;
                ++ink;
                ASSERT_EQ(p, kRed) << "pixel (" << x << ", " << y << ") expected " << hex(kRed)
                                   << ", actual " << hex(p);
            }
        EXPECT_GT(ink, 50);
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }
}

// The point is the cell's top-left corner: an OPAQUE TextOut fills exactly the cell
// (extent by tmHeight) with the background colour, the glyphs lie inside it, and a
// capital's lowest row sits just above the baseline, y + tmAscent.
TEST(Text, CellTopLeftIsTheGivenPoint) {
    Canvas canvas(80, 30);
    HFONT font = kit_font("MS Sans Serif");
    SelectObject(canvas.dc, font);
    SetBkColor(canvas.dc, RGB(0, 0, 255));
    const int x = 5, y = 7;
    ASSERT_TRUE(TextOutA(canvas.dc, x, y, "HEH", 3));
    TEXTMETRICA tm{};
    SIZE size{};
    GetTextMetricsA(canvas.dc, &tm);
    GetTextExtentPoint32A(canvas.dc, "HEH", 3, &size);
    RECT cell = ink_box(canvas);
    EXPECT_EQ(cell.left, x);
    EXPECT_EQ(cell.top, y);
    EXPECT_EQ(cell.right, x + size.cx);
    EXPECT_EQ(cell.bottom, y + tm.tmHeight);

    // Only the glyphs, to find their baseline.
    canvas.clear();
    SetBkMode(canvas.dc, TRANSPARENT);
    TextOutA(canvas.dc, x, y, "HEH", 3);
    RECT glyphs = ink_box(canvas);
    EXPECT_EQ(glyphs.bottom, y + tm.tmAscent);
    EXPECT_GE(glyphs.top, y);
    EXPECT_GE(glyphs.left, x);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(Text, ClippedToTheRectangleWithEtoClipped) {
    Canvas canvas(60, 20);
    HFONT font = kit_font("MS Sans Serif");
    SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT clip{4, 2, 12, 9};
    ASSERT_TRUE(ExtTextOutA(canvas.dc, 0, 0, ETO_CLIPPED, &clip, "WWWWW", 5, nullptr));
    RECT ink = ink_box(canvas);
    EXPECT_GE(ink.left, clip.left);
    EXPECT_GE(ink.top, clip.top);
    EXPECT_LE(ink.right, clip.right);
    EXPECT_LE(ink.bottom, clip.bottom);
    EXPECT_LT(ink.left, ink.right); // something was drawn
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(Text, BoldHasMoreInkThanNormal) {
    auto ink_of = [](int weight) {
        Canvas canvas(100, 20);
        HFONT font = CreateFontA(14, 8, 0, 0, weight, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, FF_SWISS,
                                 "MS Sans Serif");
        SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        TextOutA(canvas.dc, 0, 0, "Bold text", 9);
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                n += canvas.at(x, y) != kWhite;
        return n;
    };
    EXPECT_GT(ink_of(FW_BOLD), ink_of(FW_NORMAL) * 11 / 10);
}

TEST(Text, FaceNameCopiesAndMeasures) {
    Canvas canvas(4, 4);
    const int needed = GetTextFaceA(canvas.dc, 0, nullptr);
    ASSERT_GT(needed, 1);
    std::vector<char> name(size_t(needed), 'x');
    EXPECT_EQ(GetTextFaceA(canvas.dc, needed, name.data()), needed - 1); // as Wine
    EXPECT_EQ(std::strlen(name.data()), size_t(needed - 1));
    char small[3] = {'x', 'x', 'x'};
    EXPECT_EQ(GetTextFaceA(canvas.dc, 3, small), 2);
    EXPECT_EQ(small[2], '\0');
}

} // namespace
