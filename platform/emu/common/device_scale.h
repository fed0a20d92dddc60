// How many device pixels a program's 96-dpi pixel takes on a high-DPI screen, and the
// mapping both ways. Program coordinates stay 96-dpi; surfaces hold device pixels.
// An edge at logical x lies at device round(x * factor): rectangles that share an edge at
// scale 1 still share one, whole factors give every logical pixel a square of factor x
// factor device pixels, and fractional ones give a logical pixel one device pixel more or
// less here and there, never a blurred one.
#pragma once

#include "emu/win32.h"

#include <cmath>

namespace emu {

class DeviceScale {
public:
    static constexpr double kMin = 1.0;
    static constexpr double kMax = 8.0;

    DeviceScale() = default;
    // Clamped to kMin .. kMax; anything not a number is 1.
    explicit DeviceScale(double factor);

    double factor() const { return factor_; }
    bool unit() const { return whole_ == 1; }
    // The factor when it is a whole number, else 0.
    int whole() const { return whole_; }

    int to_device(int logical) const {
        if (whole_ != 0) return logical * whole_;
        return static_cast<int>(std::floor(logical * factor_ + 0.5));
    }
    RECT to_device(const RECT& r) const {
        return RECT{to_device(r.left), to_device(r.top), to_device(r.right), to_device(r.bottom)};
    }
    // The logical pixel that device pixel `device` belongs to.
    int to_logical(int device) const;
    POINT to_logical(POINT device) const {
        return POINT{to_logical(device.x), to_logical(device.y)};
    }
    // The logical length whose device length is nearest `device` (exact for lengths that
    // to_device made).
    int length_to_logical(int device) const;
    RECT rect_to_logical(const RECT& device) const;
    // The largest logical rectangle whose device pixels all lie within `device` (a work
    // area: a window kept inside it never reaches under a panel).
    RECT rect_inside_to_logical(const RECT& device) const;

private:
    double factor_ = 1.0;
    int whole_ = 1;
};

} // namespace emu
