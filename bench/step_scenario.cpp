#include "step_scenario.h"

#include "emu/gdi_internal.h"
#include "emu/screen_scale.h"
#include "host/headless/headless_host.h"
#include "skin/CaptionBar.h"
#include "skin/CaptionBarLayout.h"
#include "skin/SkinDialog.h"
#include "skin/SkinTemplate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <time.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) * 1e-3;
}

constexpr UINT kCaptionStyle =
    CBS_TOP | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;
constexpr int kLeft = 64, kTop = 64; // where the dialog opens
constexpr int kSwing = 48;           // the pointer goes this far out and back again

// The headless host, timing each step from its start to the loop's next idle turn.
class TimingHost : public headless::HeadlessHost {
public:
    std::function<void()> on_step_done;

    void start_timing() {
        timing_ = true;
        started_cpu_ = thread_cpu_us();
        started_ = Clock::now();
    }
    bool wait_for_input() override {
        if (timing_) {
            const auto done = Clock::now();
            step_cpu_us.push_back(thread_cpu_us() - started_cpu_);
            timing_ = false;
            step_us.push_back(std::chrono::duration<double, std::micro>(done - started_).count());
            if (on_step_done) on_step_done();
        }
        return HeadlessHost::wait_for_input();
    }
    std::vector<double> step_us, step_cpu_us;

private:
    bool timing_ = false;
    Clock::time_point started_;
    double started_cpu_ = 0;
};

LRESULT CALLBACK PlainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Top-level windows with a few children each, out of the dialog's way, so the step pays
// for however many windows a paint check looks at.
void open_other_windows(int count, int screen_width, int screen_height) {
    // Registered again for each run: every run starts with a fresh window system.
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainWindowProc;
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BenchOther";
    RegisterClassA(&wc);
    for (int i = 0; i < count; ++i) {
        const int x = screen_width - 120 - (i % 10) * 8, y = screen_height - 140 - (i / 10) * 8;
        HWND top = CreateWindowExA(0, "BenchOther", "", WS_POPUP | WS_VISIBLE, x, y, 100, 100,
                                   nullptr, nullptr, nullptr, nullptr);
        if (!top) std::abort();
        for (int c = 0; c < 5; ++c)
            CreateWindowExA(0, "BenchOther", "", WS_CHILD | WS_VISIBLE, 4 + c * 18, 4, 16, 16, top,
                            nullptr, nullptr, nullptr);
    }
}

// The pointer's press point in the dialog's client coordinates, and the direction in
// which a step moves it.
void press_and_direction(const ScenarioSetup& s, POINT* press, POINT* out) {
    switch (s.gesture) {
    case Gesture::drag: {
        const RECT bar = CaptionBarRect(kCaptionStyle, true, s.width, s.height);
        *press = POINT{bar.left + 24, (bar.top + bar.bottom) / 2};
        *out = POINT{1, 1};
        return;
    }
    case Gesture::left:
        *press = POINT{2, s.height / 2}, *out = POINT{-1, 0};
        return;
    case Gesture::right:
        *press = POINT{s.width - 3, s.height / 2}, *out = POINT{1, 0};
        return;
    case Gesture::top:
        *press = POINT{s.width / 2, 2}, *out = POINT{0, -1};
        return;
    case Gesture::bottom:
        *press = POINT{s.width / 2, s.height - 3}, *out = POINT{0, 1};
        return;
    }
}

// Pixels of `now` that differ from `before` at the same client point, or lie outside it.
uint64_t changed_pixels(const emu::Surface& before, const emu::Surface& now) {
    uint64_t n = 0;
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x)
            if (x >= before.width || y >= before.height || before.at(x, y) != now.at(x, y)) ++n;
    return n;
}

} // namespace

double quantile(std::vector<double> sample, double q) {
    if (sample.empty()) return 0;
    std::sort(sample.begin(), sample.end());
    const size_t rank = size_t(std::ceil(q * double(sample.size())));
    return sample[std::min(sample.size() - 1, rank == 0 ? 0 : rank - 1)];
}

ScenarioResult run_scenario(const ScenarioSetup& setup) {
    emu::reset_window_system();
    TimingHost host;
    emu::set_host(&host);
    const int screen_w = std::max(1024, kLeft * 2 + setup.width + kSwing * setup.stride + 160);
    const int screen_h = std::max(768, kTop * 2 + setup.height + kSwing * setup.stride + 160);
    host.set_screen(screen_w, screen_h);
    emu::set_screen_scale(emu::DeviceScale(setup.scale));

    CSkinDialog dlg("Benchmark", 2, TRUE, 0, kCaptionStyle, 0);
    SKINDLGTEMPLATE record{};
    record.dlg.style = WS_POPUP | WS_VISIBLE;
    // The system font's dialog units are 2 x 2 pixels.
    record.dlg.x = short(kLeft / 2), record.dlg.y = short(kTop / 2);
    record.dlg.cx = short(setup.width / 2), record.dlg.cy = short(setup.height / 2);
    dlg.InitModalIndirect(&record.dlg, NULL, NULL);

    ScenarioResult result;
    RECT start{};
    emu::Surface before;
    emu::gdi::PixelWrites writes_before;
    POINT press{}, out{};
    press_and_direction(setup, &press, &out);
    POINT pointer{kLeft + press.x, kTop + press.y};

    host.queue([&] {
        open_other_windows(setup.other_windows, screen_w, screen_h);
        ::GetWindowRect(dlg.GetSafeHwnd(), &start);
        emu::inject_mouse_move(pointer);
    });
    host.queue([] { emu::inject_mouse_button(emu::MouseButton::left, true); });
    host.on_step_done = [&] {
        RECT now{};
        ::GetWindowRect(dlg.GetSafeHwnd(), &now);
        if (!EqualRect(&now, &start)) result.gesture_took_effect = true;
        if (!setup.count_pixels) return;
        const emu::gdi::PixelWrites w = emu::gdi::pixel_writes();
        result.painted += w.painted - writes_before.painted;
        result.erased += w.erased - writes_before.erased;
        result.carried += w.carried - writes_before.carried;
        result.cleared += w.cleared - writes_before.cleared;
        result.changed += changed_pixels(before, *emu::window_surface(dlg.GetSafeHwnd()));
    };
    for (int i = 0; i < setup.steps; ++i) {
        // Out for kSwing steps, back for kSwing, and so on.
        const int sign = (i / kSwing) % 2 == 0 ? 1 : -1;
        host.queue([&, sign] {
            pointer.x += sign * out.x * setup.stride;
            pointer.y += sign * out.y * setup.stride;
            if (setup.count_pixels) {
                const emu::Surface* s = emu::window_surface(dlg.GetSafeHwnd());
                const std::vector<uint32_t> packed = s->packed();
                before.width = s->width, before.height = s->height, before.stride = s->width;
                before.pixels.assign(packed.begin(), packed.end());
                writes_before = emu::gdi::pixel_writes();
            }
            host.start_timing();
            emu::inject_mouse_move(pointer);
        });
    }
    host.queue([] { emu::inject_mouse_button(emu::MouseButton::left, false); });
    host.queue([&] { dlg.EndDialog(IDCANCEL); });
    dlg.DoModal();
    result.step_us = std::move(host.step_us);
    result.step_cpu_us = std::move(host.step_cpu_us);
    emu::reset_window_system();
    emu::set_host(nullptr);
    emu::set_screen_scale(emu::DeviceScale());
    return result;
}

} // namespace bench
