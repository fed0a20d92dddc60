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
    queue(std::move(step));
    return *this;
}

StepDriver& StepDriver::Then(std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        queue(step);
    return *this;
}

bool StepDriver::wait_for_input() {
    if (pending_steps() != 0 && !clock_moving()) ++m_nRun;
    bool bGoOn = HeadlessHost::wait_for_input();
    if (!bGoOn) ++m_nDry;
    return bGoOn;
}

} // namespace test_support
