// Drives a skinned window from outside, as a person's mouse would, and times each step from
// the injected pointer motion to the moment the X server shows the new pixels.
//
//   step_probe drag TITLE [STEPS]          caption drag, steps of 2 pixels right and left
//   step_probe resize TITLE WxH [STEPS]    frame drag of the bottom-right corner: first to
//                                          W x H, then steps of 2 pixels out and in
//
// Prints "p50 p99 max" in milliseconds. The window must stand alone on a black root (Xvfb
// -br, no window manager) with room around it; its colours are read from the screen.
#include "x11_probe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using desktop_probe::now_ms;
using desktop_probe::Rect;
using desktop_probe::X11Probe;

namespace {

constexpr int kDelta = 2;
constexpr double kStepTimeoutMs = 3000;

void pause_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Polls until `shown` holds; the time it took, or a negative value on timeout.
double await_shown(const std::function<bool()>& shown, double start) {
    while (!shown()) {
        if (now_ms() - start > kStepTimeoutMs) return -1;
    }
    return now_ms() - start;
}

void report(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    const size_t p99 = std::min(n - 1, static_cast<size_t>(std::ceil(0.99 * n)) - 1);
    std::printf("%.3f %.3f %.3f\n", samples[n / 2], samples[p99], samples.back());
}

[[noreturn]] void give_up(const char* what, int step) {
    std::fprintf(stderr, "step_probe: %s: the new pixels did not show within %.0f ms (step %d)\n",
                 what, kStepTimeoutMs, step);
    std::exit(1);
}

// Caption drag: the window moves right and left by kDelta; the column it enters shows its
// border at once.
std::vector<double> drag(X11Probe& probe, Rect r, int steps) {
    const int row = r.y + r.height / 2;
    const uint32_t light = probe.pixel(r.x, row), shadow = probe.pixel(r.x + r.width - 1, row);
    probe.move_pointer(r.x + 180, r.y + 12);
    pause_ms(100);
    probe.button(true);
    pause_ms(100);
    int pointer_x = r.x + 180;
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) {
        const int dx = i % 2 == 0 ? kDelta : -kDelta;
        const double start = now_ms();
        pointer_x += dx;
        probe.move_pointer(pointer_x, r.y + 12);
        // Moving right, the window's right column enters new ground; moving left, its left.
        const int column = dx > 0 ? r.x + r.width - 1 + dx : r.x + dx;
        const uint32_t border = dx > 0 ? shadow : light;
        const double took = await_shown([&] { return probe.pixel(column, row) == border; }, start);
        if (took < 0) give_up("drag", i);
        samples.push_back(took);
        r.x += dx;
        pause_ms(10);
    }
    probe.button(false);
    return samples;
}

// Frame drag of the bottom-right corner: the corner pixel of the new size shows the border,
// and after shrinking the old corner shows the root again.
std::vector<double> resize(X11Probe& probe, Rect r, int width, int height, int steps) {
    const uint32_t shadow = probe.pixel(r.x + r.width - 1, r.y + r.height - 1);
    const int grab_x = 5, grab_y = 3; // inside the bottom-right corner zone
    probe.move_pointer(r.x + r.width - grab_x, r.y + r.height - grab_y);
    pause_ms(100);
    probe.button(true);
    pause_ms(100);
    probe.move_pointer(r.x + width - grab_x, r.y + height - grab_y);
    if (await_shown([&] { return probe.pixel(r.x + width - 1, r.y + height - 1) == shadow; },
                    now_ms()) < 0) {
        give_up("resize to the start size", 0);
    }
    r.width = width;
    r.height = height;
    pause_ms(300);
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) {
        const int d = i % 2 == 0 ? kDelta : -kDelta;
        const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
        const double start = now_ms();
        probe.move_pointer(right + d + 1 - grab_x, bottom + d + 1 - grab_y);
        const double took = await_shown(
            [&] {
                return probe.pixel(right + d, bottom + d) == shadow &&
                       (d > 0 || probe.pixel(right, bottom) == 0);
            },
            start);
        if (took < 0) give_up("resize", i);
        samples.push_back(took);
        r.width += d;
        r.height += d;
        pause_ms(10);
    }
    probe.button(false);
    return samples;
}

int usage() {
    std::fprintf(stderr, "usage: step_probe drag TITLE [STEPS] | resize TITLE WxH [STEPS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    int width = 0, height = 0, steps = 200;
    int next = 3;
    if (mode == "resize") {
        if (argc < 4 || std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return usage();
        next = 4;
    } else if (mode != "drag") {
        return usage();
    }
    if (argc > next) steps = std::atoi(argv[next]);
    if (steps < 1) return usage();

    X11Probe probe;
    const Window window = probe.find_window(argv[2], 30000);
    if (!window) {
        std::fprintf(stderr, "step_probe: no window \"%s\" within 30 s\n", argv[2]);
        return 1;
    }
    pause_ms(500); // let the program finish its first paint
    const Rect r = probe.geometry(window);
    report(mode == "drag" ? drag(probe, r, steps) : resize(probe, r, width, height, steps));
    return 0;
}
