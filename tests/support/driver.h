// A scripted host for tests that need control inside a message loop (a modal run, the
// application loop). The loop and the script alternate strictly: each time the loop is
// idle it calls wait_for_input, which runs the next step and returns; with no steps left
// it returns false (unless an out-of-steps handler acts), so the waiting loop receives
// WM_QUIT and every run ends.
//
//   test_support::StepDriver driver;           // installed as the host until destroyed
//   driver.Then([&] { ::PostMessage(hDlg, WM_CLOSE, 0, 0); });
//   dlg.DoModal();                              // runs the step when first idle
//
// It is the headless host (screen 1024 x 768, work area 0, 0, 1024, 738, a virtual clock
// that only steps move) that also counts its steps and the pointer warps.
#pragma once

#include "host/headless/headless_host.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

namespace test_support {

class StepDriver : public headless::HeadlessHost {
public:
    using Step = std::function<void()>;

    StepDriver();
    ~StepDriver() override;
    StepDriver(const StepDriver&) = delete;
    StepDriver& operator=(const StepDriver&) = delete;

    // Appends steps; a running step may append more.
    StepDriver& Then(Step step);
    StepDriver& Then(std::initializer_list<Step> steps);

    size_t StepsLeft() const { return pending_steps(); }
    size_t StepsRun() const { return m_nRun; }
    // Idle calls that found no step and made the waiting loop receive WM_QUIT.
    size_t TimesRanDry() const { return m_nDry; }
    // SetCursorPos calls so far (the emulation reports every one, moved or not).
    int Warps() const { return m_nWarps; }

    void AdvanceClock(DWORD ms) { advance_clock(ms); }

    bool wait_for_input() override;
    void cursor_warped(POINT) override { ++m_nWarps; }

private:
    size_t m_nRun = 0;
    size_t m_nDry = 0;
    int m_nWarps = 0;
};

} // namespace test_support
