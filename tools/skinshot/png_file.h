// Screenshots as 8-bit RGB PNG files (no alpha: the screen is opaque).
#pragma once

#include "emu/common/surface.h"

#include <string>

namespace headless {

// Returns false and sets *error (when given) to a readable reason on any failure. The
// file is written beside the target and renamed over it when complete, so a failure
// leaves whatever stood at `path` as it was.
bool write_png(const std::string& path, const emu::Surface& image, std::string* error);

// Reads any 8-bit or 16-bit PNG (palette, grey and alpha are converted; alpha is dropped)
// into 0x00RRGGBB pixels.
bool read_png(const std::string& path, emu::Surface* image, std::string* error);

} // namespace headless
