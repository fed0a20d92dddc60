// One-pixel frame-drag steps: each leaves exactly the pixels a full repaint would, and the
// window system carries along no pixels but those of caption buttons that moved (all of
// them where the bar itself stays and its buttons move within it).
#include "skin_dialog_harness.h"

#include "emu/gdi_internal.h"

namespace {

using H = SkinDialogHarness;

const UINT kAllButtons =
    CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;

// The caption buttons' rectangles in the dialog's client coordinates.
std::vector<RECT> ButtonRects(HWND hDlg) {
    std::vector<RECT> rects;
    HWND hBar = ::GetDlgItem(hDlg, 1);
    for (HWND h = ::GetWindow(hBar, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        RECT rc;
        ::GetWindowRect(h, &rc);
        ::MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        rects.push_back(rc);
    }
    return rects;
}

uint64_t MovedArea(const std::vector<RECT>& before, const std::vector<RECT>& after) {
    uint64_t area = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); i++)
        if (before[i].left != after[i].left || before[i].top != after[i].top)
            area += uint64_t(after[i].right - after[i].left) * (after[i].bottom - after[i].top);
    return area;
}

TEST(ResizeStepWrites, EachStepMatchesAFreshPaintAndCarriesOnlyMovedButtons) {
    const struct {
        const char* name;
        UINT nStyle;
        POINT press; // client point of the 300 x 200 dialog at (100, 100)
        POINT step;
        bool bCarried; // the bar stays, its buttons move within it and keep their pixels
    } cases[] = {
        {"right edge, top bar", CBS_TOP | kAllButtons, {297, 100}, {1, 0}, true},
        {"left edge, top bar", CBS_TOP | kAllButtons, {2, 100}, {-1, 0}, true},
        {"bottom edge, bottom bar", CBS_BOTTOM | kAllButtons, {150, 197}, {0, 1}, false},
        {"top edge, right bar", CBS_RIGHT | kAllButtons, {150, 2}, {0, -1}, false},
        {"right edge inwards, left bar", CBS_LEFT | kAllButtons, {297, 100}, {-2, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        H harness;
        CProbeDialog dlg("W", 2, TRUE, c.nStyle);
        POINT pt = {100 + c.press.x, 100 + c.press.y};
        std::vector<RECT> buttonsBefore;
        emu::gdi::PixelWrites writesBefore;
        uint64_t nMovedSteps = 0;
        std::vector<H::Step> steps = {H::MoveTo(pt.x, pt.y), H::Press()};
        for (int i = 0; i < 4; i++) {
            steps.push_back([&] {
                buttonsBefore = ButtonRects(dlg.GetSafeHwnd());
                writesBefore = emu::gdi::pixel_writes();
                pt.x += c.step.x, pt.y += c.step.y;
                emu::inject_mouse_move(pt);
            });
            steps.push_back([&] {
                const uint64_t carried = emu::gdi::pixel_writes().carried - writesBefore.carried;
                const uint64_t moved = MovedArea(buttonsBefore, ButtonRects(dlg.GetSafeHwnd()));
                if (c.bCarried) {
                    EXPECT_EQ(moved, carried);
                } else {
                    EXPECT_LE(carried, moved);
                }
                if (carried != 0) nMovedSteps++;
                ExpectSameAsFreshPaint(dlg.GetSafeHwnd(), c.name);
            });
        }
        steps.push_back([&] {
            EXPECT_EQ(5u, ButtonRects(dlg.GetSafeHwnd()).size());
            if (c.bCarried) {
                EXPECT_EQ(4u, nMovedSteps) << "steps that carried the buttons";
            }
        });
        steps.push_back(H::Release());
        harness.Run(dlg, 100, 100, 300, 200, steps);
    }
}

} // namespace
