// Test fixture of the GDI tests: a small white canvas with a DC on it, its pixels read
// back as 0x00RRGGBB, and a pixel-picture comparison that names every wrong pixel with its
// expected and actual colour. The emulation draws onto a surface (gdi_canvas_emu.cpp),
// Windows into a DIB section (gdi_canvas_win32.cpp), so the same tests run on both.
#pragma once

#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gdi_test {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF;

// Pictures use one character per pixel: '.' white, '#' black, 'R' red, 'B' blue, and any
// more the test adds.
inline std::map<char, uint32_t> default_legend() {
    return {{'.', kWhite}, {'#', kBlack}, {'R', kRed}, {'B', kBlue}};
}

class Canvas {
public:
    // Logical (0, 0) is canvas pixel `origin`; `clip` (canvas pixels) limits every drawing,
    // the whole canvas when empty.
    Canvas(int w, int h, POINT origin = {0, 0}, const std::vector<RECT>& clip = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc = nullptr;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0x00RRGGBB, the pixel format of both the emulation's surfaces and a 32-bit DIB.
    uint32_t at(int x, int y) const { return pixels()[size_t(y) * size_t(m_width) + size_t(x)]; }
    // Row-major, stride == width; what the DC drew so far has landed.
    const uint32_t* pixels() const;
    void clear(uint32_t colour = kWhite);

private:
    struct Backing;
    std::unique_ptr<Backing> m_backing;
    uint32_t* m_bits = nullptr;
    int m_width = 0, m_height = 0;
};

// GDI objects of the process, DCs included, if GetGuiResources counts them (Wine answers
// 0 for every process, so count checks are left out there).
inline bool gdi_objects_counted() {
    static const bool counted = [] {
        const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        HBRUSH probe = CreateSolidBrush(RGB(1, 2, 3));
        const DWORD during = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        DeleteObject(probe);
        return during == before + 1;
    }();
    return counted;
}
inline DWORD gdi_objects() {
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

inline std::string hex(uint32_t p) {
    char buf[16];
    snprintf(buf, sizeof buf, "0x%06X", unsigned(p));
    return buf;
}

// Renders the pixels with the legend ('?' for a colour it lacks).
inline std::string picture_of(int w, int h, const uint32_t* pixels,
                              const std::map<char, uint32_t>& legend) {
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            char c = '?';
            for (const auto& entry : legend)
                if (entry.second == pixels[y * w + x]) c = entry.first;
            out += c;
        }
        out += '\n';
    }
    return out;
}

inline ::testing::AssertionResult matches_picture(int w, int h, const uint32_t* pixels,
                                                  const std::vector<std::string>& rows,
                                                  std::map<char, uint32_t> legend) {
    std::string wrong;
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t expected = legend.at(rows.at(size_t(y)).at(size_t(x)));
            const uint32_t actual = pixels[y * w + x];
            if (actual == expected) continue;
            if (++count <= 8)
                wrong += "  pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         "): expected " + hex(expected) + ", actual " + hex(actual) + "\n";
        }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " wrong pixels\n"
                                         << wrong << "actual picture:\n"
                                         << picture_of(w, h, pixels, legend);
}

inline ::testing::AssertionResult
matches_picture(const Canvas& canvas, const std::vector<std::string>& rows,
                std::map<char, uint32_t> legend = default_legend()) {
    return matches_picture(canvas.width(), canvas.height(), canvas.pixels(), rows,
                           std::move(legend));
}

// Bounding box of every pixel that is not `background`; empty if there is none.
inline RECT ink_box(const Canvas& canvas, uint32_t background = kWhite) {
    RECT box{canvas.width(), canvas.height(), 0, 0};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.at(x, y) != background) {
                if (x < box.left) box.left = x;
                if (y < box.top) box.top = y;
                if (x + 1 > box.right) box.right = x + 1;
                if (y + 1 > box.bottom) box.bottom = y + 1;
            }
    return box;
}

} // namespace gdi_test
