// Drag and resize steps through the X11 host: the pointer injected at the host's seam,
// the window moved or sized by its own handler as the kit does, the result presented.
// A resize step repaints what the kit repaints (the new strips and the moved border);
// "_repaint_all" variants repaint the whole window, so the whole window goes out.
// p50 and p99 of a step are counters; "_server" variants also wait until the X server
// has carried the step out. References in the same run: one round trip to the server,
// and sending the same window's pixels straight through XCB.
// Needs an X display at least 1920 x 1080, e.g.
//   XVFB_SCREEN=1920x1080x24 tests/e2e/xvfb_run.sh build/native/bench/bench_host
#include <cstddef> // before the emulation's headers, which use size_t

#include "host/x11/window_image.h"
#include "host/x11/x11_host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Drag {
    bool resize = false;
    bool repaint_all = false; // the whole window each step, else what the kit repaints
    SIZE base{};
    POINT grab{};
};
Drag g_drag;

LRESULT CALLBACK step_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEMOVE: {
        if (GetCapture() != hwnd) return 0;
        POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ClientToScreen(hwnd, &pt);
        if (!g_drag.resize) {
            SetWindowPos(hwnd, HWND_TOP, pt.x - g_drag.grab.x, pt.y - g_drag.grab.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
        } else {
            // A frame drag: the bottom-right corner follows the pointer, and the window
            // repaints before the step ends: all of it, or as the kit does, the strips that
            // came into view and the border lines that moved.
            RECT r;
            GetWindowRect(hwnd, &r);
            const RECT old_client{0, 0, r.right - r.left, r.bottom - r.top};
            MoveWindow(hwnd, r.left, r.top, pt.x - r.left, pt.y - r.top, TRUE);
            if (g_drag.repaint_all) {
                RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            } else {
                const RECT right{old_client.right - 1, 0, old_client.right, old_client.bottom};
                const RECT bottom{0, old_client.bottom - 1, old_client.right, old_client.bottom};
                InvalidateRect(hwnd, &right, TRUE);
                InvalidateRect(hwnd, &bottom, TRUE);
                UpdateWindow(hwnd);
            }
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH face = CreateSolidBrush(RGB(143, 127, 96));
        FillRect(dc, &r, face);
        DeleteObject(face);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(96, 80, 47));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 0, r.bottom - 1, nullptr);
        LineTo(dc, r.right - 1, r.bottom - 1);
        LineTo(dc, r.right - 1, 0);
        SelectObject(dc, old);
        DeleteObject(pen);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

void report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// state.range(0), (1): the window's size; `server`: each step also waits for the server.
void step(benchmark::State& state, bool resize, bool server, bool repaint_all = false) {
    std::string error, note;
    auto host = emu::x11::X11Host::open(error, note);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    emu::set_host(host.get());
    WNDCLASSA wc{};
    wc.lpfnWndProc = step_proc;
    wc.lpszClassName = "BenchStep";
    RegisterClassA(&wc);
    const int w = int(state.range(0)), h = int(state.range(1));
    const int left = resize ? 0 : 20, top = resize ? 0 : 100;
    HWND hwnd =
        CreateWindowExA(0, "BenchStep", "", WS_POPUP | WS_VISIBLE, left, top, resize ? w - 16 : w,
                        resize ? h - 16 : h, nullptr, nullptr, nullptr, nullptr);
    pump();
    host->present();
    host->round_trip();

    g_drag = Drag{resize, repaint_all, SIZE{w, h}, POINT{10, 10}};
    POINT at = resize ? POINT{w - 17, h - 17} : POINT{left + 10, top + 10};
    emu::inject_mouse_move(at);
    pump();
    SetCapture(hwnd);
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        // Back and forth by a few pixels, as a hand drags.
        const int d = (i++ % 16) < 8 ? 1 : -1;
        at = POINT{at.x + d * (resize ? 1 : 3), at.y + d * (resize ? 1 : 2)};
        const auto t0 = Clock::now();
        emu::inject_mouse_move(at);
        pump();
        host->present();
        if (server) host->round_trip();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    report(state, ms);
    ReleaseCapture();
    emu::reset_window_system();
    emu::set_host(nullptr);
}

void BM_DragStep(benchmark::State& state) {
    step(state, false, false);
}
void BM_DragStep_server(benchmark::State& state) {
    step(state, false, true);
}
void BM_ResizeStep(benchmark::State& state) {
    step(state, true, false);
}
void BM_ResizeStep_server(benchmark::State& state) {
    step(state, true, true);
}
void BM_ResizeStep_repaint_all(benchmark::State& state) {
    step(state, true, false, true);
}
void BM_ResizeStep_repaint_all_server(benchmark::State& state) {
    step(state, true, true, true);
}
BENCHMARK(BM_DragStep)->Args({600, 300})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DragStep_server)->Args({600, 300})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ResizeStep)
    ->Args({600, 300})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ResizeStep_server)
    ->Args({600, 300})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ResizeStep_repaint_all)
    ->Args({600, 300})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ResizeStep_repaint_all_server)
    ->Args({600, 300})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// References: one round trip, and a window's pixels sent straight through XCB.
void BM_RefRoundTrip(benchmark::State& state) {
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    if (!x) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::free(xcb_get_input_focus_reply(x->conn(), xcb_get_input_focus(x->conn()), nullptr));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    report(state, ms);
}
BENCHMARK(BM_RefRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RefRawPut_server(benchmark::State& state) {
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    if (!x) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int w = int(state.range(0)), h = int(state.range(1));
    xcb_connection_t* c = x->conn();
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t override_redirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x->root(), 0, 0, uint16_t(w), uint16_t(h), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x->screen().root_visual,
                      XCB_CW_OVERRIDE_REDIRECT, &override_redirect);
    xcb_map_window(c, window);
    emu::Surface surface(w, h, 0x8F7F60);
    std::vector<double> ms;
    {
        emu::x11::WindowImage image(c, window, x->shared_memory());
        for (auto _ : state) {
            const auto t0 = Clock::now();
            // The puts the server has done free their part of the ring, as in the host.
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                if ((e->response_type & 0x7F) == x->shm_completion_event())
                    image.completed(*reinterpret_cast<xcb_shm_completion_event_t*>(e));
                std::free(e);
            }
            image.put(surface, emu::Box{0, 0, w, h});
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    report(state, ms);
    xcb_destroy_window(c, window);
    xcb_flush(c);
}
BENCHMARK(BM_RefRawPut_server)
    ->Args({600, 300})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
