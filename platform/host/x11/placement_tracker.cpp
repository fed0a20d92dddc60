#include "placement_tracker.h"
#include "tick_time.h"

#include <algorithm>

namespace emu::x11 {

namespace {

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool same_size(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

} // namespace

bool PlacementTracker::request(const RECT& wanted, DWORD now) {
    asked_at_map_.reset(); // the program wants another place now
    const RECT last = pending_.empty() ? actual_ : pending_.back().wanted;
    if (same(wanted, last)) return false;
    await(wanted, last, now);
    return true;
}

void PlacementTracker::await(const RECT& wanted, const RECT& from, DWORD now) {
    pending_.push_back(Request{wanted, from});
    deadline_ = now + kAnswerMs;
}

void PlacementTracker::mapped(const RECT& asked, DWORD now) {
    asked_at_map_ = asked;
    map_deadline_ = now + kMapAnswerMs;
}

std::optional<RECT> PlacementTracker::ask_again(const RECT& real, DWORD now) {
    if (!asked_at_map_) return std::nullopt;
    // Answers to requests sent before the map may still come; the desktop's own
    // placement is what follows them.
    if (std::any_of(pending_.begin(), pending_.end(),
                    [&](const Request& r) { return same(r.wanted, real); }))
        return std::nullopt;
    const RECT asked = *asked_at_map_;
    asked_at_map_.reset();
    const bool in_time = !later_or_same(now, map_deadline_);
    if (!in_time || same(asked, real)) return std::nullopt;
    await(asked, pending_.empty() ? actual_ : pending_.back().wanted, now);
    return asked;
}

std::optional<RECT> PlacementTracker::ask_for_edges(DWORD now) {
    if (pending_.empty() || !later_or_same(now, deadline_)) return std::nullopt;
    const Request last = pending_.back();
    // The size asked for, elsewhere: the place was refused. A request that only moved the
    // window has nothing more to give.
    if (!same_size(last.wanted, actual_) || same_size(last.wanted, last.from) ||
        (actual_.left == last.wanted.left && actual_.top == last.wanted.top))
        return std::nullopt;
    const RECT edges{actual_.left, actual_.top, last.wanted.right, last.wanted.bottom};
    if (edges.right <= edges.left || edges.bottom <= edges.top) return std::nullopt;
    pending_.clear();
    await(edges, actual_, now);
    return edges;
}

std::optional<RECT> PlacementTracker::reported(const RECT& real) {
    actual_ = real;
    auto answered = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Request& r) { return same(r.wanted, real); });
    if (answered != pending_.end()) {
        pending_.erase(pending_.begin(), answered + 1);
        return std::nullopt;
    }
    if (!pending_.empty()) return std::nullopt;
    return real;
}

std::optional<RECT> PlacementTracker::expire(DWORD now) {
    if (pending_.empty() || !later_or_same(now, deadline_)) return std::nullopt;
    pending_.clear();
    return actual_;
}

std::optional<DWORD> PlacementTracker::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return deadline_;
}

} // namespace emu::x11
