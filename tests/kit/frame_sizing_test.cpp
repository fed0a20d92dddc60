// Frame sizing on the headless host: real pointer input dragging the painted frame of a
// skinned dialog, the pointer shapes, the lock, and what the screen shows afterwards.
#include "skin_dialog_harness.h"

#include "kit/frame_shape_expect.h"

namespace {

using H = SkinDialogHarness;

using kit_test::ShapeForDirection;

LPARAM ClientPoint(int x, int y) {
    return MAKELPARAM(x, y);
}

TEST(FrameSizing, PointerShapeIsThatOfThePressDirectionAtEveryPixel) {
    H harness;
    CProbeDialog dlg("Z", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200, {[&] {
                    HWND hWnd = dlg.GetSafeHwnd();
                    int nBad = 0;
                    for (int y = 0; y < 200; y++) {
                        for (int x = 0; x < 300; x++) {
                            ::SetCursor(NULL);
                            ::SendMessage(hWnd, WM_MOUSEMOVE, 0, ClientPoint(x, y));
                            int nShape = emu::current_cursor_id();
                            ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
                            int nDir = dlg.m_nSizeDir;
                            BYTE bSizing = dlg.m_bSizing;
                            ::SendMessage(hWnd, WM_LBUTTONUP, 0, ClientPoint(x, y));
                            bool bOk = nShape == ShapeForDirection(nDir) &&
                                       bSizing == (nDir != 0 ? 1 : 0) && dlg.m_bSizing == 0;
                            if (!bOk && nBad++ < 5)
                                ADD_FAILURE()
                                    << "at (" << x << ", " << y << "): shape " << nShape
                                    << ", direction " << nDir << ", sizing " << int(bSizing);
                        }
                    }
                    EXPECT_EQ(0, nBad);
                    EXPECT_EQ(nullptr, ::GetCapture()) << "each release gave the capture back";
                }});
}

struct DragCase {
    const char* name;
    POINT press;              // client point of the 300 x 200 dialog at (100, 100)
    std::vector<POINT> moves; // client points of the dialog as it stood at the press
    RECT expected;            // window rectangle after the release
};

// What a drag runs on: the bar's style, and what is done to the dialog before the press.
struct DragSetup {
    UINT nCaptionStyle = kTopAllButtons;
    std::function<void(CProbeDialog&)> prepare;
    // Compared with a fresh repaint after every move, not only after the release.
    bool bEveryStep = false;
};

void RunDrag(const DragSetup& setup, const DragCase& c, bool bCompareWithFreshPaint = true) {
    SCOPED_TRACE(c.name);
    H harness;
    CProbeDialog dlg("D", 2, TRUE, setup.nCaptionStyle);
    std::vector<H::Step> steps;
    if (setup.prepare) steps.push_back([&] { setup.prepare(dlg); });
    steps.push_back(H::MoveTo(100 + c.press.x, 100 + c.press.y));
    steps.push_back(H::Press());
    for (size_t i = 0; i < c.moves.size(); i++) {
        const POINT pt = c.moves[i];
        steps.push_back(H::MoveTo(100 + pt.x, 100 + pt.y));
        if (setup.bEveryStep)
            steps.push_back([&dlg, i] {
                const std::string what = "after move " + std::to_string(i);
                ExpectSameAsFreshPaint(dlg.GetSafeHwnd(), what.c_str());
            });
    }
    steps.push_back(H::Release());
    steps.push_back([&] {
        EXPECT_EQ(RectStr(c.expected), RectStr(WindowRectOf(dlg.GetSafeHwnd())));
        EXPECT_EQ(0, dlg.m_bSizing);
        if (bCompareWithFreshPaint) ExpectSameAsFreshPaint(dlg.GetSafeHwnd(), c.name);
    });
    harness.Run(dlg, 100, 100, 300, 200, steps);
}

void RunDrag(UINT nCaptionStyle, const DragCase& c, bool bCompareWithFreshPaint = true) {
    DragSetup setup;
    setup.nCaptionStyle = nCaptionStyle;
    RunDrag(setup, c, bCompareWithFreshPaint);
}

TEST(FrameSizing, DragsFromEveryEdgeAndCorner) {
    const DragCase cases[] = {
        {"top", {150, 3}, {{150, 13}}, {100, 110, 400, 300}},
        {"top outwards", {150, 3}, {{150, -20}}, {100, 77, 400, 300}},
        {"bottom", {150, 197}, {{150, 220}}, {100, 100, 400, 323}},
        {"left", {3, 100}, {{-7, 100}}, {90, 100, 400, 300}},
        {"right", {297, 100}, {{310, 100}}, {100, 100, 413, 300}},
        {"top-left", {2, 2}, {{12, 22}}, {110, 120, 400, 300}},
        {"top-right", {290, 4}, {{250, 14}}, {100, 110, 360, 300}},
        {"bottom-left", {4, 190}, {{-6, 170}}, {90, 100, 400, 280}},
        {"bottom-right", {298, 198}, {{330, 240}}, {100, 100, 432, 342}},
        {"interior", {150, 100}, {{10, 10}}, {100, 100, 400, 300}},
    };
    for (const DragCase& c : cases)
        RunDrag(kTopAllButtons, c);
}

TEST(FrameSizing, StripsLeaveNothingStaleForEveryCaptionEdge) {
    // Grow, then shrink past the start, in one drag of the bottom-right corner; then the
    // same with the top-left corner, which moves the window as well.
    const DragCase grows = {
        "bottom-right grow and shrink",
        {298, 198},
        {{330, 240}, {360, 260}, {250, 150}, {220, 120}},
        {100, 100, 322, 222},
    };
    const DragCase topLeft = {
        "top-left grow and shrink",
        {2, 2},
        {{-20, -30}, {40, 50}, {60, 20}},
        {158, 118, 400, 300},
    };
    for (UINT nEdge : {CBS_TOP, CBS_BOTTOM, CBS_LEFT, CBS_RIGHT}) {
        SCOPED_TRACE("caption edge " + std::to_string(nEdge));
        RunDrag(nEdge | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX |
                    CBS_TOPMOSTBOX,
                grows);
        RunDrag(nEdge | CBS_CLOSEBOX | CBS_PINBOX, topLeft);
    }
}

// Caption buttons painted in schemes other than the bar's, and a caption long enough to
// run under the buttons when the dialog narrows: the bar's repaint of what its buttons
// uncovered must not land on a button that has already repainted at its new place.
TEST(FrameSizing, SmallStepsLeaveButtonsAndCaptionExactOnEveryEdge) {
    const DragCase cases[] = {
        {"right edge out by a few pixels",
         {297, 100},
         {{300, 100}, {302, 100}, {307, 100}},
         {100, 100, 410, 300}},
        {"bottom edge out by a few pixels",
         {150, 197},
         {{150, 200}, {150, 202}, {150, 207}},
         {100, 100, 400, 310}},
        {"bottom-right in past the caption text, then out",
         {298, 198},
         {{200, 150}, {120, 120}, {90, 100}, {94, 103}, {99, 108}, {130, 120}},
         {100, 100, 232, 222}},
        {"top-left in past the caption text, then out",
         {2, 2},
         {{100, 60}, {180, 90}, {200, 100}, {196, 97}, {190, 92}, {170, 80}},
         {268, 178, 400, 300}},
    };
    const UINT ids[] = {ID_CAPTION_CLOSE, ID_CAPTION_MAXIMIZE, ID_CAPTION_MINIMIZE, ID_CAPTION_PIN,
                        ID_CAPTION_TOPMOST};
    DragSetup setup;
    setup.bEveryStep = true;
    setup.prepare = [&ids](CProbeDialog& dlg) {
        dlg.SetCaption("Caption is on top of the buttons");
        for (int i = 0; i < 5; i++)
            dlg.SetCaptionButtonScheme(ids[i], 3 + i);
    };
    for (UINT nEdge : {CBS_TOP, CBS_BOTTOM, CBS_LEFT, CBS_RIGHT}) {
        SCOPED_TRACE("caption edge " + std::to_string(nEdge));
        setup.nCaptionStyle =
            nEdge | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;
        for (const DragCase& c : cases)
            RunDrag(setup, c);
    }
}

TEST(FrameSizing, MinimumSizeDependsOnTheCaptionEdge) {
    const struct {
        UINT nStyle;
        DragCase drag;
    } cases[] = {
        {CBS_TOP, {"top down past, horizontal bar", {150, 3}, {{150, 190}}, {100, 272, 400, 300}}},
        {CBS_LEFT, {"top down past, vertical bar", {150, 3}, {{150, 190}}, {100, 200, 400, 300}}},
        {CBS_BOTTOM,
         {"bottom up past, horizontal bar", {150, 197}, {{150, 10}}, {100, 100, 400, 128}}},
        {CBS_RIGHT,
         {"bottom up past, vertical bar", {150, 197}, {{150, 10}}, {100, 100, 400, 200}}},
        {CBS_TOP, {"left in past, horizontal bar", {3, 100}, {{290, 100}}, {300, 100, 400, 300}}},
        {CBS_RIGHT, {"left in past, vertical bar", {3, 100}, {{290, 100}}, {372, 100, 400, 300}}},
        {CBS_BOTTOM,
         {"right in past, horizontal bar", {297, 100}, {{-50, 100}}, {100, 100, 200, 300}}},
        {CBS_LEFT, {"right in past, vertical bar", {297, 100}, {{-50, 100}}, {100, 100, 128, 300}}},
    };
    for (const auto& c : cases)
        RunDrag(c.nStyle | CBS_CLOSEBOX, c.drag);
}

// One mouse move that narrows a top bar by more than its button strip, or moves a bottom
// bar up by more than its height: the bar is moved without repaint (a child moved with
// MoveWindow(..., FALSE) neither keeps its pixels nor is invalidated, as Wine shows) and
// none of the dialog's strips reaches its last column, so the bar repaints that column
// itself when it gets shorter.
TEST(FrameSizing, BigSingleStepShrinkLeavesNoStaleBarColumn) {
    RunDrag(CBS_TOP | CBS_CLOSEBOX,
            {"left in past, horizontal bar", {3, 100}, {{290, 100}}, {300, 100, 400, 300}});
    RunDrag(CBS_BOTTOM | CBS_CLOSEBOX,
            {"bottom up by 30", {150, 197}, {{150, 167}}, {100, 100, 400, 270}});
}

TEST(FrameSizing, DoubleClickResumesTheDragOfTheFirstPress) {
    H harness;
    CProbeDialog dlg("2", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200,
                {H::MoveTo(250, 297), H::Press(), H::Release(),
                 [&] {
                     EXPECT_EQ(0, dlg.m_bSizing);
                     EXPECT_EQ(SIZE_BOTTOM, dlg.m_nSizeDir);
                 },
                 H::Press(), // within the double-click time: WM_LBUTTONDBLCLK
                 [&] {
                     EXPECT_EQ(1, dlg.m_bSizing);
                     EXPECT_EQ(dlg.GetSafeHwnd(), ::GetCapture());
                 },
                 H::MoveTo(250, 330), H::Release(),
                 [&] {
                     // The first press's grab: the bottom edge 3 pixels below the pointer.
                     EXPECT_EQ("(100, 100, 400, 333)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
                     EXPECT_EQ(nullptr, ::GetCapture());
                 }});
}

TEST(FrameSizing, DoubleClickAfterAnInteriorPressDragsNothing) {
    H harness;
    CProbeDialog dlg("2i", 3, TRUE, kTopAllButtons);
    harness.Run(
        dlg, 100, 100, 300, 200,
        {H::MoveTo(250, 200), H::Press(), H::Release(), H::Press(),
         [&] {
             EXPECT_EQ(1, dlg.m_bSizing);
             EXPECT_EQ(0, dlg.m_nSizeDir);
         },
         H::MoveTo(200, 150), H::MoveTo(380, 280),
         [&] { EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(dlg.GetSafeHwnd()))); },
         H::Release(), [&] { EXPECT_EQ(0, dlg.m_bSizing); }});
}

