// One skinned dialog dragged or resized through the production message loop on the
// headless host, one pointer step at a time, each step timed from its input to the moment
// the loop is idle again (everything handled and painted).
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

enum class Gesture { drag, left, right, top, bottom };

struct ScenarioSetup {
    Gesture gesture = Gesture::right;
    int width = 600, height = 300;
    int steps = 400;           // timed pointer steps of `stride` pixels, back and forth
    int stride = 1;            // pixels per step
    int other_windows = 0;     // top-level windows open besides the dialog
    bool count_pixels = false; // compare the dialog's pixels before and after each step
    double scale = 1.0;        // device pixels per program pixel (a high-DPI screen)
};

struct ScenarioResult {
    std::vector<double> step_us;     // wall time, one per timed step
    std::vector<double> step_cpu_us; // the thread's processor time (kernel included): what
                                     // the step cost without the waits of a shared machine
    // Over all timed steps (with count_pixels): pixels the emulation wrote, by why, and
    // pixels of the dialog that changed value or were newly exposed.
    uint64_t painted = 0, erased = 0, carried = 0, cleared = 0, changed = 0;
    bool gesture_took_effect = false; // the window moved or changed size
};

ScenarioResult run_scenario(const ScenarioSetup& setup);

// The q-quantile (0..1) of a sample, by nearest rank.
double quantile(std::vector<double> sample, double q);

} // namespace bench
