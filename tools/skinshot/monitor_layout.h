// Monitors as the command line and scripts write them:
//   X,Y,WxH[,work=X,Y,WxH][,primary]
// A monitor at X,Y of W by H pixels; its work area is the whole monitor unless given
// (the primary's keeps a task bar of 30 pixels along its bottom edge). With no monitor
// marked primary, the first is.
#pragma once

#include "emu/host.h"

#include <string>
#include <vector>

namespace headless {

struct MonitorLayout {
    emu::MonitorArea area{};
    bool primary = false;
    bool work_given = false;
};

// Returns an error reason, or "" with the monitor in *out.
std::string parse_monitor_layout(const std::string& text, MonitorLayout* out);

// The monitors in the order hosts list them (the primary first), the primary's default
// task bar applied. Returns an error reason (two primaries, overlapping monitors, one off
// the bounds of a screen) or "".
std::string order_monitors(const std::vector<MonitorLayout>& layouts,
                           std::vector<emu::MonitorArea>* out);

} // namespace headless
