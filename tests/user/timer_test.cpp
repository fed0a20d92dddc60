// Timers: where WM_TIMER comes among the other messages, the ids SetTimer answers, and
// the life of a timer (replaced, killed in its own callback, gone with its window).
// Expected values are those Wine showed; on Windows the clock is real, so each test
// waits well past the periods it counts on.
#include "user/user_test_support.h"

#include <string>
#include <vector>

using namespace user_test;

namespace {

std::vector<std::string> g_calls;

LRESULT CALLBACK TimerWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        return 0;
    }
    if (m == WM_TIMER) g_calls.push_back("proc WM_TIMER " + std::to_string(w));
    return DefWindowProcA(h, m, w, l);
}

void CALLBACK CountingTimerProc(HWND, UINT m, UINT_PTR id, DWORD) {
    g_calls.push_back("callback " + MessageName(m) + " " + std::to_string(id));
}

void CALLBACK SelfKillingTimerProc(HWND h, UINT, UINT_PTR id, DWORD) {
    g_calls.push_back("callback kills " + std::to_string(id) + ": " +
                      (KillTimer(h, id) ? "TRUE" : "FALSE"));
}

class Timers : public UserTest {
protected:
    Timers() {
        g_calls.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = TimerWindowProc;
        wc.lpszClassName = "timed";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowExA(0, "timed", "timed", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80,
                                 nullptr, nullptr, nullptr, nullptr);
        SetActiveWindow(m_hWnd);
        SetFocus(m_hWnd);
        Pump();
        g_calls.clear();
    }
    ~Timers() override {
        for (UINT_PTR id : m_threadTimers)
            KillTimer(nullptr, id);
    }
    // Takes and dispatches what is waiting, up to the first WM_TIMER (included), and
    // names each message taken.
    std::vector<std::string> TakeUpToTimer() {
        std::vector<std::string> taken;
        MSG msg;
        while (PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
            taken.push_back(MessageName(msg.message));
            DispatchMessageA(&msg);
            if (msg.message == WM_TIMER) break;
        }
        return taken;
    }
    int CountTimerMessages(HWND filter) {
        int n = 0;
        MSG msg;
        while (n < 10 && PeekMessageA(&msg, filter, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            ++n;
            DispatchMessageA(&msg);
        }
        return n;
    }
    UINT_PTR ThreadTimer(UINT_PTR id, TIMERPROC proc) {
        UINT_PTR got = SetTimer(nullptr, id, 10, proc);
        m_threadTimers.push_back(got);
        return got;
    }

    HWND m_hWnd = nullptr;
    std::vector<UINT_PTR> m_threadTimers;
};

// Observed under Wine: posted messages, then input, then WM_PAINT, and a due timer last.
TEST_F(Timers, TimerComesWhenNothingElseWaits) {
    SetTimer(m_hWnd, 5, 10, nullptr);
    emu::advance_clock(40);
    InvalidateRect(m_hWnd, nullptr, TRUE);
    PostMessageA(m_hWnd, WM_USER, 0, 0);
    emu::inject_key(VK_SHIFT, true);
    emu::inject_key(VK_SHIFT, false);
    EXPECT_TRUE(
        SameSequence({"0x400", "WM_KEYDOWN", "WM_KEYUP", "WM_PAINT", "WM_TIMER"}, TakeUpToTimer()));
    EXPECT_TRUE(SameSequence({"proc WM_TIMER 5"}, g_calls));
}

TEST_F(Timers, IdsAsWindowsGivesThem) {
    EXPECT_EQ(1u, SetTimer(m_hWnd, 0, 10, nullptr)) << "window timer 0 answers 1";
    EXPECT_EQ(5u, SetTimer(m_hWnd, 5, 10, nullptr));
    EXPECT_EQ(5u, SetTimer(m_hWnd, 5, 1, nullptr)) << "the same window and id: replaced";
    const UINT_PTR first = ThreadTimer(0, CountingTimerProc);
    EXPECT_EQ(0x7FFFu, first) << "thread timers count down from 0x7FFF";
    EXPECT_EQ(0x7FFEu, ThreadTimer(0, CountingTimerProc));
    EXPECT_EQ(0x7FFDu, ThreadTimer(77, CountingTimerProc)) << "an unknown id is not taken";
    EXPECT_EQ(first, SetTimer(nullptr, first, 10, CountingTimerProc)) << "a known one replaced";
    EXPECT_EQ(0u, SetTimer(HWND(0x1234), 1, 10, nullptr)) << "no such window";
    EXPECT_FALSE(KillTimer(m_hWnd, 999));
    EXPECT_TRUE(KillTimer(m_hWnd, 0));
    EXPECT_TRUE(KillTimer(m_hWnd, 5));
    EXPECT_FALSE(KillTimer(m_hWnd, 5)) << "killed once only";
}

TEST_F(Timers, OneMessageHoweverManyPeriodsWentBy) {
    SetTimer(m_hWnd, 3, 10, nullptr);
    emu::advance_clock(120);
    EXPECT_EQ(1, CountTimerMessages(m_hWnd));
    EXPECT_EQ(0, CountTimerMessages(m_hWnd)) << "taken: the next period starts now";
    emu::advance_clock(40);
    EXPECT_EQ(1, CountTimerMessages(m_hWnd));
}

TEST_F(Timers, CallbackGetsTheMessageInsteadOfTheWindow) {
    SetTimer(m_hWnd, 7, 10, CountingTimerProc);
    const UINT_PTR thread = ThreadTimer(0, CountingTimerProc);
    emu::advance_clock(40);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
    // Windows passes the procedure itself; Wine a handle of its own for it.
    EXPECT_NE(0, msg.lParam);
    DispatchMessageA(&msg);
    ASSERT_FALSE(PeekMessageA(&msg, HWND(-1), WM_TIMER, WM_TIMER, PM_NOREMOVE))
        << "a thread timer's message is not one posted to the thread";
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(nullptr, msg.hwnd);
    DispatchMessageA(&msg);
    EXPECT_TRUE(SameSequence({"callback WM_TIMER 7", "callback WM_TIMER " + std::to_string(thread)},
                             g_calls));
}

TEST_F(Timers, PostedTimerMessageWithUnknownProcedureCallsNothing) {
    PostMessageA(m_hWnd, WM_TIMER, 3, LPARAM(0x12345678));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(0, DispatchMessageA(&msg));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Timers, KilledInsideItsOwnCallback) {
    SetTimer(m_hWnd, 9, 10, SelfKillingTimerProc);
    emu::advance_clock(40);
    EXPECT_EQ(1, CountTimerMessages(m_hWnd));
    emu::advance_clock(40);
    EXPECT_EQ(0, CountTimerMessages(m_hWnd));
    EXPECT_TRUE(SameSequence({"callback kills 9: TRUE"}, g_calls));
}

TEST_F(Timers, GoneWithTheirWindow) {
    SetTimer(m_hWnd, 8, 10, nullptr);
    SetTimer(m_hWnd, 9, 10, CountingTimerProc);
    DestroyWindow(m_hWnd);
    emu::advance_clock(40);
    EXPECT_EQ(0, CountTimerMessages(nullptr));
    EXPECT_TRUE(g_calls.empty());
}

} // namespace
