#include "options.h"

#include "tools/skinshot/quoted_text.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace skinshot {

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--screen WxH] [--workarea L,T,R,B] [--monitor SPEC]... [--base-units XxY]\n"
           "       [SCRIPT]\n"
           "Runs the program on a virtual screen, feeding it the input script (standard input\n"
           "when SCRIPT is absent or '-'). Commands, one per line, # starts a comment:\n"
           "  move X Y | down | up | rdown | rup | click X Y | dblclick X Y | wait MS\n"
           "  shot FILE.png | dump FILE.json | monitors SPEC...\n"
           "A monitor SPEC is X,Y,WxH[,work=X,Y,WxH][,primary]; give --monitor once per\n"
           "monitor in place of --screen and --workarea ('monitors' changes them while the\n"
           "program runs).\n"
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

bool fail(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

} // namespace

bool parse_options(int argc, char** argv, Options* options, std::string* error) {
    bool script_given = false;
    bool options_done = false;
    std::optional<std::string> work_area_text;
    std::vector<headless::MonitorSpec> monitor_specs;
    bool screen_given = false;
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
                name != "--monitor")
                return fail(error, "unknown option " + headless::quoted_for_message(name));
            if (equals == std::string::npos) {
                if (i + 1 >= argc) return fail(error, name + " needs a value");
                value = argv[++i];
            }
            if (name == "--monitor") {
                headless::MonitorSpec spec;
                const std::string reason = headless::parse_monitor_spec(value, &spec);
                if (!reason.empty()) return fail(error, "--monitor: " + reason);
                monitor_specs.push_back(spec);
            } else if (name == "--screen") {
                screen_given = true;
                std::vector<int> n;
                if (!parse_numbers(value, 'x', 2, &n))
                    return fail(error, "--screen wants WIDTHxHEIGHT (e.g. 1024x768), got " +
                                           headless::quoted_for_message(value));
                if (n[0] < 1 || n[1] < 1 || n[0] > kMaxScreenSide || n[1] > kMaxScreenSide)
                    return fail(error, "--screen " + value + ": each side must be 1 to " +
                                           std::to_string(kMaxScreenSide));
                options->width = n[0];
                options->height = n[1];
            } else if (name == "--base-units") {
                std::vector<int> n;
                if (!parse_numbers(value, 'x', 2, &n) || n[0] < 1 || n[1] < 1)
                    return fail(error, "--base-units wants two positive numbers XxY (e.g. 7x16), "
                                       "got '" +
                                           value + "'");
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
    if (!monitor_specs.empty()) {
        if (screen_given || work_area_text)
            return fail(error, "--monitor takes the place of --screen and --workarea");
        const std::string reason = headless::order_monitors(monitor_specs, &options->monitors);
        if (!reason.empty()) return fail(error, "--monitor: " + reason);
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
