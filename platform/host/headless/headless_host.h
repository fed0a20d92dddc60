// The headless host: a virtual screen, a virtual clock and a queue of scripted steps.
// The program's message loop and the driver alternate strictly: whenever the loop is idle
// it calls wait_for_input, which runs exactly one queued step (an input event, a clock
// advance, a screenshot...) and hands control back. Nothing runs concurrently, so every
// run of the same steps is the same run.
#pragma once

#include "emu/host.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace headless {

class HeadlessHost : public emu::Host {
public:
    using Step = std::function<void()>;
    // Asked when the loop is idle and no step is left: may queue more steps or act on the
    // program (e.g. close it); returns false when the driver has nothing more to do.
    using OutOfSteps = std::function<bool()>;

    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 768;
    static constexpr int kTaskBarHeight = 30;
    static constexpr DWORD kStartMs = 1000;

    HeadlessHost();

    // One monitor; the work area keeps the task bar along the bottom edge unless set
    // explicitly.
    void set_screen(int width, int height);
    // The primary monitor's work area.
    void set_work_area(const RECT& area);
    // Several monitors, the primary first: the screen is what holds them all, from 0, 0.
    // False, and no change, for an empty list, a monitor at negative coordinates or a
    // work area that is empty or not on its monitor.
    bool set_monitors(std::vector<emu::MonitorArea> monitors);
    // The same, while the program runs: its windows hear of it as from a desktop
    // (WM_DISPLAYCHANGE when a monitor changed, WM_SETTINGCHANGE when a work area did).
    bool change_monitors(std::vector<emu::MonitorArea> monitors);

    RECT screen_rect() const override;
    RECT work_area() const override { return monitors_.front().work; }
    std::vector<emu::MonitorArea> monitors() const override { return monitors_; }
    DWORD now_ms() const override { return clock_ms_; }
    // Moves the clock on by `ms`, stopping at each timer due on the way: the loop takes
    // that WM_TIMER before the clock goes on (at the next wait_for_input, before any
    // further step), so timers fire in order and at the times they are due.
    void advance_clock(DWORD ms);
    // The clock has not yet reached the end of the last advance.
    bool clock_moving() const { return clock_goal_.has_value(); }

    void queue(Step step) { steps_.push_back(std::move(step)); }
    size_t pending_steps() const { return steps_.size(); }
    void set_out_of_steps(OutOfSteps handler) { out_of_steps_ = std::move(handler); }
    // From now on wait_for_input returns false: the waiting loop gets WM_QUIT.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    bool wait_for_input() override;
    void cursor_shape_changed(int id) override { cursor_shape_ = id; }
    // The standard cursor id last shown (0 for none).
    int cursor_shape() const { return cursor_shape_; }

private:
    void step_clock();

    std::vector<emu::MonitorArea> monitors_;
    DWORD clock_ms_ = kStartMs;
    int cursor_shape_ = 0;
    std::optional<DWORD> clock_goal_;
    bool stopped_ = false;
    std::deque<Step> steps_;
    OutOfSteps out_of_steps_;
};

} // namespace headless
