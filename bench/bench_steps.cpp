// Drag and frame-resize steps of a skinned dialog through the production message loop
// (headless host, in process): p50 and p99 of the step time per edge and window size,
// with other windows open, and the pixels written per step against those that changed.
//
// Each benchmark run is one modal run of many steps; its reported time is the mean step,
// its counters the quantiles. Repeat (--benchmark_repetitions) for min/median/max.
#include "step_scenario.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using bench::Gesture;
using bench::ScenarioSetup;

const char* name_of(Gesture g) {
    switch (g) {
    case Gesture::drag:
        return "drag";
    case Gesture::left:
        return "left";
    case Gesture::right:
        return "right";
    case Gesture::top:
        return "top";
    case Gesture::bottom:
        return "bottom";
    }
    return "?";
}

void run_timed(benchmark::State& state, ScenarioSetup setup) {
    for (auto _ : state) {
        const bench::ScenarioResult r = bench::run_scenario(setup);
        if (!r.gesture_took_effect) {
            state.SkipWithError("the window neither moved nor changed size");
            return;
        }
        const double total = std::accumulate(r.step_us.begin(), r.step_us.end(), 0.0);
        state.SetIterationTime(total / double(r.step_us.size()) * 1e-6);
        state.counters["p50_us"] = bench::quantile(r.step_us, 0.50);
        state.counters["p99_us"] = bench::quantile(r.step_us, 0.99);
        state.counters["max_us"] = bench::quantile(r.step_us, 1.0);
        state.counters["cpu_p50_us"] = bench::quantile(r.step_cpu_us, 0.50);
        state.counters["cpu_p99_us"] = bench::quantile(r.step_cpu_us, 0.99);
    }
}

void run_counted(benchmark::State& state, ScenarioSetup setup) {
    setup.count_pixels = true;
    for (auto _ : state) {
        const bench::ScenarioResult r = bench::run_scenario(setup);
        if (!r.gesture_took_effect || r.changed == 0) {
            state.SkipWithError("the window did not change");
            return;
        }
        const double steps = double(r.step_us.size());
        const double written = double(r.painted + r.erased + r.carried + r.cleared);
        state.SetIterationTime(1e-6);
        state.counters["written_per_changed"] = written / double(r.changed);
        state.counters["painted_per_step"] = double(r.painted) / steps;
        state.counters["erased_per_step"] = double(r.erased) / steps;
        state.counters["carried_per_step"] = double(r.carried) / steps;
        state.counters["cleared_per_step"] = double(r.cleared) / steps;
        state.counters["changed_per_step"] = double(r.changed) / steps;
    }
}

void add(const std::string& name, void (*fn)(benchmark::State&, ScenarioSetup),
         const ScenarioSetup& setup) {
    benchmark::RegisterBenchmark(name.c_str(), fn, setup)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) {
            return *std::max_element(v.begin(), v.end());
        });
}

std::string size_name(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

void register_all() {
    for (auto [w, h] : {std::pair{600, 300}, std::pair{1920, 1080}})
        add("drag_step/" + size_name(w, h), run_timed, {Gesture::drag, w, h});
    for (Gesture g : {Gesture::left, Gesture::right, Gesture::top, Gesture::bottom})
        add(std::string("resize_step/") + name_of(g) + "/600x300", run_timed, {g, 600, 300});
    for (auto [w, h] : {std::pair{1200, 600}, std::pair{1920, 1080}, std::pair{2560, 1440}})
        add("resize_step/right/" + size_name(w, h), run_timed, {Gesture::right, w, h, 192});
    for (int others : {0, 1, 10, 50}) {
        ScenarioSetup setup{Gesture::drag, 600, 300};
        setup.other_windows = others;
        add("drag_step_with_windows/" + std::to_string(others), run_timed, setup);
    }
    // A high-DPI screen: the same steps at scale 2 (four times the device pixels) beside
    // scale 1, in the same run.
    for (Gesture g : {Gesture::drag, Gesture::right, Gesture::bottom})
        for (double scale : {1.0, 2.0, 1.5}) {
            ScenarioSetup setup{g, 600, 300};
            setup.scale = scale;
            add(std::string("scaled_step/") + name_of(g) + "/600x300/" +
                    (scale == 1.5 ? "1.5" : std::to_string(int(scale))) + "x",
                run_timed, setup);
        }
    for (Gesture g : {Gesture::left, Gesture::right, Gesture::top, Gesture::bottom})
        for (int stride : {1, 2}) {
            ScenarioSetup setup{g, 600, 300, 96, stride};
            add(std::string("pixels_per_step/") + name_of(g) + "/" + std::to_string(stride) + "px",
                run_counted, setup);
        }
}

} // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
