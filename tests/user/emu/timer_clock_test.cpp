// Timers on the headless host's virtual clock: an advance stops at every timer due on
// the way, so a script's `wait` fires them in order and at the times they are due, and
// the next step runs only after them.
#include "support/driver.h"
#include "user/user_test_support.h"

#include <string>
#include <vector>

using namespace user_test;

namespace {

std::vector<std::string> g_fired;

void CALLBACK SlowTimerProc(HWND, UINT, UINT_PTR id, DWORD time) {
    g_fired.push_back(std::to_string(time) + " slow " + std::to_string(id));
}

LRESULT CALLBACK FastProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_TIMER)
        g_fired.push_back(std::to_string(GetTickCount()) + " fast " + std::to_string(w));
    return DefWindowProcA(h, m, w, l);
}

class TimerClock : public UserTest {
protected:
    TimerClock() {
        g_fired.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = FastProc;
        wc.lpszClassName = "fast";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowExA(0, "fast", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    }
    void RunLoop() {
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0))
            DispatchMessageA(&msg);
    }
    HWND m_hWnd = nullptr;
};

TEST_F(TimerClock, AnAdvanceFiresEveryTimerOnTheWayInOrder) {
    test_support::StepDriver driver; // clock at 1000
    SetTimer(m_hWnd, 1, 100, nullptr);
    const UINT_PTR slow = SetTimer(nullptr, 0, 250, SlowTimerProc);
    const std::string s = " slow " + std::to_string(slow);
    driver.Then([&] { driver.AdvanceClock(600); }).Then([&] {
        g_fired.push_back(std::to_string(GetTickCount()) + " next step");
    });
    RunLoop();
    EXPECT_TRUE(
        SameSequence({"1100 fast 1", "1200 fast 1", "1250" + s, "1300 fast 1", "1400 fast 1",
                      "1500 fast 1", "1500" + s, "1600 fast 1", "1600 next step"},
                     g_fired))
        << "equal due times go in the order the timers were set";
    EXPECT_EQ(2u, driver.StepsRun()) << "stops of the clock are not steps";
    KillTimer(nullptr, slow);
}

TEST_F(TimerClock, IntervalsBelowTheMinimumAreRaisedToIt) {
    test_support::StepDriver driver;
    SetTimer(m_hWnd, 4, 1, nullptr);
    driver.Then([&] { driver.AdvanceClock(35); });
    RunLoop();
    EXPECT_TRUE(SameSequence({"1010 fast 4", "1020 fast 4", "1030 fast 4"}, g_fired));
}

TEST_F(TimerClock, WithoutStepsTheClockStandsAndTheRunEnds) {
    test_support::StepDriver driver;
    SetTimer(m_hWnd, 2, 100, nullptr);
    RunLoop();
    EXPECT_TRUE(g_fired.empty());
    EXPECT_EQ(1000u, GetTickCount());
}

} // namespace
