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
//   monitors SPEC...  the desktop's monitors from now on, as --monitor writes them
//                 (X,Y,WxH[,work=X,Y,WxH][,primary]): the program hears of the change as
//                 of a desktop's. Later coordinates are still checked against the screen
//                 the script started on.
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

#include "emu/host.h"
#include "emu/win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

enum class Op { move, down, up, rdown, rup, click, dblclick, wait, shot, dump, key, monitors };

struct Command {
    Op op = Op::move;
    int line = 0; // 1-based line of the script
    int x = 0, y = 0;
    DWORD ms = 0;
    std::string file;
    std::vector<UINT> keys;                 // key: virtual-key codes, modifiers first
    std::vector<emu::MonitorArea> monitors; // monitors: the primary first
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
