#include "desktop_scale.h"

#include "xsettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace emu::x11 {

namespace {

std::optional<std::string> env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// A decimal number from kMin to kMax with nothing after it.
std::optional<double> number_in_range(const std::string& text, bool whole) {
    const char* s = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    if (whole && v != std::floor(v)) return std::nullopt;
    if (v < DeviceScale::kMin || v > DeviceScale::kMax) return std::nullopt;
    return v;
}

std::optional<double> from_dpi(double dpi) {
    if (!std::isfinite(dpi) || dpi <= 0) return std::nullopt;
    const double quarters = std::round(dpi / 96.0 * 4.0) / 4.0;
    return std::clamp(quarters, DeviceScale::kMin, DeviceScale::kMax);
}

int screen_number_of(const XConnection& x) {
    int n = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x.conn())); it.rem;
         xcb_screen_next(&it), ++n)
        if (it.data->root == x.root()) return n;
    return 0;
}

std::optional<double> read_resource_dpi(const XConnection& x) {
    auto cookie = xcb_get_property(x.conn(), 0, x.root(), XCB_ATOM_RESOURCE_MANAGER,
                                   XCB_ATOM_STRING, 0, 64 * 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x.conn(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 8) return std::nullopt;
    const std::string_view database(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                    size_t(xcb_get_property_value_length(reply.get())));
    return resource_number(database, "Xft.dpi");
}

} // namespace

ScaleChoice choose_scale(const ScaleSources& s) {
    ScaleChoice choice;
    auto unusable = [&](const char* name, const std::string& value, const char* wanted) {
        if (!choice.warning.empty()) choice.warning += "; ";
        choice.warning += std::string(name) + "='" + value + "' is not " + wanted + ", ignored";
    };
    struct Variable {
        const char* name;
        const std::optional<std::string>& value;
        bool whole;
    };
    for (const Variable& v :
         {Variable{"SKINKIT_SCALE", s.own, false}, Variable{"GDK_SCALE", s.gdk_scale, true},
          Variable{"QT_SCALE_FACTOR", s.qt_scale_factor, false}}) {
        if (!v.value) continue;
        if (std::optional<double> n = number_in_range(*v.value, v.whole)) {
            choice.factor = *n;
            choice.source = v.name;
            return choice;
        }
        unusable(v.name, *v.value, v.whole ? "a whole number from 1 to 8" : "a number from 1 to 8");
    }
    if (s.window_scaling_factor && *s.window_scaling_factor > 1) {
        choice.factor = std::min<double>(*s.window_scaling_factor, DeviceScale::kMax);
        choice.source = "Gdk/WindowScalingFactor";
        return choice;
    }
    if (s.xsettings_dpi_1024)
        if (std::optional<double> f = from_dpi(*s.xsettings_dpi_1024 / 1024.0)) {
            choice.factor = *f;
            choice.source = "Xft/DPI";
            return choice;
        }
    if (s.resource_dpi)
        if (std::optional<double> f = from_dpi(*s.resource_dpi)) {
            choice.factor = *f;
            choice.source = "Xft.dpi";
            return choice;
        }
    choice.source = "default";
    return choice;
}

ScaleSources read_scale_sources(const XConnection& x) {
    ScaleSources s;
    s.own = env("SKINKIT_SCALE");
    s.gdk_scale = env("GDK_SCALE");
    s.qt_scale_factor = env("QT_SCALE_FACTOR");
    // Our own variable decides alone: no need to ask the server.
    if (s.own && number_in_range(*s.own, false)) return s;
    const std::map<std::string, int32_t> settings =
        read_xsettings_integers(x.conn(), screen_number_of(x));
    if (auto it = settings.find("Gdk/WindowScalingFactor"); it != settings.end())
        s.window_scaling_factor = it->second;
    if (auto it = settings.find("Xft/DPI"); it != settings.end() && it->second > 0)
        s.xsettings_dpi_1024 = it->second;
    s.resource_dpi = read_resource_dpi(x);
    return s;
}

RECT device_window_rect(const DeviceScale& scale, const RECT& logical) {
    if (scale.unit()) return logical;
    const int left = scale.to_device(logical.left), top = scale.to_device(logical.top);
    return RECT{left, top, left + scale.to_device(logical.right - logical.left),
                top + scale.to_device(logical.bottom - logical.top)};
}

} // namespace emu::x11
