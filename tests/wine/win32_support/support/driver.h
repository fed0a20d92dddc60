// The scripted test host of tests/support/driver.h, for Windows: the loop and the script
// alternate strictly; each time the loop is idle it runs the next step, and with no steps
// left the waiting loop receives WM_QUIT, so every run ends.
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

    StepDriver& Then(Step step);
    StepDriver& Then(std::initializer_list<Step> steps);

    size_t StepsLeft() const { return m_steps.size(); }
    size_t StepsRun() const { return m_nRun; }
    size_t TimesRanDry() const { return m_nDry; }

    bool wait_for_input() override;

private:
    std::deque<Step> m_steps;
    size_t m_nRun = 0;
    size_t m_nDry = 0;
};

} // namespace test_support
