// A skinned dialog whose caption bar object could not be allocated still runs: every
// operation that would use the bar goes on without it.
#include "skin_dialog_harness.h"

#include "kit/alloc_failure.h"

namespace {

TEST(SkinDialogWithoutBar, RunsPaintsSizesAndClosesWithoutItsBar) {
    SkinDialogHarness harness;
    kit_test::FailNextAllocation(sizeof(CCaptionBar));
    CProbeDialog dlg("No bar", 3, TRUE, CBS_TOP | CBS_CLOSEBOX);
    kit_test::StopFailingAllocations();
    ASSERT_EQ(nullptr, dlg.m_pCaptionBar);

    const SKINSCHEME& s = SkinGetScheme(5);
    harness.Run(
        dlg, 100, 100, 300, 200,
        {[&] {
             EXPECT_EQ(1u, emu::live_windows()) << "the dialog alone";
             dlg.SetScheme(11);
             dlg.SetCaptionScheme(2);
             dlg.SetCaptionButtonScheme(ID_CAPTION_CLOSE, 1);
             dlg.SetCaption("Still no bar");
         },
         [&] {
             char buf[64] = "";
             ::GetWindowText(dlg.GetSafeHwnd(), buf, sizeof buf);
             EXPECT_STREQ("Still no bar", buf);
             // Where the bar would lie, the face shows.
             EXPECT_EQ(ColourStr(Px(s.face)),
                       ColourStr(emu::window_surface(dlg.GetSafeHwnd())->at(100, 12)));
             EXPECT_EQ(ColourStr(Px(s.light)),
                       ColourStr(emu::window_surface(dlg.GetSafeHwnd())->at(20, 2)));
             dlg.SetMaximized(TRUE);
             EXPECT_EQ("(0, 0, 1024, 738)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
             dlg.SetMaximized(FALSE);
             EXPECT_EQ("(100, 100, 400, 300)", RectStr(WindowRectOf(dlg.GetSafeHwnd())));
         },
         // Drag the bottom edge up past the minimum: with no bar, that of a vertical one.
         SkinDialogHarness::MoveTo(250, 297), SkinDialogHarness::Press(),
         SkinDialogHarness::MoveTo(250, 150), SkinDialogHarness::Release(),
         [&] { EXPECT_EQ("(100, 100, 400, 200)", RectStr(WindowRectOf(dlg.GetSafeHwnd()))); }});
    EXPECT_EQ(0u, emu::live_windows());
}

} // namespace
