#include "emu/common/device_scale.h"

#include <algorithm>

namespace emu {

DeviceScale::DeviceScale(double factor) {
    factor_ = std::isfinite(factor) ? std::clamp(factor, kMin, kMax) : 1.0;
    whole_ = factor_ == std::floor(factor_) ? static_cast<int>(factor_) : 0;
}

int DeviceScale::to_logical(int device) const {
    if (whole_ != 0) {
        const int q = device / whole_;
        return device % whole_ < 0 ? q - 1 : q; // towards minus infinity
    }
    // The largest x with round(x * factor) <= device.
    return static_cast<int>(std::ceil((device + 0.5) / factor_)) - 1;
}

int DeviceScale::length_to_logical(int device) const {
    if (whole_ != 0) return device / whole_;
    return static_cast<int>(std::lround(device / factor_));
}

RECT DeviceScale::rect_to_logical(const RECT& r) const {
    // Position by the pixel it starts in, size by its length: a window the desktop placed
    // keeps the size it asked for.
    const int left = to_logical(r.left), top = to_logical(r.top);
    return RECT{left, top, left + length_to_logical(r.right - r.left),
                top + length_to_logical(r.bottom - r.top)};
}

RECT DeviceScale::rect_inside_to_logical(const RECT& r) const {
    if (unit()) return r;
    // Left and top: the first logical pixel that starts at or after the edge; right and
    // bottom: the last logical edge at or before it.
    return RECT{to_logical(r.left - 1) + 1, to_logical(r.top - 1) + 1, to_logical(r.right),
                to_logical(r.bottom)};
}

} // namespace emu
