// The input script language of the headless driver: one command per line, `#` starts a
// comment, coordinates are screen pixels.
//
//   move X Y      pointer to (X, Y)            wait MS        advance the clock
//   down / up     left button at the pointer   shot FILE.png  the whole screen
//   rdown / rup   right button                 dump FILE.json the window tree
//   click X Y     move, down, up (after the double-click time has passed)
//   dblclick X Y  two clicks inside the double-click time
//
// A file name may be written in double quotes to hold spaces or `#`.
#pragma once

#include "emu/win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

enum class Op { move, down, up, rdown, rup, click, dblclick, wait, shot, dump };

struct Command {
    Op op = Op::move;
    int line = 0; // 1-based line of the script
    int x = 0, y = 0;
    DWORD ms = 0;
    std::string file;
};

struct ScriptError {
    int line;
    std::string reason;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error; // the first bad line; then `commands` is empty
};

// Checks the whole script; coordinates must lie on `screen`.
ParsedScript parse_script(std::string_view text, const RECT& screen);

} // namespace headless
