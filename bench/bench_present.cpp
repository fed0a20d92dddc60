// Presenting a full-HD window: the software framebuffer (X11 shared memory, what the SDL
// host uses) against SDL's OpenGL-backed framebuffer. Needs an X display of at least
// 1920 x 1080, e.g.  XVFB_SCREEN=1920x1080x24 tests/e2e/xvfb_run.sh build/native/bench_present
#include <cstddef> // before the emulation's headers, which use size_t

#include "host/sdl/framebuffer_upload.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void present_full_hd(benchmark::State& state, const char* acceleration) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, acceleration);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_BORDERLESS);
    SDL_Surface* framebuffer = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!framebuffer) {
        state.SkipWithError(SDL_GetError());
    } else {
        emu::Surface surface(kWidth, kHeight);
        const SDL_Rect all{0, 0, kWidth, kHeight};
        uint32_t value = 0;
        for (auto _ : state) {
            state.PauseTiming();
            std::fill(surface.pixels.begin(), surface.pixels.end(), ++value);
            state.ResumeTiming();
            emu::sdl::upload_rect(surface, framebuffer, all);
            SDL_UpdateWindowSurfaceRects(window, &all, 1);
        }
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_PresentFullHdFramebuffer(benchmark::State& state) {
    present_full_hd(state, "0");
}
BENCHMARK(BM_PresentFullHdFramebuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PresentFullHdOpenGl(benchmark::State& state) {
    present_full_hd(state, "1");
}
BENCHMARK(BM_PresentFullHdOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