TEST(FrameSizing, PlainDialogTakesCaptureButNeverSizesOrSetsAShape) {
    H harness;
    CProbeDialog dlg("plain", 3, FALSE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200,
                {[] { ::SetCursor(NULL); }, H::MoveTo(398, 200),
                 [&] { EXPECT_EQ(0, emu::current_cursor_id()) << "no shape of its own"; },
                 H::Press(), [&] { EXPECT_EQ(dlg.GetSafeHwnd(), ::GetCapture()); }, H::Release(),
                 H::Press(), // double-click
                 [&] {
                     EXPECT_EQ(dlg.GetSafeHwnd(), ::GetCapture());
                     EXPECT_EQ(0, dlg.m_bSizing);
                 },
                 H::MoveTo(350, 297), H::Release(),
                 [&] {
                     EXPECT_EQ(nullptr, ::GetCapture());
                     EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
                     EXPECT_EQ(0, emu::current_cursor_id());
                 }});
}

TEST(FrameSizing, RefusedWhileMaximised) {
    H harness;
    CProbeDialog dlg("max", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200,
                {[&] { dlg.SetMaximized(TRUE); }, [] { ::SetCursor(NULL); }, H::MoveTo(500, 736),
                 [&] { EXPECT_EQ(0, emu::current_cursor_id()) << "no sizing shape"; }, H::Press(),
                 [&] {
                     EXPECT_EQ(SIZE_BOTTOM, dlg.m_nSizeDir) << "the press still records";
                     EXPECT_EQ(1, dlg.m_bSizing);
                 },
                 H::MoveTo(500, 600), H::Release(),
                 [&] {
                     EXPECT_EQ("(0, 0, 1024, 738)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
                     EXPECT_EQ(0, emu::current_cursor_id());
                 }});
}

TEST(FrameSizing, RefusedWhilePinned) {
    H harness;
    CProbeDialog dlg("pin", 3, TRUE, kTopAllButtons);
    // Pin button: fourth cell from the right of the top bar, (229, 6, 245, 22).
    harness.Run(
        dlg, 100, 100, 300, 200,
        {H::MoveTo(337, 114), H::Press(), H::Release(),
         [&] { ASSERT_TRUE(dlg.m_pCaptionBar->IsLocked()) << "pin did not lock the bar"; },
         [] { ::SetCursor(NULL); }, H::MoveTo(250, 297),
         [&] { EXPECT_EQ(0, emu::current_cursor_id()) << "no sizing shape"; }, H::Press(),
         H::MoveTo(250, 350), H::MoveTo(250, 360), H::Release(),
         [&] { EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(dlg.GetSafeHwnd()))); }});
}

