#include "tools/skinshot/script_setup.h"

namespace skinshot {
namespace {

std::string size_text(SIZE s, char separator) {
    return std::to_string(s.cx) + separator + std::to_string(s.cy);
}

std::string rect_text(const RECT& r, char separator) {
    return std::to_string(r.left) + separator + std::to_string(r.top) + separator +
           std::to_string(r.right) + separator + std::to_string(r.bottom);
}

bool disagree(std::string* error, const std::string& option, const std::string& line) {
    *error = option + " disagrees with the script's '" + line + "'";
    return false;
}

} // namespace

bool take_script_setup(const headless::ScriptSetup& setup, Options* options, std::string* error) {
    if (const auto& s = setup.screen) {
        const SIZE given{options->width, options->height};
        if (options->screen_given && (given.cx != s->cx || given.cy != s->cy))
            return disagree(error,
                            (options->monitors.empty() ? "--screen " : "--monitor's screen ") +
                                size_text(given, 'x'),
                            "screen " + size_text(*s, ' '));
        options->width = s->cx;
        options->height = s->cy;
    }
    if (const auto& r = setup.work_area) {
        const auto& given = options->work_area;
        if (given && !EqualRect(&*given, &*r))
            return disagree(error,
                            (options->monitors.empty() ? "--workarea " : "--monitor's work area ") +
                                rect_text(*given, ','),
                            "workarea " + rect_text(*r, ' '));
        options->work_area = *r;
    }
    if (const auto& u = setup.base_units) {
        const auto& given = options->base_units;
        if (given && (given->cx != u->cx || given->cy != u->cy))
            return disagree(error, "--base-units " + size_text(*given, 'x'),
                            "base-units " + size_text(*u, ' '));
        options->base_units = *u;
    }
    return true;
}

} // namespace skinshot
