// The monitor API over a desktop of two monitors side by side and one below them: which
// monitor each point, rectangle and window is on, what each reports, and the broadcasts a
// change of the desktop brings.
#include "host/headless/headless_host.h"
#include "user/user_test_support.h"

#include <algorithm>
#include <cstring>

using namespace user_test;

namespace {

// Primary 0,0 1024x768 with a task bar; a second to its right with a panel along its
// top; a third under the primary, narrower, leaving a gap under the second.
const std::vector<emu::MonitorArea> kThree = {
    {RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 738}},
    {RECT{1024, 0, 2304, 1024}, RECT{1024, 24, 2304, 1024}},
    {RECT{0, 768, 800, 1368}, RECT{0, 768, 800, 1368}},
};

class Monitors : public UserTest {
protected:
    Monitors() {
        host.set_monitors(kThree);
        emu::set_host(&host);
    }
    ~Monitors() override { emu::set_host(nullptr); }

    // 0, 1, 2 for the three monitors, -1 for none, -2 for a handle that is not theirs.
    int Index(HMONITOR monitor) {
        if (!monitor) return -1;
        MONITORINFO mi;
        mi.cbSize = sizeof(mi);
        if (!GetMonitorInfoA(monitor, &mi)) return -2;
        for (size_t i = 0; i < kThree.size(); ++i)
            if (EqualRect(&mi.rcMonitor, &kThree[i].rect)) return int(i);
        return -2;
    }

    headless::HeadlessHost host;
    Recorder rec;
};

TEST_F(Monitors, PointsAndRectanglesFindTheirMonitorOrTheFallbackAsked) {
    struct Case {
        RECT r; // a point when one pixel
        int null_, primary, nearest;
    };
    const Case cases[] = {
        {{10, 10, 11, 11}, 0, 0, 0},
        {{1023, 767, 1024, 768}, 0, 0, 0},  // the primary's last pixel
        {{1024, 0, 1025, 1}, 1, 1, 1},      // right and bottom are exclusive
        {{950, 900, 951, 901}, -1, 0, 1},   // in the gap, nearer the second
        {{-50, 300, -49, 301}, -1, 0, 0},   // left of the primary
        {{500, 2000, 501, 2001}, -1, 0, 2}, // below the third
        {{900, 100, 1200, 300}, 1, 1, 1},   // straddling: more of it on the second
        {{600, 700, 1100, 1000}, 2, 2, 2},  // over three: the most on the third
        {{1000, 100, 1048, 200}, 0, 0, 0},  // an equal share: the primary, listed first
        {{3000, 50, 3000, 50}, -1, 0, 1},   // empty: its corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom);
        EXPECT_EQ(c.null_, Index(MonitorFromRect(&c.r, MONITOR_DEFAULTTONULL)));
        EXPECT_EQ(c.primary, Index(MonitorFromRect(&c.r, MONITOR_DEFAULTTOPRIMARY)));
        EXPECT_EQ(c.nearest, Index(MonitorFromRect(&c.r, MONITOR_DEFAULTTONEAREST)));
        if (c.r.right - c.r.left == 1 && c.r.bottom - c.r.top == 1) {
            const POINT pt{c.r.left, c.r.top};
            EXPECT_EQ(c.null_, Index(MonitorFromPoint(pt, MONITOR_DEFAULTTONULL)));
            EXPECT_EQ(c.nearest, Index(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST)));
        }
    }
    EXPECT_EQ(nullptr, MonitorFromRect(nullptr, MONITOR_DEFAULTTONEAREST));
}

TEST_F(Monitors, AWindowIsOnTheMonitorOfMostOfItsRectMinimisedOrNot) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 1500, 200, 300, 200);
    HWND child = rec.Create("c", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, a);
    EXPECT_EQ(1, Index(MonitorFromWindow(a, MONITOR_DEFAULTTONULL)));
    EXPECT_EQ(1, Index(MonitorFromWindow(child, MONITOR_DEFAULTTONULL))) << "its top-level's";
    ShowWindow(a, SW_MINIMIZE);
    EXPECT_EQ(1, Index(MonitorFromWindow(a, MONITOR_DEFAULTTONULL))) << "where it goes back to";
    ShowWindow(a, SW_RESTORE);
    SetWindowPos(a, nullptr, 5000, 5000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(-1, Index(MonitorFromWindow(a, MONITOR_DEFAULTTONULL)));
    EXPECT_EQ(1, Index(MonitorFromWindow(a, MONITOR_DEFAULTTONEAREST)));
    EXPECT_EQ(-1, Index(MonitorFromWindow(nullptr, MONITOR_DEFAULTTONULL)));
    EXPECT_EQ(0, Index(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY)));
}

