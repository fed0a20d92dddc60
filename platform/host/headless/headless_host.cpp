#include "host/headless/headless_host.h"

namespace headless {

HeadlessHost::HeadlessHost() {
    set_screen(kDefaultWidth, kDefaultHeight);
}

void HeadlessHost::set_screen(int width, int height) {
    width_ = width;
    height_ = height;
    const int bar = height > kTaskBarHeight ? kTaskBarHeight : 0;
    work_area_ = {0, 0, width, height - bar};
}

void HeadlessHost::set_work_area(const RECT& area) {
    work_area_ = area;
}

void HeadlessHost::advance_clock(DWORD ms) {
    clock_goal_ = clock_ms_ + ms;
    step_clock();
}

void HeadlessHost::step_clock() {
    const std::optional<DWORD> due = emu::next_timer_due_after(clock_ms_);
    if (due && LONG(*clock_goal_ - *due) > 0) {
        clock_ms_ = *due;
        return;
    }
    clock_ms_ = *clock_goal_;
    clock_goal_.reset();
}

bool HeadlessHost::wait_for_input() {
    if (stopped_) return false;
    if (clock_goal_) {
        step_clock();
        return true;
    }
    if (steps_.empty()) {
        // The handler acted (queued steps or posted a message): let the loop look first.
        return out_of_steps_ && out_of_steps_();
    }
    // Take the step off the queue before running it: a step may re-enter the loop.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
}

} // namespace headless
