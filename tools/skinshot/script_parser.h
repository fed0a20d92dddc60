// The input script language of the headless driver: one command per line, `#` starts a
// comment, coordinates are screen pixels.
//
//   move X Y      pointer to (X, Y)            wait MS        advance the clock
//   down / up     left button at the pointer   shot FILE.png  the whole screen
//   rdown / rup   right button                 dump FILE.json the window tree
//   click X Y     move, down, up (after the double-click time has passed)
//   dblclick X Y  two clicks inside the double-click time
//   key CHORD     press the chord's keys in order, then release them in reverse, in one
//                 step: key Escape, key Return, key alt+F4
//   type TEXT     types the text (UTF-8), one character at a time as text with no key of
//                 its own (VK_PACKET, WM_CHAR per byte), in one step: type "Hello, world"
//
// Key names are xdotool's, in any case; modifiers join a key with '+' and are keys alone:
//   keys       Escape (Esc), Return (Enter), Tab, space, BackSpace, Delete, Insert, Home,
//              End, Page_Up (Prior), Page_Down (Next), Left, Right, Up, Down, F1 .. F12,
//              a .. z, 0 .. 9
//   modifiers  alt, ctrl (control), shift
// Any other name is a line error.
//
// A file name may be written in double quotes to hold spaces or `#`.
#pragma once

#include "emu/win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

enum class Op { move, down, up, rdown, rup, click, dblclick, wait, shot, dump, key, type };

struct Command {
    Op op = Op::move;
    int line = 0; // 1-based line of the script
    int x = 0, y = 0;
    DWORD ms = 0;
    std::string file;       // shot and dump: the file; type: the text
    std::vector<UINT> keys; // key: virtual-key codes, modifiers first
};

struct ScriptError {
    int line;
    std::string reason;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error; // the first bad line; then `commands` is empty
};

// A script is read as it comes, so a bad line is reported before the rest arrives, and
// what is kept is bounded: a source without end (a device, a pipe) meets a limit instead
// of exhausting memory.
class ScriptReader {
public:
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr size_t kMaxCommands = 1000000;

    // Coordinates must lie on `screen`.
    explicit ScriptReader(const RECT& screen) : screen_(screen) {}

    // The next piece of the text. False once a line is bad: nothing more is taken.
    bool feed(std::string_view chunk);
    // The text has ended (its last line may lack a newline): the script as read.
    ParsedScript finish();

private:
    bool take_line(std::string_view line);
    bool fail(std::string reason);

    RECT screen_;
    ParsedScript script_;
    std::string partial_; // the start of a line whose end has not come yet
    int line_number_ = 0;
};

// Checks the whole script; coordinates must lie on `screen`.
ParsedScript parse_script(std::string_view text, const RECT& screen);

} // namespace headless
