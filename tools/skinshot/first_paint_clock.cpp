#include "tools/skinshot/first_paint_clock.h"

#include "tools/skinshot/replacing_file.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace skinshot {

FirstPaintClockHost::FirstPaintClockHost() {
    if (const char* file = std::getenv("SKINSHOT_FIRST_PAINT_FILE")) file_ = file;
}

void FirstPaintClockHost::present() {
    if (file_.empty()) return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    headless::ReplacingFile out;
    std::string error;
    const bool written =
        out.open(file_, &error) &&
        std::fprintf(out.stream(), "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec) > 0 &&
        out.commit(&error);
    if (!written) {
        std::fprintf(stderr, "skinshot: SKINSHOT_FIRST_PAINT_FILE %s: %s\n", file_.c_str(),
                     error.c_str());
        failed_ = true;
    }
    file_.clear();
}

} // namespace skinshot
