#include "options.h"

#include "tools/skinshot/quoted_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace skinshot {

namespace {
// A system font's base units are a character cell, a few to a few dozen pixels even on
// the largest scales; the bound keeps every template's pixel size far from overflowing
// (32767 dialog units at most, times 128 / 4) and its windows' memory within reach.
constexpr int kMaxBaseUnit = 128;
} // namespace

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--screen WxH] [--workarea L,T,R,B] [--monitor LAYOUT]... [--base-units XxY]\n"
           "       [--scale N] [SCRIPT]\n"
           "Runs the program on a virtual screen, feeding it the input script (standard input\n"
           "when SCRIPT is absent or '-'). Commands, one per line, # starts a comment:\n"
           "  move X Y | down | up | rdown | rup | click X Y | dblclick X Y | wait MS\n"
           "  key CHORD (key Escape, key ctrl+c, key alt+F4) | keydown KEY | keyup KEY\n"
           "  type \"TEXT\" (UTF-8, typed character by character) | shot FILE.png | dump "
           "FILE.json\n"
           "  monitors LAYOUT... (the desktop's monitors from now on)\n"
           "What the desktop did to a top-level window (HWND as dumps show it):\n"
           "  desktop-place HWND L T R B | desktop-minimize HWND | desktop-restore HWND\n"
           "  desktop-close HWND\n"
           "Before any command, the screen a recorded session ran on (the options above\n"
           "must agree with them): screen W H | workarea L T R B | base-units X Y\n"
           "A program in real windows records its session as such a script when\n"
           "SKINKIT_RECORD names the file to write.\n"
           "--base-units sets the system font's dialog base units (each 1 to " +
           std::to_string(kMaxBaseUnit) +
           ").\n"
           "--scale shows the windows at N device pixels per program pixel (1 to 8, e.g. 2 or\n"
           "1.5), as a high-DPI desktop does: the program and the script keep their 96-dpi\n"
           "coordinates, shots are in device pixels (N times the screen's size).\n"
           "A monitor LAYOUT is X,Y,WxH[,work=X,Y,WxH][,primary]; give --monitor once per\n"
           "monitor in place of --screen and --workarea.\n"
           "With SKINSHOT_FIRST_PAINT_FILE set, the moment of the first paint (CLOCK_MONOTONIC,\n"
           "nanoseconds) is written to that file, for start-up benchmarks.\n";
}

namespace {

constexpr int kMaxScreenSide = 16384;

// Integers separated by `separator`, exactly `count` of them.
bool parse_numbers(const std::string& text, char separator, size_t count, std::vector<int>* out) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        int value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc()) return false;
        out->push_back(value);
        p = next;
        if (p == end) break;
        if (*p != separator) return false;
        ++p;
    }
    return out->size() == count;
}

// A number from 1 to 8, as plain decimal digits ("2", "1.25").
bool parse_scale(const std::string& text, double* out) {
    if (text.empty() || text.size() > 8 ||
        text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !(value >= 1.0 && value <= 8.0)) return false;
    *out = value;
    return true;
}

bool fail(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

} // namespace

bool parse_options(int argc, char** argv, Options* options, std::string* error) {
    bool script_given = false;
    bool options_done = false;
    std::optional<std::string> work_area_text;
    std::vector<headless::MonitorLayout> monitor_layouts;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!options_done && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                options_done = true;
                continue;
            }
            if (arg == "-h" || arg == "--help") {
                options->help = true;
                continue;
            }
            std::string name = arg, value;
            const size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
            if (name != "--screen" && name != "--workarea" && name != "--base-units" &&
                name != "--scale" && name != "--monitor")
                return fail(error, "unknown option " + headless::quoted_for_message(name));
            if (equals == std::string::npos) {
                if (i + 1 >= argc) return fail(error, name + " needs a value");
                value = argv[++i];
            }
            if (name == "--monitor") {
                headless::MonitorLayout layout;
                const std::string reason = headless::parse_monitor_layout(value, &layout);
                if (!reason.empty()) return fail(error, "--monitor: " + reason);
                monitor_layouts.push_back(layout);
            } else if (name == "--screen") {
                std::vector<int> n;
                if (!parse_numbers(value, 'x', 2, &n))
                    return fail(error, "--screen wants WIDTHxHEIGHT (e.g. 1024x768), got " +
                                           headless::quoted_for_message(value));
                if (n[0] < 1 || n[1] < 1 || n[0] > kMaxScreenSide || n[1] > kMaxScreenSide)
                    return fail(error, "--screen " + headless::quoted_for_message(value) +
                                           ": each side must be 1 to " +
                                           std::to_string(kMaxScreenSide));
                options->width = n[0];
                options->height = n[1];
                options->screen_given = true;
            } else if (name == "--scale") {
                if (!parse_scale(value, &options->scale))
                    return fail(error, "--scale wants a number from 1 to 8 (e.g. 2 or 1.5), got " +
                                           headless::quoted_for_message(value));
            } else if (name == "--base-units") {
                std::vector<int> n;
                if (!parse_numbers(value, 'x', 2, &n) || n[0] < 1 || n[1] < 1)
                    return fail(error, "--base-units wants two positive numbers XxY (e.g. 7x16), "
                                       "got " +
                                           headless::quoted_for_message(value));
                if (n[0] > kMaxBaseUnit || n[1] > kMaxBaseUnit)
                    return fail(error, "--base-units " + headless::quoted_for_message(value) +
                                           ": each unit must be 1 to " +
                                           std::to_string(kMaxBaseUnit));
                options->base_units = SIZE{n[0], n[1]};
            } else {
                work_area_text = value;
            }
            continue;
        }
        if (script_given)
            return fail(error,
                        "more than one script given (" + headless::quoted_for_message(arg) + ")");
        options->script = arg;
        script_given = true;
    }
    if (!monitor_layouts.empty()) {
        if (options->screen_given || work_area_text)
            return fail(error, "--monitor takes the place of --screen and --workarea");
        const std::string reason = headless::order_monitors(monitor_layouts, &options->monitors);
        if (!reason.empty()) return fail(error, "--monitor: " + reason);
        // The screen holds every monitor, from 0, 0; a script's screen and work-area lines
        // must agree with it and with the primary's work area.
        options->width = options->height = 0;
        for (const emu::MonitorArea& m : options->monitors) {
            options->width = std::max(options->width, int(m.rect.right));
            options->height = std::max(options->height, int(m.rect.bottom));
        }
        options->screen_given = true;
        options->work_area = options->monitors.front().work;
    }
    // Checked last: the work area must fit whichever screen size was given.
    if (work_area_text) {
        std::vector<int> n;
        if (!parse_numbers(*work_area_text, ',', 4, &n))
            return fail(error, "--workarea wants LEFT,TOP,RIGHT,BOTTOM (e.g. 0,0,1024,738), "
                               "got " +
                                   headless::quoted_for_message(*work_area_text));
        const RECT r{n[0], n[1], n[2], n[3]};
        if (r.left < 0 || r.top < 0 || r.right > options->width || r.bottom > options->height ||
            r.left >= r.right || r.top >= r.bottom)
            return fail(error, "--workarea " + *work_area_text +
                                   " is not a non-empty rectangle on the screen (" +
                                   std::to_string(options->width) + " x " +
                                   std::to_string(options->height) + ")");
        options->work_area = r;
    }
    return true;
}

} // namespace skinshot
