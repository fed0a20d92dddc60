// Test fixture of the GDI tests: a small surface with a DC on it, and a pixel-picture
// comparison that names every wrong pixel with its expected and actual colour.
#pragma once

#include "emu/gdi_internal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gdi_test {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF;

// Pictures use one character per pixel: '.' white, '#' black, 'R' red, 'B' blue, and any
// more the test adds.
inline std::map<char, uint32_t> default_legend() {
    return {{'.', kWhite}, {'#', kBlack}, {'R', kRed}, {'B', kBlue}};
}

struct Canvas {
    emu::Surface surface;
    HDC dc = nullptr;

    Canvas(int w, int h, POINT origin = {0, 0}) : surface(w, h, kWhite) {
        dc = emu::gdi::create_surface_dc(&surface, origin, emu::Region(RECT{0, 0, w, h}));
    }
    Canvas(int w, int h, POINT origin, const emu::Region& clip) : surface(w, h, kWhite) {
        dc = emu::gdi::create_surface_dc(&surface, origin, clip);
    }
    ~Canvas() { emu::gdi::destroy_surface_dc(dc); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

inline std::string hex(uint32_t p) {
    char buf[16];
    snprintf(buf, sizeof buf, "0x%06X", p);
    return buf;
}

// Renders the surface with the legend ('?' for a colour it lacks).
inline std::string picture_of(const emu::Surface& s, const std::map<char, uint32_t>& legend) {
    std::string out;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            char c = '?';
            for (const auto& entry : legend)
                if (entry.second == s.at(x, y)) c = entry.first;
            out += c;
        }
        out += '\n';
    }
    return out;
}

inline ::testing::AssertionResult
matches_picture(const emu::Surface& s, const std::vector<std::string>& rows,
                std::map<char, uint32_t> legend = default_legend()) {
    std::string wrong;
    int count = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const uint32_t expected = legend.at(rows.at(size_t(y)).at(size_t(x)));
            if (s.at(x, y) == expected) continue;
            if (++count <= 8)
                wrong += "  pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         "): expected " + hex(expected) + ", actual " + hex(s.at(x, y)) + "\n";
        }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " wrong pixels\n"
                                         << wrong << "actual picture:\n"
                                         << picture_of(s, legend);
}

} // namespace gdi_test
