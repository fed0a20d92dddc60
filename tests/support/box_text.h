#pragma once

// Dirty boxes as text for test messages: "(left,top,right,bottom) " each, top to bottom.

#include "emu/common/dirty_boxes.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace box_text {

inline std::vector<emu::Box> sorted(const emu::DirtyBoxes& d) {
    std::vector<emu::Box> v(d.begin(), d.end());
    std::sort(v.begin(), v.end(), [](const emu::Box& a, const emu::Box& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) <
               std::tie(b.top, b.left, b.bottom, b.right);
    });
    return v;
}

inline std::string text(const std::vector<emu::Box>& boxes) {
    std::string s;
    for (const emu::Box& b : boxes)
        s += "(" + std::to_string(b.left) + "," + std::to_string(b.top) + "," +
             std::to_string(b.right) + "," + std::to_string(b.bottom) + ") ";
    return s;
}

inline std::string text(const emu::DirtyBoxes& d) {
    return text(sorted(d));
}

} // namespace box_text
