// The random window factory: each window's configuration from the generator, the nested
// modal run with its owner disabled, allocation failure, and a whole session that leaves
// nothing alive.
#include "demo_fixture.h"

#include <set>
#include <string>

namespace {

using kit_test::DemoFixture;
using kit_test::RandModel;

struct Expected {
    UINT nStyle;
    int sizable, scheme, x, y;
};

// What the nine numbers of one command make of a window.
Expected Draw(RandModel& m) {
    static const UINT edges[] = {CBS_TOP, CBS_BOTTOM, CBS_LEFT, CBS_RIGHT};
    Expected e;
    UINT nEdge = edges[m.Next() % 4];
    e.sizable = m.Next() % 2;
    e.nStyle = CBS_CLOSEBOX | nEdge;
    const UINT bits[] = {CBS_MAXIMIZEBOX, CBS_MINIMIZEBOX, CBS_TOPMOSTBOX, CBS_PINBOX};
    for (UINT bit : bits)
        if (m.Next() % 2 == 0) e.nStyle |= bit;
    e.scheme = m.Next() % 6;
    e.x = m.Next() % 50;
    e.y = m.Next() % 40;
    return e;
}

class RandomWindowFactory : public DemoFixture {
protected:
    // Checks the open random window against e and closes it with its close button.
    void CheckAndClose(const Expected& e, HWND* phWnd) {
        CSkinDialog* p = RandomWindow();
        ASSERT_NE(nullptr, p) << "no random window open";
        *phWnd = p->m_hWnd;
        EXPECT_EQ(e.nStyle, Bar(p)->GetStyle()) << std::hex << e.nStyle;
        EXPECT_EQ(e.sizable, p->IsSizable());
        EXPECT_EQ(e.scheme, DialogScheme(p));
        EXPECT_EQ("Caption is on top", std::string(p->GetCaption()));
        char text[64] = "";
        ::GetWindowText(p->m_hWnd, text, sizeof text);
        EXPECT_STREQ("Caption is on top", text);
        EXPECT_FALSE(::IsWindowEnabled(Dialog()->m_hWnd)) << "owner enabled during the run";
        EXPECT_EQ((DWORD)(WS_POPUP | WS_VISIBLE), (DWORD)::GetWindowLong(p->m_hWnd, GWL_STYLE) &
                                                      (DWORD)(WS_POPUP | WS_VISIBLE | WS_CHILD));

        // Position and size in template units, x and y from the owner's client area.
        RECT rcUnits = {e.x, e.y, e.x + 200, e.y + 150};
        ::MapDialogRect(p->m_hWnd, &rcUnits);
        POINT origin = {0, 0};
        ::ClientToScreen(Dialog()->m_hWnd, &origin);
        CRect rcExpected(rcUnits);
        rcExpected.OffsetRect(origin);
        CRect rcWindow;
        p->GetWindowRect(&rcWindow);
        EXPECT_EQ(rcExpected, rcWindow);

        // Exactly the drawn caption buttons, the close button always.
        const struct {
            UINT nID, bit;
        } buttons[] = {{ID_CAPTION_CLOSE, CBS_CLOSEBOX},
                       {ID_CAPTION_MAXIMIZE, CBS_MAXIMIZEBOX},
                       {ID_CAPTION_MINIMIZE, CBS_MINIMIZEBOX},
                       {ID_CAPTION_PIN, CBS_PINBOX},
                       {ID_CAPTION_TOPMOST, CBS_TOPMOSTBOX}};
        for (const auto& b : buttons)
            EXPECT_EQ((e.nStyle & b.bit) != 0, ::GetDlgItem(Bar(p)->m_hWnd, b.nID) != NULL)
                << b.nID;

        HWND hClose = ::GetDlgItem(Bar(p)->m_hWnd, ID_CAPTION_CLOSE);
        ASSERT_NE(HWND(NULL), hClose);
        EXPECT_TRUE(::IsWindowVisible(hClose));
        Click(hClose);
    }

