// Start-up: the application object opens the main window from its in-memory template,
// runs it modally and returns FALSE once it closes.
#include "app/SkinApp.h"
#include "kit/kit_state.h"
#include "skin/SkinScheme.h"
#include "support/headless_session.h"

#include <gtest/gtest.h>

namespace {

TEST(SkinApp, OpensTheMainWindowAndEndsWhenItCloses) {
    test_support::HeadlessSession session;
    test_support::StepDriver& host = session.host;

    bool bChecked = false;
    host.queue([&] {
        ASSERT_NE(nullptr, theApp.m_pMainWnd) << "main window set before the modal run";
        HWND hMain = theApp.m_pMainWnd->GetSafeHwnd();
        ASSERT_TRUE(::IsWindow(hMain));
        bChecked = true;

        // 10, 50 and 300 x 150 template units of the system font: 2 x 2 pixels each.
        RECT rc;
        ::GetWindowRect(hMain, &rc);
        EXPECT_EQ("(20, 100, 620, 400)", RectStr(rc));
        RECT rcClient;
        ::GetClientRect(hMain, &rcClient);
        EXPECT_EQ("(0, 0, 600, 300)", RectStr(rcClient)) << "no frame of the platform";
        EXPECT_EQ(nullptr, ::GetParent(hMain));

        char text[64] = "";
        ::GetWindowText(hMain, text, sizeof text);
        EXPECT_STREQ("This is a test window", text);

        // Scheme 3 (khaki): the face between the border and the inner frame, the light
        // outer border and the notch of a sizable frame.
        const emu::Surface* s = emu::window_surface(hMain);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(0x8F7F60u, s->at(2, 150)) << "face 143,127,96";
        EXPECT_EQ(emu::pixel_from_colorref(SkinGetScheme(3).light), s->at(0, 150));
        EXPECT_EQ(emu::pixel_from_colorref(SkinGetScheme(3).darkShadow), s->at(19, 2));

        // The caption bar: control id 1 along the top edge inside the sizing frame.
        HWND hBar = ::GetDlgItem(hMain, 1);
        ASSERT_NE(nullptr, hBar);
        RECT rcBar;
        ::GetWindowRect(hBar, &rcBar);
        EXPECT_EQ("(25, 105, 614, 123)", RectStr(rcBar));

        ::PostMessage(hMain, WM_CLOSE, 0, 0);
    });

    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(bChecked);
    EXPECT_EQ(nullptr, theApp.m_pMainWnd) << "cleared with its window";
    EXPECT_EQ(0u, emu::live_windows());
    EXPECT_EQ(0u, host.pending_steps());

    const DLGTEMPLATE& t = theApp.m_MainTemplate.dlg;
    EXPECT_EQ(DWORD(WS_POPUP | WS_VISIBLE), t.style);
    EXPECT_EQ(0u, t.dwExtendedStyle);
    EXPECT_EQ(0, t.cdit);
    EXPECT_EQ(10, t.x);
    EXPECT_EQ(50, t.y);
    EXPECT_EQ(300, t.cx);
    EXPECT_EQ(150, t.cy);
    EXPECT_EQ(0, theApp.m_MainTemplate.wMenu);
    EXPECT_EQ(0, theApp.m_MainTemplate.wClass);
    EXPECT_EQ(0, theApp.m_MainTemplate.wTitle);
}

} // namespace
