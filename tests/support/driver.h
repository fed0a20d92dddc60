// A scripted host for tests that need control inside a message loop (a modal run, the
// application loop). The loop and the script alternate strictly: each time the loop is
// idle it calls wait_for_input, which runs the next step and returns; with no steps left
// it returns false, so the waiting loop receives WM_QUIT and every run ends.
//
//   test_support::StepDriver driver;           // installed as the host until destroyed
//   driver.Then([&] { ::PostMessage(hDlg, WM_CLOSE, 0, 0); });
//   dlg.DoModal();                              // runs the step when first idle
//
// Screen 1024 x 768, work area 0, 0, 1024, 738, and a virtual clock that only steps move.
#pragma once

#include "emu/host.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>

namespace test_support {

class StepDriver : public emu::Host {
public:
    using Step = std::function<void()>;

    StepDriver();
    ~StepDriver() override;
    StepDriver(const StepDriver&) = delete;
    StepDriver& operator=(const StepDriver&) = delete;

    // Appends steps; a running step may append more.
    StepDriver& Then(Step step);
    StepDriver& Then(std::initializer_list<Step> steps);

    size_t StepsLeft() const { return m_steps.size(); }
    size_t StepsRun() const { return m_nRun; }
    // Idle calls that found no step (each made the waiting loop receive WM_QUIT).
    size_t TimesRanDry() const { return m_nDry; }

    void AdvanceClock(DWORD ms) { m_clock += ms; }

    RECT screen_rect() const override { return {0, 0, 1024, 768}; }
    RECT work_area() const override { return {0, 0, 1024, 738}; }
    DWORD now_ms() const override { return m_clock; }
    bool wait_for_input() override;

private:
    std::deque<Step> m_steps;
    size_t m_nRun = 0;
    size_t m_nDry = 0;
    DWORD m_clock = 1000;
};

} // namespace test_support
