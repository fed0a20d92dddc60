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
//
// A window manager may put a window it has just framed elsewhere than asked and still
// honour a move asked afterwards (i3 places a new floating window where its own title
// bar and border would have put it, then drops them for a borderless one): the first
// report after the map that is not an answer and differs from the place asked at the
// map asks for that place once more, if it comes within kMapAnswerMs.
//
// A window manager may keep a window where it stands and still give it the size asked
// (weston does so with every move a program asks): a request that changed the size and
// has, when its time is up, that size elsewhere than asked, is followed by one for the
// rectangle from where the window stands to the far edges the request wanted, so a
// maximise fills the screen from there rather than reaching past its edges. The emulation
// takes that rectangle at once.
#pragma once

#include "emu/win32.h"

#include <deque>
#include <optional>

namespace emu::x11 {

class PlacementTracker {
public:
    static constexpr DWORD kAnswerMs = 250;
    static constexpr DWORD kMapAnswerMs = 1000;

    // Where the window stands when it is created.
    explicit PlacementTracker(const RECT& created) : actual_(created) {}

    // The emulated window wants `wanted`: true when it must be asked of the desktop.
    bool request(const RECT& wanted, DWORD now);
    // The window was mapped asking for `asked`.
    void mapped(const RECT& asked, DWORD now);
    // A report about the framed window, before reported(): the place to ask for once
    // more, if any; it is then awaited as a request.
    std::optional<RECT> ask_again(const RECT& real, DWORD now);
    // The desktop says the window stands at `real`: the rectangle the emulated window
    // must take, if any (it may already stand there).
    std::optional<RECT> reported(const RECT& real);
    // Before expire(): when the last request's place was refused and its size given, what
    // can be had of it, to ask for now; it is then awaited as a request.
    std::optional<RECT> ask_for_edges(DWORD now);
    // Requests unanswered past their time: the rectangle the window really has.
    std::optional<RECT> expire(DWORD now);
    // When expire has something to do, if ever.
    std::optional<DWORD> deadline() const;

    const RECT& actual() const { return actual_; }
    bool awaiting() const { return !pending_.empty(); }

private:
    struct Request {
        RECT wanted;
        RECT from; // what the window was to be before it
    };
    void await(const RECT& wanted, const RECT& from, DWORD now);

    RECT actual_;
    std::deque<Request> pending_; // oldest first
    DWORD deadline_ = 0;
    std::optional<RECT> asked_at_map_;
    DWORD map_deadline_ = 0;
};

} // namespace emu::x11
