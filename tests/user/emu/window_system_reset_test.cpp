// What only the emulation has: the stand-in host's screen and clock, and a reset that
// leaves nothing behind, counted by GetGuiResources.
#include "user/user_test_support.h"

using namespace user_test;

namespace {

class WindowSystem : public UserTest {
protected:
    Recorder rec;
};

TEST_F(WindowSystem, StandInHostScreenAndClock) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(RectIs(work, 0, 0, 1024, 738));
    EXPECT_EQ(1024, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(768, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(1000u, GetTickCount());
    emu::advance_clock(5);
    EXPECT_EQ(1005u, GetTickCount());
}

TEST_F(WindowSystem, ResetDestroysEverythingAndCountsReturnToZero) {
    const DWORD gdi_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HWND top = rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    for (int i = 0; i < 5; ++i)
        rec.Create("c", WS_CHILD | WS_VISIBLE, i, i, 5, 5, top, i);
    HDC dc = GetDC(top);
    EXPECT_EQ(gdi_before + 1, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    EXPECT_EQ(6u, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    ReleaseDC(top, dc);
    DestroyWindow(top);
    EXPECT_EQ(0u, emu::live_windows());
    EXPECT_EQ(gdi_before, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    rec.Create("left over", WS_POPUP, 0, 0, 5, 5);
    emu::reset_window_system();
    EXPECT_EQ(0u, emu::live_windows());
}

} // namespace