TEST_F(Monitors, InfoNamesTheMonitorItsWorkAreaAndThePrimary) {
    MONITORINFOEXA ex;
    std::memset(&ex, 0x55, sizeof ex);
    ex.cbSize = sizeof ex;
    ASSERT_TRUE(
        GetMonitorInfoA(MonitorFromPoint(POINT{1100, 10}, 0), reinterpret_cast<MONITORINFO*>(&ex)));
    EXPECT_TRUE(RectIs(ex.rcMonitor, 1024, 0, 2304, 1024));
    EXPECT_TRUE(RectIs(ex.rcWork, 1024, 24, 2304, 1024));
    EXPECT_EQ(0u, ex.dwFlags);
    EXPECT_STREQ("\\\\.\\DISPLAY2", ex.szDevice);

    MONITORINFO mi;
    mi.cbSize = sizeof mi;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, 0), &mi));
    EXPECT_EQ(DWORD(MONITORINFOF_PRIMARY), mi.dwFlags);
    EXPECT_TRUE(RectIs(mi.rcWork, 0, 0, 1024, 738));

    mi.cbSize = sizeof mi - 1; // neither of the two sizes
    EXPECT_FALSE(GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, 0), &mi));
    mi.cbSize = sizeof mi;
    EXPECT_FALSE(GetMonitorInfoA(reinterpret_cast<HMONITOR>(uintptr_t(0x1234)), &mi));
    EXPECT_FALSE(GetMonitorInfoA(nullptr, &mi));
    EXPECT_FALSE(GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, 0), nullptr));
}

struct Seen {
    std::vector<RECT> rects;
    int stop_after = 100;
};

BOOL CALLBACK Collect(HMONITOR, HDC, LPRECT r, LPARAM data) {
    Seen* seen = reinterpret_cast<Seen*>(data);
    seen->rects.push_back(*r);
    return int(seen->rects.size()) < seen->stop_after;
}

TEST_F(Monitors, EnumerationListsEveryMonitorOrThePartsInTheClip) {
    Seen all;
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, Collect, LPARAM(&all)));
    ASSERT_EQ(3u, all.rects.size());
    EXPECT_TRUE(RectIs(all.rects[0], 0, 0, 1024, 768)) << "the primary first";

    Seen clipped;
    const RECT clip{1000, 700, 1100, 800};
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, &clip, Collect, LPARAM(&clipped)));
    ASSERT_EQ(2u, clipped.rects.size()) << "the third lies outside the clip";
    EXPECT_TRUE(RectIs(clipped.rects[0], 1000, 700, 1024, 768));
    EXPECT_TRUE(RectIs(clipped.rects[1], 1024, 700, 1100, 800));

    Seen stopped;
    stopped.stop_after = 1;
    EXPECT_FALSE(EnumDisplayMonitors(nullptr, nullptr, Collect, LPARAM(&stopped)));
    EXPECT_EQ(1u, stopped.rects.size());

    // A window's device context: its client coordinates, within what it shows.
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 900, 100, 300, 200);
    HDC dc = GetDC(a);
    Seen drawn;
    EXPECT_TRUE(EnumDisplayMonitors(dc, nullptr, Collect, LPARAM(&drawn)));
    ReleaseDC(a, dc);
    ASSERT_EQ(2u, drawn.rects.size());
    EXPECT_TRUE(RectIs(drawn.rects[0], 0, 0, 124, 200));
    EXPECT_TRUE(RectIs(drawn.rects[1], 124, 0, 300, 200));
}

TEST_F(Monitors, MetricsAndTheWorkAreaAreThePrimarysOrTheWholeDesktops) {
    EXPECT_EQ(1024, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(768, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(0, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(0, GetSystemMetrics(SM_YVIRTUALSCREEN));
    EXPECT_EQ(2304, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(1368, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(3, GetSystemMetrics(SM_CMONITORS));
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(RectIs(work, 0, 0, 1024, 738));
}

TEST_F(Monitors, ChangesAreBroadcastToTopLevelWindowsOnly) {
    HWND a = rec.Create("a", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    rec.Create("hidden", WS_POPUP, 0, 0, 100, 100);
    HWND off = rec.Create("disabled", WS_POPUP | WS_VISIBLE | WS_DISABLED, 0, 0, 100, 100);
    rec.Create("owned", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, a);
    rec.Create("child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, off);
    const char* const kTopLevels[] = {"a", "hidden", "disabled", "owned"};
    struct Case {
        const char* name;
        std::vector<emu::MonitorArea> monitors;
        std::vector<UINT> expected; // in this order, each to every top-level window
        LPARAM display_size;
    };
    const Case cases[] = {
        {"nothing changed", kThree, {}, 0},
        {"a panel gone",
         {kThree[0], {kThree[1].rect, kThree[1].rect}, kThree[2]},
         {WM_SETTINGCHANGE},
         0},
        {"one smaller monitor",
         {{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 570}}},
         {WM_DISPLAYCHANGE, WM_SETTINGCHANGE},
         MAKELPARAM(800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        ASSERT_TRUE(host.change_monitors(c.monitors));
        std::vector<std::string> got = rec.Lines({WM_DISPLAYCHANGE, WM_SETTINGCHANGE});
        ASSERT_EQ(c.expected.size() * 4, got.size());
        size_t i = 0;
        for (UINT m : c.expected) {
            std::vector<std::string> expected, these(got.begin() + i, got.begin() + i + 4);
            for (const char* w : kTopLevels)
                expected.push_back(std::string(w) + " " + MessageName(m));
            std::sort(these.begin(), these.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(expected, these);
            i += 4;
        }
        for (const Recorded& r : rec.log) {
            if (r.message == WM_DISPLAYCHANGE) {
                EXPECT_EQ(WPARAM(32), r.wParam) << "bits per pixel";
                EXPECT_EQ(c.display_size, r.lParam);
            }
            if (r.message == WM_SETTINGCHANGE) {
                EXPECT_EQ(WPARAM(SPI_SETWORKAREA), r.wParam);
                EXPECT_EQ(0, r.lParam);
            }
        }
    }
}

} // namespace
