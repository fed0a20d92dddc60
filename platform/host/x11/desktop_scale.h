// The scale the desktop asks programs to draw at, found where GTK and Qt programs find it,
// and the mapping of the real windows' geometry between device and program pixels.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/device_scale.h"
#include "x_connection.h"

#include <optional>
#include <string>

namespace emu::x11 {

// Every place a scale may come from, as found (nullopt: not set).
struct ScaleSources {
    std::optional<std::string> own;             // SKINKIT_SCALE
    std::optional<std::string> gdk_scale;       // GDK_SCALE
    std::optional<std::string> qt_scale_factor; // QT_SCALE_FACTOR
    std::optional<int> window_scaling_factor;   // XSETTINGS Gdk/WindowScalingFactor
    std::optional<int> xsettings_dpi_1024;      // XSETTINGS Xft/DPI, in 1/1024 dpi
    std::optional<double> resource_dpi;         // Xft.dpi in the RESOURCE_MANAGER property
};

struct ScaleChoice {
    double factor = 1.0;
    std::string source;  // where it came from ("default" when nowhere)
    std::string warning; // a value that was set but unusable, else empty
};

// Precedence, highest first:
//   SKINKIT_SCALE (any number 1 to 8), then as a GTK program: GDK_SCALE (a whole number,
//   over the settings manager, as in GTK), then QT_SCALE_FACTOR; then the desktop's own
//   settings: Gdk/WindowScalingFactor when above 1, Xft/DPI from XSETTINGS, Xft.dpi
//   from the resource database. Dots per inch become dpi / 96 to the nearest quarter
//   (Windows' 125 %, 150 %, 175 % ...). Unusable values are skipped with a warning.
ScaleChoice choose_scale(const ScaleSources& sources);

// Reads the environment and the X server (a few round trips).
ScaleSources read_scale_sources(const XConnection& x);

// The real window's place and size for an emulated window at `logical` (screen): its
// top-left corner at the device point of the logical one, its size the device size of
// its surface.
RECT device_window_rect(const DeviceScale& scale, const RECT& logical);

} // namespace emu::x11
