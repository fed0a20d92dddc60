// The desktop's XSETTINGS (the freedesktop.org settings protocol that GTK and Qt read):
// the settings manager owns the selection _XSETTINGS_S<screen> and keeps every setting in
// the property _XSETTINGS_SETTINGS of its window.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

namespace emu::x11 {

// The integer settings of a _XSETTINGS_SETTINGS value (strings and colours are skipped).
// A value cut short or otherwise malformed gives nullopt.
std::optional<std::map<std::string, int32_t>> parse_xsettings_integers(std::string_view bytes);

// Reads the integer settings of screen `screen_number` (round trips); empty when no
// settings manager runs.
std::map<std::string, int32_t> read_xsettings_integers(xcb_connection_t* conn, int screen_number);

// The value of `name` (e.g. "Xft.dpi") in an X resource database as the RESOURCE_MANAGER
// property holds it ("name:\tvalue" lines), if it is a number.
std::optional<double> resource_number(std::string_view database, std::string_view name);

} // namespace emu::x11
