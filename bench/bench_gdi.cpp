// GDI speed: a full-HD FillRect against std::fill and memset of the same pixels, small
// fills against pixman's (ratios reported as counters), and a short TextOut once the
// glyph cache is warm.
#include "emu/gdi_internal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#ifdef HAVE_PIXMAN
#include <pixman.h>
#endif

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

// Both fills in one run, alternating, so the ratio compares like with like: a full-HD
// FillRect against memset of the same bytes (a colour whose bytes are all alike). The
// fastest turn of each counts: on a shared machine the slower ones measure the neighbours.
void BM_FillRectOverMemsetRatio(benchmark::State& state) {
    emu::Surface surface(kWidth, kHeight);
    HDC dc = emu::gdi::create_surface_dc(&surface, POINT{0, 0},
                                         emu::Region(RECT{0, 0, kWidth, kHeight}));
    HBRUSH brush = CreateSolidBrush(RGB(7, 7, 7));
    const RECT all{0, 0, kWidth, kHeight};
    double gdi_seconds = 1e9, memset_seconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FillRect(dc, &all, brush);
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        std::memset(surface.pixels.data(), 0x07, size_t(kWidth) * kHeight * 4);
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        gdi_seconds = std::min(gdi_seconds, std::chrono::duration<double>(t1 - t0).count());
        memset_seconds = std::min(memset_seconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["fillrect_speed_over_memset"] = memset_seconds / gdi_seconds;
    DeleteObject(brush);
    emu::gdi::destroy_surface_dc(dc);
}
BENCHMARK(BM_FillRectOverMemsetRatio)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_PIXMAN
// Small fills, the size of a flat button's face: FillRect calls per second against
// pixman_fill calls per second on the same surface, in batches that alternate (the
// fastest batch of each counts).
void BM_SmallFillRectOverPixmanRate(benchmark::State& state) {
    constexpr int kW = 80, kH = 24, kBatch = 256;
    emu::Surface surface(640, 480);
    HDC dc = emu::gdi::create_surface_dc(&surface, POINT{0, 0},
                                         emu::Region(RECT{0, 0, surface.width, surface.height}));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    double gdi_seconds = 1e9, pixman_seconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const int x = (i * 37) % (640 - kW), y = (i * 11) % (480 - kH);
            const RECT r{x, y, x + kW, y + kH};
            FillRect(dc, &r, brush);
        }
        benchmark::ClobberMemory();
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const int x = (i * 37) % (640 - kW), y = (i * 11) % (480 - kH);
            pixman_fill(reinterpret_cast<uint32_t*>(surface.pixels.data()), surface.stride, 32, x,
                        y, kW, kH, 0x010203);
        }
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        gdi_seconds = std::min(gdi_seconds, std::chrono::duration<double>(t1 - t0).count());
        pixman_seconds = std::min(pixman_seconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["fillrect_calls_per_s"] = kBatch / gdi_seconds;
    state.counters["fillrect_speed_over_pixman"] = pixman_seconds / gdi_seconds;
    DeleteObject(brush);
    emu::gdi::destroy_surface_dc(dc);
}
BENCHMARK(BM_SmallFillRectOverPixmanRate);
#endif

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
