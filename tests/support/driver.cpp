#include "support/driver.h"

#include <utility>

namespace test_support {

StepDriver::StepDriver() {
    emu::set_host(this);
}

// Back to the emulation's stand-in host, which never has input.
StepDriver::~StepDriver() {
    emu::set_host(nullptr);
}

StepDriver& StepDriver::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

StepDriver& StepDriver::Then(std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        m_steps.push_back(step);
    return *this;
}

bool StepDriver::wait_for_input() {
    if (m_steps.empty()) {
        ++m_nDry;
        return false;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    ++m_nRun;
    step();
    return true;
}

} // namespace test_support
