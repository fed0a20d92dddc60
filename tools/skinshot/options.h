// The command line of a program run headless (skinshot, or any program linked with
// skinkit::headless).
#pragma once

#include "emu/win32.h"
#include "tools/skinshot/monitor_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace skinshot {

struct Options {
    int width = 1024;
    int height = 768;
    bool screen_given = false;              // --screen or --monitor was on the command line
    std::optional<RECT> work_area;          // default: the screen less the task bar
    std::optional<SIZE> base_units;         // dialog base units; default the emulation's 8 x 16
    std::vector<emu::MonitorArea> monitors; // --monitor, the primary first; empty: --screen
    double scale = 1.0;                     // device pixels per program pixel
    std::string script = "-";               // "-": standard input
    bool help = false;
};

// What the program named `program` takes on its command line.
std::string usage(const std::string& program);

// Returns false with a reason in *error for a bad command line.
bool parse_options(int argc, char** argv, Options* options, std::string* error);

} // namespace skinshot
