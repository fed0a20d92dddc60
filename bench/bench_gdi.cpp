// GDI speed: a full-HD FillRect against a plain std::fill of the same pixels (the ratio
// is reported as a counter), and a short TextOut once the glyph cache is warm.
#include "emu/gdi_internal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void BM_StdFillFullHd(benchmark::State& state) {
    emu::Surface surface(kWidth, kHeight);
    uint32_t value = 0;
    for (auto _ : state) {
        std::fill(surface.pixels.begin(), surface.pixels.end(), ++value);
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_StdFillFullHd)->Unit(benchmark::kMicrosecond);

void BM_FillRectFullHd(benchmark::State& state) {
    emu::Surface surface(kWidth, kHeight);
    HDC dc = emu::gdi::create_surface_dc(&surface, POINT{0, 0},
                                         emu::Region(RECT{0, 0, kWidth, kHeight}));
    HBRUSH brushes[2] = {CreateSolidBrush(RGB(1, 2, 3)), CreateSolidBrush(RGB(4, 5, 6))};
    const RECT all{0, 0, kWidth, kHeight};
    int i = 0;
    for (auto _ : state) {
        FillRect(dc, &all, brushes[++i & 1]);
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
    emu::gdi::destroy_surface_dc(dc);
}
BENCHMARK(BM_FillRectFullHd)->Unit(benchmark::kMicrosecond);

// Both fills in one run, alternating, so the ratio compares like with like.
void BM_FillRectOverStdFillRatio(benchmark::State& state) {
    emu::Surface surface(kWidth, kHeight);
    HDC dc = emu::gdi::create_surface_dc(&surface, POINT{0, 0},
                                         emu::Region(RECT{0, 0, kWidth, kHeight}));
    HBRUSH brush = CreateSolidBrush(RGB(7, 8, 9));
    const RECT all{0, 0, kWidth, kHeight};
    double gdi_seconds = 0, std_seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FillRect(dc, &all, brush);
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        std::fill(surface.pixels.begin(), surface.pixels.end(), 0x123456u);
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        gdi_seconds += std::chrono::duration<double>(t1 - t0).count();
        std_seconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["fillrect_over_std_fill"] = gdi_seconds / std_seconds;
    DeleteObject(brush);
    emu::gdi::destroy_surface_dc(dc);
}
BENCHMARK(BM_FillRectOverStdFillRatio)->Unit(benchmark::kMicrosecond);

void BM_TextOutWarmCache(benchmark::State& state) {
    emu::Surface surface(200, 30, 0xFFFFFF);
    HDC dc = emu::gdi::create_surface_dc(&surface, POINT{0, 0}, emu::Region(RECT{0, 0, 200, 30}));
    HFONT font = CreateFontA(14, 8, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                             FF_SWISS, "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const char text[] = "Change Dlg Color";
    TextOutA(dc, 2, 2, text, int(sizeof text - 1)); // warm the glyph cache
    const uint64_t rasterised = emu::gdi::glyphs_rasterised();
    for (auto _ : state) {
        TextOutA(dc, 2, 2, text, int(sizeof text - 1));
        benchmark::ClobberMemory();
    }
    if (emu::gdi::glyphs_rasterised() != rasterised) state.SkipWithError("cache missed");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(sizeof text - 1));
    SelectObject(dc, old);
    DeleteObject(font);
    emu::gdi::destroy_surface_dc(dc);
}
BENCHMARK(BM_TextOutWarmCache);

} // namespace