    // After the nested run: the owner is back, the window and its object are gone.
    void ExpectClosed(HWND hWnd, size_t nWindowsBefore) {
        EXPECT_FALSE(::IsWindow(hWnd));
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
        EXPECT_EQ(nullptr, RandomWindow());
        EXPECT_TRUE(::IsWindowEnabled(Dialog()->m_hWnd));
        EXPECT_EQ(nWindowsBefore, emu::live_windows());
    }
};

TEST_F(RandomWindowFactory, FirstTwoWindowsOfARun) {
    // Literal values: the first window of a run lies on the bottom edge with close,
    // maximise, minimise and pin; the one right after it on the top edge, close only.
    const Expected first = {0x117, 1, 0, 8, 2};
    const Expected second = {0x81, 1, 5, 45, 22};
    HWND hWnd = NULL;
    size_t nWindows = 0;
    Step([&] {
        nWindows = emu::live_windows();
        ClickButton(ID_TEST_RANDOMWINDOW);
    });
    Step([&] { CheckAndClose(first, &hWnd); });
    Step([&] {
        ExpectClosed(hWnd, nWindows);
        ClickButton(ID_TEST_RANDOMWINDOW);
    });
    Step([&] { CheckAndClose(second, &hWnd); });
    Step([&] { ExpectClosed(hWnd, nWindows); });
    RunProgram();
    EXPECT_EQ(0u, host_.pending_steps());
}

// A window owned by a top-most window is top-most itself, above its owner: otherwise the
// disabled main window would cover the only window that can be clicked.
TEST_F(RandomWindowFactory, OpensAboveATopMostMainWindow) {
    for (UINT nToggle : {ID_CAPTION_TOPMOST, ID_CAPTION_PIN}) {
        SCOPED_TRACE(testing::Message() << "toggle " << nToggle);
        srand(1);
        HWND hWnd = NULL;
        Step([&] { Click(CaptionButton(Dialog(), nToggle)->m_hWnd); });
        Step([&] {
            ASSERT_TRUE(Dialog()->GetExStyle() & WS_EX_TOPMOST);
            ClickButton(ID_TEST_RANDOMWINDOW);
        });
        Step([&] {
            CSkinDialog* p = RandomWindow();
            ASSERT_NE(nullptr, p);
            hWnd = p->m_hWnd;
            EXPECT_TRUE(p->GetExStyle() & WS_EX_TOPMOST);
            EXPECT_EQ(hWnd, ::GetTopWindow(NULL));
            // Its close button is reached through the mouse where the windows overlap.
            Click(::GetDlgItem(Bar(p)->m_hWnd, ID_CAPTION_CLOSE));
        });
        Step([&] {
            EXPECT_FALSE(::IsWindow(hWnd)) << "the click did not reach the random window";
            EXPECT_TRUE(Dialog()->GetExStyle() & WS_EX_TOPMOST);
        });
        RunProgram();
    }
}

TEST_F(RandomWindowFactory, EveryWindowOnEveryEdge) {
    RandModel model;
    std::set<UINT> edges;
    HWND hWnd = NULL;
    size_t nWindows = 0;
    Step([&] { nWindows = emu::live_windows(); });
    for (int i = 0; i < 10; ++i) {
        Expected e = Draw(model);
        edges.insert(e.nStyle & (CBS_TOP | CBS_BOTTOM | CBS_LEFT | CBS_RIGHT));
        Step([&] { ClickButton(ID_TEST_RANDOMWINDOW); });
        Step([&, e, i] {
            SCOPED_TRACE(testing::Message() << "window " << i);
            CheckAndClose(e, &hWnd);
        });
        Step([&] { ExpectClosed(hWnd, nWindows); });
    }
    RunProgram();
    EXPECT_EQ(4u, edges.size()) << "the run covers all four edges";
}

TEST_F(RandomWindowFactory, UnallocatedWindowDrawsNoSchemeAndRunsNothing) {
    size_t nWindows = 0;
    Step([&] {
        nWindows = emu::live_windows();
        kit_test::FailNothrowAllocations(sizeof(CSkinDialog), 1u);
        ClickButton(ID_TEST_RANDOMWINDOW);
    });
    Step([&] {
        kit_test::StopFailingAllocations();
        EXPECT_EQ(nullptr, RandomWindow());
        EXPECT_TRUE(::IsWindowEnabled(Dialog()->m_hWnd));
        EXPECT_EQ(nWindows, emu::live_windows());
        // Six numbers were drawn (r0 to r5), not the scheme: the seventh is next.
        EXPECT_EQ(11478, rand());
    });
    RunProgram();
}

// A whole session through the mouse ends with no window, GDI object or DC alive.
TEST_F(RandomWindowFactory, SessionLeavesNothingAlive) {
    ASSERT_EQ(0u, emu::live_windows());
    const DWORD nGdi = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    const size_t nDcs = emu::gdi::live_dcs();
    const UINT session[] = {ID_TEST_DLGCOLOR,     ID_TEST_BLUEBUTTON,   ID_TEST_DLGCOLOR,
                            ID_TEST_CAPTION,      ID_TEST_TWOSTATES,    ID_TEST_BTNCOLOR,
                            ID_TEST_RANDOMCOLORS, ID_TEST_BLUEBUTTON,   ID_TEST_RANDOMWINDOW,
                            ID_TEST_RANDOMWINDOW, ID_TEST_RANDOMCOLORS, ID_TEST_CAPTION};
    int nRandomWindows = 0;
    for (UINT nID : session) {
        Step([&, nID] { ClickButton(nID); });
        if (nID == ID_TEST_RANDOMWINDOW) {
            // Inside the nested run: press every caption button but close, one a step.
            Step([&] { nRandomWindows += RandomWindow() != nullptr; });
            for (UINT nCap = ID_CAPTION_MAXIMIZE; nCap <= ID_CAPTION_TOPMOST; ++nCap)
                Step([&, nCap] {
                    CSkinDialog* p = RandomWindow();
                    ASSERT_NE(nullptr, p);
                    if (HWND h = ::GetDlgItem(Bar(p)->m_hWnd, nCap)) Click(h);
                });
            Step([&] {
                CSkinDialog* p = RandomWindow();
                ASSERT_NE(nullptr, p);
                p->PostMessage(WM_CLOSE);
            });
        }
    }
    // Then the main window closes through its caption bar's close button.
    Step([&] { Click(::GetDlgItem(Bar(Dialog())->m_hWnd, ID_CAPTION_CLOSE)); });
    RunProgram();
    EXPECT_EQ(2, nRandomWindows);
    EXPECT_EQ(0u, host_.pending_steps());
    EXPECT_EQ(0u, emu::live_windows());
    EXPECT_EQ(nGdi, ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS));
    EXPECT_EQ(nDcs, emu::gdi::live_dcs());
}

} // namespace
