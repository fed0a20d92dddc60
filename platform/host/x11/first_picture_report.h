// For start-up benchmarks: with SKINKIT_FIRST_PICTURE_FILE set in the environment, the host
// writes what the process has spent by the time its first picture has gone to the X server:
// "CPU_US MINOR_FAULTS SHARED_OBJECTS" (processor time, user and system, in microseconds; the
// minor page faults; the distinct shared objects mapped). bench/startup_bench.sh reads it,
// and its minimal XCB program writes the same line the same way.
#pragma once

#include <string>

namespace emu::x11 {

class FirstPictureReport {
public:
    FirstPictureReport();
    // Nothing to do: not asked for, or written already.
    bool done() const { return file_.empty(); }
    // Called once a picture has been flushed to the server; writes the figures the first time.
    void picture_sent();

private:
    std::string file_;
};

} // namespace emu::x11
