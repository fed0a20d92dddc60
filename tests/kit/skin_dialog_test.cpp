// CSkinDialog on the headless host: construction, the painted border and sizing frame,
// recolouring, caption text, maximise and restore, colour requests and clean-up.
#include "skin_dialog_harness.h"

#include <climits>

namespace {

// Runs of pixels, inclusive, in paint order: 'L' light, 'S' shadow, 'D' darkShadow.
struct Run {
    char cPen;
    int x0, y0, x1, y1;
};

// A 300 x 200 dialog, written out pixel run by pixel run.
const Run kBorder300x200[] = {
    {'L', 0, 1, 0, 199},
    {'L', 0, 0, 298, 0},
    {'S', 299, 0, 299, 198},
    {'S', 1, 199, 299, 199},
};
const Run kSizingFrame300x200[] = {
    // sunken inner frame
    {'S', 5, 6, 5, 194},
    {'S', 5, 5, 293, 5},
    {'L', 294, 5, 294, 193},
    {'L', 6, 194, 294, 194},
    // notches, light lines then darkShadow ones; some cross the outer border or the
    // inner frame and win there
    {'L', 20, 1, 20, 4},
    {'L', 1, 20, 4, 20},
    {'L', 20, 195, 20, 199},
    {'L', 1, 180, 4, 180},
    {'L', 280, 1, 280, 4},
    {'L', 295, 20, 299, 20},
    {'L', 294, 180, 298, 180},
    {'L', 280, 194, 280, 198},
    {'D', 19, 1, 19, 4},
    {'D', 1, 19, 4, 19},
    {'D', 19, 195, 19, 199},
    {'D', 1, 179, 4, 179},
    {'D', 279, 1, 279, 4},
    {'D', 295, 19, 299, 19},
    {'D', 294, 179, 298, 179},
    {'D', 279, 194, 279, 198},
};

std::vector<uint32_t> Expected300x200(int nScheme, bool bSizable) {
    const SKINSCHEME& s = SkinGetScheme(nScheme);
    std::vector<uint32_t> img(300 * 200, Px(s.face));
    auto paint = [&](const Run& r) {
        uint32_t c = Px(r.cPen == 'L' ? s.light : r.cPen == 'S' ? s.shadow : s.darkShadow);
        for (int y = r.y0; y <= r.y1; y++)
            for (int x = r.x0; x <= r.x1; x++)
                img[size_t(y) * 300 + x] = c;
    };
    for (const Run& r : kBorder300x200)
        paint(r);
    if (bSizable)
        for (const Run& r : kSizingFrame300x200)
            paint(r);
    return img;
}

// The caption bar's rectangle in the dialog's client coordinates (left out of frame checks).
RECT BarRect(CProbeDialog& dlg) {
    RECT rc = {0, 0, 0, 0};
    if (dlg.m_pCaptionBar == NULL || !::IsWindow(dlg.m_pCaptionBar->GetSafeHwnd())) return rc;
    rc = WindowRectOf(dlg.m_pCaptionBar->GetSafeHwnd());
    ::MapWindowPoints(NULL, dlg.GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

uint32_t PixelAt(CWnd& wnd, int x, int y) {
    return emu::window_surface(wnd.GetSafeHwnd())->at(x, y);
}

TEST(SkinDialog, ConstructionReducesTheSchemeAndKeepsTheFlagsLowByte) {
    const struct {
        int nScheme;
        BOOL bSizable;
        int nExpectedScheme;
        BYTE bExpectedSizable;
    } cases[] = {
        {3, TRUE, 3, 1},       {9, FALSE, 3, 0},     {-1, TRUE, 5, 1},
        {INT_MIN, TRUE, 4, 1}, {0x100, 0x100, 4, 0}, {7, 0x101, 1, 1},
    };
    for (const auto& c : cases) {
        CProbeDialog dlg("Constructed", c.nScheme, c.bSizable, CBS_LEFT | CBS_PINBOX);
        EXPECT_EQ(c.nExpectedScheme, dlg.m_nScheme) << "scheme " << c.nScheme;
        EXPECT_EQ(c.bExpectedSizable, dlg.IsSizable()) << "sizable " << c.bSizable;
        EXPECT_EQ(0, dlg.m_bSizing);
        EXPECT_EQ(0, dlg.IsMaximized());
        EXPECT_TRUE(CRect(dlg.m_rcRestore).IsRectEmpty());
        EXPECT_EQ("Constructed", dlg.GetCaption());
        ASSERT_NE(nullptr, dlg.m_pCaptionBar);
        EXPECT_EQ(UINT(CBS_LEFT | CBS_PINBOX), dlg.m_pCaptionBar->GetStyle());
        EXPECT_EQ(nullptr, dlg.m_pCaptionBar->GetSafeHwnd()) << "no bar window before the run";
    }
}

TEST(SkinDialog, PaintsTheBorderAndOnlyWhenSizableTheInnerFrameAndNotches) {
    const struct {
        const char* name;
        int nScheme;
        BOOL bSizable;
        const char* bar;
    } cases[] = {
        {"sizable dialog", 3, TRUE, "(5, 5, 294, 23)"},
        {"plain dialog", 1, FALSE, "(1, 1, 299, 19)"},
    };
    for (const auto& c : cases) {
        SkinDialogHarness harness;
        CProbeDialog dlg(c.name, c.nScheme, c.bSizable, kTopAllButtons);
        harness.Run(dlg, 100, 100, 300, 200, {[&] {
                        EXPECT_EQ(c.bar, RectStr(BarRect(dlg)));
                        ExpectPixels(dlg.GetSafeHwnd(), Expected300x200(c.nScheme, c.bSizable), 300,
                                     200, BarRect(dlg), c.name);
                    }});
    }
}

TEST(SkinDialog, SetSchemeRecoloursDialogAndBarModuloSix) {
    SkinDialogHarness harness;
    CProbeDialog dlg("R", 0, TRUE, kTopAllButtons);
    std::vector<SkinDialogHarness::Step> steps;
    const struct {
        int nScheme, nExpected;
    } cases[] = {{9, 3}, {3, 3}, {-1, 5}, {-6, 0}, {-7, 5}, {INT_MIN, 4}, {12, 0}, {8, 2}};
    for (const auto& c : cases) {
        steps.push_back([&dlg, c] { dlg.SetScheme(c.nScheme); });
        steps.push_back([&dlg, c] {
            SCOPED_TRACE("SetScheme(" + std::to_string(c.nScheme) + ")");
            EXPECT_EQ(c.nExpected, dlg.m_nScheme);
            ExpectPixels(dlg.GetSafeHwnd(), Expected300x200(c.nExpected, true), 300, 200,
                         BarRect(dlg), "recoloured dialog");
            // The bar's fill, right of the one-letter caption and left of the buttons.
            EXPECT_EQ(ColourStr(Px(SkinGetScheme(c.nExpected).darkShadow)),
                      ColourStr(PixelAt(dlg, 155, 17)));
        });
    }
    harness.Run(dlg, 100, 100, 300, 200, steps);
}

TEST(SkinDialog, SetCaptionSchemeRecoloursOnlyTheBar) {
    SkinDialogHarness harness;
    CProbeDialog dlg("C", 3, TRUE, kTopAllButtons);
    std::vector<SkinDialogHarness::Step> steps;
    for (int nScheme : {8, -1}) {
        steps.push_back([&dlg, nScheme] { dlg.SetCaptionScheme(nScheme); });
        steps.push_back([&dlg, nScheme] {
            EXPECT_EQ(3, dlg.m_nScheme);
            ExpectPixels(dlg.GetSafeHwnd(), Expected300x200(3, true), 300, 200, BarRect(dlg),
                         "dialog keeps its colours");
            EXPECT_EQ(ColourStr(Px(SkinGetScheme(SkinReduceScheme(nScheme)).darkShadow)),
                      ColourStr(PixelAt(dlg, 155, 17)))
                << "bar fill after SetCaptionScheme(" << nScheme << ")";
        });
    }
    harness.Run(dlg, 100, 100, 300, 200, steps);
}

// Sets its caption from its own initialisation hook, before the bar's window exists.
class CEarlyCaptionDialog : public CProbeDialog {
public:
    CEarlyCaptionDialog() : CProbeDialog("Constructed", 2, TRUE, kTopAllButtons) {}
    HWND m_hBarAtEarlyCaption = reinterpret_cast<HWND>(1);
    std::string m_strTextAtEarlyCaption;

    BOOL OnInitDialog() override {
        SetCaption("Early");
        m_hBarAtEarlyCaption = m_pCaptionBar->GetSafeHwnd();
        char buf[64] = "";
        ::GetWindowText(m_hWnd, buf, sizeof buf);
        m_strTextAtEarlyCaption = buf;
        return CSkinDialog::OnInitDialog();
    }
};

TEST(SkinDialog, SetCaptionBeforeTheBarExistsSetsOnlyTheText) {
    SkinDialogHarness harness;
    CEarlyCaptionDialog dlg;
    harness.Run(dlg, 100, 100, 300, 200, {[&] {
                    EXPECT_EQ(nullptr, dlg.m_hBarAtEarlyCaption);
                    EXPECT_EQ("Early", dlg.m_strTextAtEarlyCaption);
                    EXPECT_EQ("Early", dlg.GetCaption());
                    char buf[64] = "";
                    ::GetWindowText(dlg.GetSafeHwnd(), buf, sizeof buf);
                    EXPECT_STREQ("Early", buf);
                }});

    // Without any window at all the text is only remembered for the run.
    CProbeDialog before("Constructed", 2, TRUE, kTopAllButtons);
    before.SetCaption("Before the run");
    EXPECT_EQ("Before the run", before.GetCaption());
    SkinDialogHarness harness2;
    harness2.Run(before, 100, 100, 300, 200, {[&] {
                     char buf[64] = "";
                     ::GetWindowText(before.GetSafeHwnd(), buf, sizeof buf);
                     EXPECT_STREQ("Before the run", buf);
                 }});
}

TEST(SkinDialog, SetCaptionWhileRunningRepaintsTheBar) {
    SkinDialogHarness harness;
    CProbeDialog dlg("Old", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200, {[&] {
                    HWND hBar = dlg.m_pCaptionBar->GetSafeHwnd();
                    RECT rcUpdate;
                    ASSERT_FALSE(::GetUpdateRect(hBar, &rcUpdate, FALSE));
                    dlg.SetCaption("New");
                    EXPECT_EQ("New", dlg.GetCaption());
                    char buf[64] = "";
                    ::GetWindowText(dlg.GetSafeHwnd(), buf, sizeof buf);
                    EXPECT_STREQ("New", buf);
                    EXPECT_TRUE(::GetUpdateRect(hBar, &rcUpdate, FALSE))
                        << "the bar must repaint its text";
                }});
}

TEST(SkinDialog, MaximiseFillsTheWorkAreaAndRestoreReturns) {
    SkinDialogHarness harness;
    CProbeDialog dlg("M", 3, TRUE, kTopAllButtons);
    HWND hWnd = NULL;
    harness.Run(dlg, 100, 100, 300, 200,
                {[&] {
                     hWnd = dlg.GetSafeHwnd();
                     dlg.SetMaximized(TRUE);
                     EXPECT_EQ("(0, 0, 1024, 738)", RectStr(WindowRectOf(hWnd)));
                     EXPECT_EQ(1, dlg.IsMaximized());
                     EXPECT_EQ("(100, 100, 400, 300)", RectStr(dlg.m_rcRestore));
                     EXPECT_EQ("(5, 5, 1018, 23)", RectStr(BarRect(dlg)));
                 },
                 [&] {
                     // Maximised, the sizing frame is still painted.
                     const SKINSCHEME& s = SkinGetScheme(3);
                     const struct {
                         int x, y;
                         COLORREF c;
                     } probes[] = {
                         {5, 400, s.shadow},      {1018, 400, s.light}, {1004, 2, s.light},
                         {1003, 2, s.darkShadow}, {1020, 718, s.light}, {1020, 717, s.darkShadow},
                         {1023, 400, s.shadow},   {500, 737, s.shadow}, {500, 400, s.face},
                     };
                     for (const auto& p : probes)
                         EXPECT_EQ(ColourStr(Px(p.c)), ColourStr(PixelAt(dlg, p.x, p.y)))
                             << "maximised, pixel (" << p.x << ", " << p.y << ")";
                 },
                 [&] {
                     dlg.SetMaximized(FALSE);
                     EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(hWnd)));
                     EXPECT_EQ(0, dlg.IsMaximized());
                     EXPECT_EQ("(5, 5, 294, 23)", RectStr(BarRect(dlg)));
                 },
                 [&] {
                     ExpectPixels(hWnd, Expected300x200(3, true), 300, 200, BarRect(dlg),
                                  "restored dialog");
                     // Only the low byte of the flag counts: 0x100 restores.
                     dlg.SetMaximized(0x101);
                     EXPECT_EQ("(0, 0, 1024, 738)", RectStr(WindowRectOf(hWnd)));
                     dlg.SetMaximized(0x100);
                     EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(hWnd)));
                     EXPECT_EQ(0, dlg.IsMaximized());
                 }});
}

