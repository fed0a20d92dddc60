// For start-up benchmarks: with SKINSHOT_FIRST_PAINT_FILE set in the environment, the
// host writes the moment (CLOCK_MONOTONIC, in nanoseconds) at which the program first
// shows what it painted to that file, so a launcher on the same clock can take exec to
// first paint without counting the exit.
#pragma once

#include "host/headless/headless_host.h"

#include <string>

namespace skinshot {

class FirstPaintClockHost : public headless::HeadlessHost {
public:
    FirstPaintClockHost();
    void present() override;
    // The moment was asked for and could not be written (the reason is on standard error).
    bool failed() const { return failed_; }

private:
    std::string file_; // empty: not asked for, or already written
    bool failed_ = false;
};

} // namespace skinshot
