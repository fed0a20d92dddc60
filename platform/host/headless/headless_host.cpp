#include "host/headless/headless_host.h"

#include <algorithm>

namespace headless {

HeadlessHost::HeadlessHost() {
    set_screen(kDefaultWidth, kDefaultHeight);
}

void HeadlessHost::set_screen(int width, int height) {
    const int bar = height > kTaskBarHeight ? kTaskBarHeight : 0;
    monitors_ = {{RECT{0, 0, width, height}, RECT{0, 0, width, height - bar}}};
}

void HeadlessHost::set_work_area(const RECT& area) {
    monitors_.front().work = area;
}

bool HeadlessHost::set_monitors(std::vector<emu::MonitorArea> monitors) {
    if (monitors.empty()) return false;
    for (const emu::MonitorArea& m : monitors) {
        RECT inside;
        if (m.rect.left < 0 || m.rect.top < 0 || IsRectEmpty(&m.work) ||
            !IntersectRect(&inside, &m.work, &m.rect) || !EqualRect(&inside, &m.work))
            return false;
    }
    monitors_ = std::move(monitors);
    return true;
}

bool HeadlessHost::change_monitors(std::vector<emu::MonitorArea> monitors) {
    const std::vector<emu::MonitorArea> before = monitors_;
    if (!set_monitors(std::move(monitors))) return false;
    bool display = before.size() != monitors_.size();
    bool work = display;
    for (size_t i = 0; i < before.size() && i < monitors_.size(); ++i) {
        display |= !EqualRect(&before[i].rect, &monitors_[i].rect);
        work |= !EqualRect(&before[i].work, &monitors_[i].work);
    }
    if (display) emu::display_changed();
    if (work) emu::work_area_changed();
    return true;
}

RECT HeadlessHost::screen_rect() const {
    RECT all{0, 0, 0, 0};
    for (const emu::MonitorArea& m : monitors_) {
        all.right = std::max(all.right, m.rect.right);
        all.bottom = std::max(all.bottom, m.rect.bottom);
    }
    return all;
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
