// Which of a real window's reported rectangles the emulation must be told about.
//
// The host asks the desktop for rectangles (the emulated window moved or was sized) and
// the desktop reports the rectangles the window really takes, later and possibly
// differing: a window manager may move, size or refuse a request, or act on its own.
// Every answer that matches a request acknowledges it and the ones before it (a drag
// sends requests faster than they are answered). A report that matches no request is
// the desktop's own doing: it is the truth at once when nothing is awaited, else once
// the requests have stayed unanswered for kAnswerMs (a window manager that refuses a
// move may say nothing at all).
#pragma once

#include "emu/win32.h"

#include <deque>
#include <optional>

namespace emu::x11 {

class PlacementTracker {
public:
    static constexpr DWORD kAnswerMs = 250;

    // Where the window stands when it is created.
    explicit PlacementTracker(const RECT& created) : actual_(created) {}

    // The emulated window wants `wanted`: true when it must be asked of the desktop.
    bool request(const RECT& wanted, DWORD now);
    // The desktop says the window stands at `real`: the rectangle the emulated window
    // must take, if any (it may already stand there).
    std::optional<RECT> reported(const RECT& real);
    // Requests unanswered past their time: the rectangle the window really has.
    std::optional<RECT> expire(DWORD now);
    // When expire has something to do, if ever.
    std::optional<DWORD> deadline() const;

    const RECT& actual() const { return actual_; }
    bool awaiting() const { return !pending_.empty(); }

private:
    RECT actual_;
    std::deque<RECT> pending_; // oldest first
    DWORD deadline_ = 0;
};

} // namespace emu::x11