POINT CursorPos() {
    POINT pt;
    ::GetCursorPos(&pt);
    return pt;
}

std::string PtStr(POINT pt) {
    return "(" + std::to_string(pt.x) + ", " + std::to_string(pt.y) + ")";
}

TEST(FrameSizing, PointerIsHeldInsideTheWorkArea) {
    H harness;
    harness.Host().set_work_area(RECT{200, 200, 800, 600});
    CProbeDialog dlg("work", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 300, 300, 300, 200,
                {// captured by an interior press, the pointer cannot leave
                 H::MoveTo(450, 400), H::Press(), H::MoveTo(100, 50),
                 [&] { EXPECT_EQ("(200, 200)", PtStr(CursorPos())); }, H::MoveTo(900, 700),
                 [&] { EXPECT_EQ("(800, 600)", PtStr(CursorPos())) << "R and B count as inside"; },
                 H::MoveTo(800, 400), [&] { EXPECT_EQ("(800, 400)", PtStr(CursorPos())); },
                 H::MoveTo(810, 650), [&] { EXPECT_EQ("(800, 600)", PtStr(CursorPos())); },
                 H::Release(),
                 // uncaptured, over the part of the dialog beyond the work area
                 [&] { dlg.MoveWindow(650, 300, 300, 200, TRUE); }, H::MoveTo(900, 400),
                 [&] { EXPECT_EQ("(800, 400)", PtStr(CursorPos())); },
                 // neither over the dialog nor captured: not held
                 H::MoveTo(100, 100), [&] { EXPECT_EQ("(100, 100)", PtStr(CursorPos())); }});
}

TEST(FrameSizing, PointerHeldOnTheRightColumnOrBottomRowIsNotWarpedAgain) {
    H harness;
    harness.Host().set_work_area(RECT{200, 200, 800, 600});
    CProbeDialog dlg("edge", 3, TRUE, kTopAllButtons);
    int nWarps = 0;
    // The dialog reaches past the work area's right and bottom edges.
    harness.Run(dlg, 650, 450, 300, 200,
                {H::MoveTo(900, 640),
                 [&] {
                     EXPECT_EQ("(800, 600)", PtStr(CursorPos()));
                     nWarps = harness.Host().Warps();
                     EXPECT_LT(0, nWarps) << "pulled back by a warp";
                 },
                 // Already on column R or row B: left there, and not warped onto itself
                 // (each warp queues one more mouse move under Wine).
                 H::MoveTo(800, 520), H::MoveTo(700, 600),
                 [&] {
                     EXPECT_EQ("(700, 600)", PtStr(CursorPos()));
                     EXPECT_EQ(nWarps, harness.Host().Warps());
                 }});
}

} // namespace
