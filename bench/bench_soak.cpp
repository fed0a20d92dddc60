// The soak: thousands of random-window cycles through the whole program on the headless
// host. Each cycle clicks "Random Window", drags the new window by its caption bar,
// drags its bottom right corner (a resize when it is sizable) and closes it. Every
// thousand cycles, with only the test dialog open, the live windows, GDI objects and DCs
// and the resident memory are sampled; the table goes to standard error and the growth
// from the first sample to the last is reported as counters.
//
//   build/native/bench/bench_soak                       10,000 cycles
//   SKINKIT_SOAK_CYCLES=100000 build/native/bench/bench_soak
#include "app/SkinApp.h"
#include "demo/TestDialog.h"
#include "emu/gdi_internal.h"
#include "emu/host.h"
#include "host/headless/headless_host.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr long kSampleEvery = 1000;

struct Sample {
    long cycle;
    size_t windows, gdi_objects, dcs;
    long rss_kb;
};

long resident_kb() {
    long pages_total = 0, pages_resident = 0;
    std::ifstream("/proc/self/statm") >> pages_total >> pages_resident;
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

POINT centre(const RECT& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void move(POINT pt) {
    emu::inject_mouse_move(pt);
}
void press(bool down) {
    emu::inject_mouse_button(emu::MouseButton::left, down);
}

// One action per idle turn of the program's message loop.
class SoakDriver {
public:
    SoakDriver(headless::HeadlessHost& host, long cycles) : host_(host), cycles_(cycles) {}

    bool on_idle() {
        HWND main = theApp.m_pMainWnd ? theApp.m_pMainWnd->m_hWnd : nullptr;
        if (!main) return false;
        HWND random = random_window(main);
        host_.advance_clock(1000); // no two presses ever make a double-click
        switch (step_++) {
        case 0: // with only the test dialog open
            if (done_ % kSampleEvery == 0) sample();
            if (done_ == cycles_) {
                ::PostMessageA(main, WM_CLOSE, 0, 0);
                step_ = 99;
                return true;
            }
            click(::GetDlgItem(main, ID_TEST_RANDOMWINDOW));
            return true;
        case 1: // drag by the caption bar
            if (random) ++opened_;
            if (random) drag(centre(window_rect(::GetDlgItem(random, 1))), 30, 20);
            return true;
        case 2: // drag the bottom right corner
            if (random) {
                const RECT rc = window_rect(random);
                drag(POINT{rc.right - 3, rc.bottom - 3}, 40, 30);
            }
            return true;
        default:
            if (random) {
                ::PostMessageA(random, WM_CLOSE, 0, 0);
                return true;
            }
            ++done_;
            step_ = 0;
            return on_idle();
        case 99:
            return false;
        }
    }

    const std::vector<Sample>& samples() const { return samples_; }
    long done() const { return done_; }
    long opened() const { return opened_; }

private:
    static RECT window_rect(HWND hwnd) {
        RECT rc{};
        ::GetWindowRect(hwnd, &rc);
        return rc;
    }
    static HWND random_window(HWND main) {
        for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (::GetWindow(h, GW_OWNER) == main) return h;
        return nullptr;
    }
    static void click(HWND hwnd) {
        move(centre(window_rect(hwnd)));
        press(true);
        press(false);
    }
    static void drag(POINT from, int dx, int dy) {
        move(from);
        press(true);
        move(POINT{from.x + dx, from.y + dy});
        move(POINT{from.x + dx / 2, from.y + dy / 2});
        press(false);
    }
    void sample() {
        samples_.push_back({done_, emu::live_windows(), emu::gdi::live_gdi_objects(),
                            emu::gdi::live_dcs(), resident_kb()});
    }

    headless::HeadlessHost& host_;
    long cycles_;
    long done_ = 0;
    long opened_ = 0;
    int step_ = 0;
    std::vector<Sample> samples_;
};

long cycles_wanted() {
    const char* text = std::getenv("SKINKIT_SOAK_CYCLES");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : 10000;
}

void BM_SoakRandomWindowCycles(benchmark::State& state) {
    const long cycles = cycles_wanted();
    for (auto _ : state) {
        headless::HeadlessHost host;
        emu::set_host(&host);
        emu::reset_window_system();
        SoakDriver driver(host, cycles);
        host.set_out_of_steps([&driver] { return driver.on_idle(); });
        theApp.InitInstance();
        emu::set_host(nullptr);

        const std::vector<Sample>& s = driver.samples();
        std::fprintf(stderr, "%10s %8s %8s %6s %10s\n", "cycle", "windows", "gdi", "dcs", "rss_kb");
        for (const Sample& x : s)
            std::fprintf(stderr, "%10ld %8zu %8zu %6zu %10ld\n", x.cycle, x.windows, x.gdi_objects,
                         x.dcs, x.rss_kb);
        if (driver.done() != cycles) state.SkipWithError("the program ended before the soak");
        if (driver.opened() != cycles) state.SkipWithError("a cycle opened no random window");
        if (s.size() < 2) continue;
        // From the first sample after warm-up (1,000 cycles) to the last.
        const Sample& first = s[1];
        const Sample& last = s.back();
        state.counters["cycles"] = double(driver.done());
        state.counters["windows"] = double(last.windows);
        state.counters["windows_growth"] = double(last.windows) - double(first.windows);
        state.counters["gdi_growth"] = double(last.gdi_objects) - double(first.gdi_objects);
        state.counters["dcs_growth"] = double(last.dcs) - double(first.dcs);
        state.counters["rss_first_kb"] = double(first.rss_kb);
        state.counters["rss_last_kb"] = double(last.rss_kb);
        state.counters["rss_growth_kb"] = double(last.rss_kb - first.rss_kb);
        state.counters["cycles_per_s"] =
            benchmark::Counter(double(driver.done()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_SoakRandomWindowCycles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