TEST(SkinDialog, MaximiseTwiceThenRestoreStaysOnTheWorkArea) {
    SkinDialogHarness harness;
    CProbeDialog dlg("M2", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200, {[&] {
                    dlg.SetMaximized(TRUE);
                    dlg.SetMaximized(TRUE);
                    EXPECT_EQ("(0, 0, 1024, 738)", RectStr(dlg.m_rcRestore));
                    dlg.SetMaximized(FALSE);
                    EXPECT_EQ("(0, 0, 1024, 738)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
                    EXPECT_EQ(0, dlg.IsMaximized());
                }});
}

TEST(SkinDialog, RestoreBeforeAnyMaximiseLeavesTheWindowWhereItIs) {
    SkinDialogHarness harness;
    CProbeDialog dlg("R0", 3, TRUE, kTopAllButtons);
    harness.Run(dlg, 100, 100, 300, 200,
                {[&] {
                     dlg.m_bMaximized = 1; // as if maximised by other means
                     dlg.SetMaximized(FALSE);
                     EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
                     EXPECT_EQ(0, dlg.IsMaximized());
                     EXPECT_EQ("(5, 5, 294, 23)", RectStr(BarRect(dlg)));
                 },
                 [&] {
                     ExpectPixels(dlg.GetSafeHwnd(), Expected300x200(3, true), 300, 200,
                                  BarRect(dlg), "after the early restore");
                 }});
}

TEST(SkinDialog, EveryColourRequestGetsTheFaceBrushAndNothingElse) {
    SkinDialogHarness harness;
    CProbeDialog dlg("K", 4, TRUE, kTopAllButtons);
    auto checkAll = [&dlg](const char* when) {
        HWND hWnd = dlg.GetSafeHwnd();
        HBRUSH hExpected = static_cast<HBRUSH>(dlg.m_brBackground.GetSafeHandle());
        ASSERT_NE(nullptr, hExpected) << when;
        HDC hdc = ::GetDC(hWnd);
        ::SetTextColor(hdc, RGB(1, 2, 3));
        ::SetBkMode(hdc, OPAQUE);
        for (UINT msg = WM_CTLCOLORMSGBOX; msg <= WM_CTLCOLORSTATIC; msg++) {
            HWND hFrom = msg == WM_CTLCOLORDLG ? hWnd : dlg.m_pCaptionBar->GetSafeHwnd();
            LRESULT r = ::SendMessage(hWnd, msg, reinterpret_cast<WPARAM>(hdc),
                                      reinterpret_cast<LPARAM>(hFrom));
            EXPECT_EQ(reinterpret_cast<LRESULT>(hExpected), r)
                << when << ": request 0x" << std::hex << msg;
            EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(hdc)) << "text colour left alone";
            EXPECT_EQ(OPAQUE, ::GetBkMode(hdc)) << "background mode left alone";
        }
        ::ReleaseDC(hWnd, hdc);
    };
    harness.Run(dlg, 100, 100, 300, 200,
                {[&] { checkAll("initial scheme"); },
                 [&] {
                     dlg.SetScheme(1);
                     checkAll("after SetScheme");
                 }});
}

TEST(SkinDialog, RunLeavesNoWindowOrGdiObjectBehind) {
    DWORD nGdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    {
        SkinDialogHarness harness;
        CProbeDialog dlg("G", 3, TRUE, kTopAllButtons);
        harness.Run(dlg, 100, 100, 300, 200,
                    {[&] { dlg.SetScheme(4); }, [&] { dlg.SetMaximized(TRUE); },
                     [&] { dlg.SetMaximized(FALSE); }});
        EXPECT_EQ(0u, emu::live_windows());
        EXPECT_EQ(nullptr, dlg.m_brBackground.GetSafeHandle()) << "OnDestroy deletes the brush";
    }
    EXPECT_EQ(nGdiBefore, ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS));
}

} // namespace
