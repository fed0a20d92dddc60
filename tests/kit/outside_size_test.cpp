// A skinned dialog sized from outside (a window manager's maximise or tiling, another
// program's SetWindowPos): the caption bar lies on the new edges and no old frame line
// is left inside. Built for both the emulation and Windows (run under Wine), so the
// reference is the real platform's own resize.
#include "emu/host.h"
#include "skin/CaptionBar.h"
#include "skin/SkinDialog.h"
#include "skin/SkinTemplate.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class COutsideDialog : public CSkinDialog {
public:
    COutsideDialog(BOOL bSizable, UINT nCaptionStyle)
        : CSkinDialog("Sized from outside", 3, bSizable, 0, nCaptionStyle, 0) {}
    using CSkinDialog::m_pCaptionBar;
};

struct Rc {
    int l, t, r, b;
};

std::string Str(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

::testing::AssertionResult SameRect(const RECT& actual, Rc e) {
    if (actual.left == e.l && actual.top == e.t && actual.right == e.r && actual.bottom == e.b)
        return ::testing::AssertionSuccess();
    RECT expected = {e.l, e.t, e.r, e.b};
    return ::testing::AssertionFailure() << "expected " << Str(expected) << ", got " << Str(actual);
}

// A child's window rectangle in the dialog's client coordinates.
RECT RectInDialog(HWND hChild, HWND hDialog) {
    RECT rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(NULL, hDialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The dialog's pixels as its own DC reads them (children included: a dialog does not
// clip them).
std::vector<COLORREF> Pixels(HWND hWnd, int w, int h) {
    std::vector<COLORREF> px;
    px.reserve(size_t(w) * h);
    HDC hdc = ::GetDC(hWnd);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            px.push_back(::GetPixel(hdc, x, y));
    ::ReleaseDC(hWnd, hdc);
    return px;
}

// The pixels equal those of a repaint of everything from scratch; names the first few
// that differ.
void ExpectSameAsFullRepaint(HWND hWnd) {
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    const int w = rc.right, h = rc.bottom;
    std::vector<COLORREF> before = Pixels(hWnd, w, h);
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    std::vector<COLORREF> fresh = Pixels(hWnd, w, h);
    int nBad = 0;
    for (size_t i = 0; i < fresh.size(); i++) {
        if (before[i] == fresh[i]) continue;
        if (nBad++ < 6)
            ADD_FAILURE() << "pixel (" << i % w << ", " << i / w << ") is 0x" << std::hex
                          << before[i] << ", a full repaint gives 0x" << fresh[i] << std::dec;
    }
    EXPECT_EQ(0, nBad) << "pixels left stale by the resize";
}

// Each case: the dialog moved and sized from outside to `window` (screen coordinates);
// where its bar and close button must then lie, in its client coordinates (the close
// button is the first cell on every edge).
struct OutsideSizeCase {
    const char* name;
    UINT nStyle;
    BOOL bSizable;
    Rc window, bar, close;
};

const UINT kTop = CBS_TOP | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX;
const UINT kBottom = (kTop & ~CBS_TOP) | CBS_BOTTOM;
const UINT kLeft = (kTop & ~CBS_TOP) | CBS_LEFT;
const UINT kRight = (kTop & ~CBS_TOP) | CBS_RIGHT;

// clang-format off
const OutsideSizeCase kCases[] = {
    {"top bar, grown",  kTop, TRUE, {40, 200, 460, 520}, {5, 5, 414, 23}, {397, 6, 413, 22}},
    {"top bar, shrunk", kTop, TRUE, {40, 200, 240, 320}, {5, 5, 194, 23}, {177, 6, 193, 22}},
    {"bottom bar, grown from the top-left", kBottom, TRUE, {10, 150, 430, 470},
     {5, 297, 414, 315}, {397, 298, 413, 314}},
    {"left bar, no frame", kLeft, FALSE, {40, 200, 460, 520}, {1, 1, 19, 319}, {2, 2, 18, 18}},
    {"right bar, grown", kRight, TRUE, {40, 200, 460, 520}, {397, 5, 415, 315}, {398, 6, 414, 22}},
    {"right bar, shrunk", kRight, TRUE, {40, 200, 240, 320}, {177, 5, 195, 115}, {178, 6, 194, 22}},
};
// clang-format on

TEST(OutsideSize, BarFollowsTheNewSizeAndNoStaleFrameStays) {
    for (const OutsideSizeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        test_support::StepDriver driver;
        emu::reset_window_system();
        COutsideDialog dlg(c.bSizable, c.nStyle);
        SKINDLGTEMPLATE record = SKINDLGTEMPLATE();
        record.dlg.style = WS_POPUP | WS_VISIBLE;
        record.dlg.x = 20;
        record.dlg.y = 100;
        record.dlg.cx = 150;
        record.dlg.cy = 100;
        dlg.InitModalIndirect(&record.dlg, NULL, NULL);

        HWND hDlg = NULL;
        driver.Then([&] {
            hDlg = dlg.GetSafeHwnd();
            const Rc& w = c.window;
            ::SetWindowPos(hDlg, NULL, w.l, w.t, w.r - w.l, w.b - w.t,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        });
        driver.Then([&] {
            RECT rc;
            ::GetWindowRect(hDlg, &rc);
            ASSERT_TRUE(SameRect(rc, c.window));
            ASSERT_TRUE(dlg.m_pCaptionBar != NULL);
            HWND hBar = dlg.m_pCaptionBar->GetSafeHwnd();
            EXPECT_TRUE(SameRect(RectInDialog(hBar, hDlg), c.bar)) << "caption bar";
            EXPECT_TRUE(SameRect(RectInDialog(::GetDlgItem(hBar, 1025), hDlg), c.close))
                << "close button";
            ExpectSameAsFullRepaint(hDlg);
        });
        driver.Then([&] { dlg.EndDialog(IDCANCEL); });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(0u, driver.StepsLeft());
    }
}

} // namespace
