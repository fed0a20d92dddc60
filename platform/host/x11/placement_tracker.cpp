#include "placement_tracker.h"

#include <algorithm>

namespace emu::x11 {

namespace {

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

bool PlacementTracker::request(const RECT& wanted, DWORD now) {
    const RECT& last = pending_.empty() ? actual_ : pending_.back();
    if (same(wanted, last)) return false;
    pending_.push_back(wanted);
    deadline_ = now + kAnswerMs;
    return true;
}

std::optional<RECT> PlacementTracker::reported(const RECT& real) {
    actual_ = real;
    auto answered = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const RECT& r) { return same(r, real); });
    if (answered != pending_.end()) {
        pending_.erase(pending_.begin(), answered + 1);
        return std::nullopt;
    }
    if (!pending_.empty()) return std::nullopt;
    return real;
}

std::optional<RECT> PlacementTracker::expire(DWORD now) {
    if (pending_.empty() || DWORD(now - deadline_) >= 0x80000000u) return std::nullopt;
    pending_.clear();
    return actual_;
}

std::optional<DWORD> PlacementTracker::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return deadline_;
}

} // namespace emu::x11
