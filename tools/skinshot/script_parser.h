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
//   monitors LAYOUT...  the desktop's monitors from now on, as --monitor writes them
//                 (X,Y,WxH[,work=X,Y,WxH][,primary]): the program hears of the change as
//                 of a desktop's. Later coordinates are still checked against the screen
//                 the script started on.
//   keydown KEY / keyup KEY   one key (or modifier) pressed or released on its own
//   type TEXT     types the text (UTF-8), one character at a time as text with no key of
//                 its own (VK_PACKET, WM_CHAR per byte), in one step: type "Hello, world"
//
// What the desktop did to a top-level window by itself (a window manager placed,
// minimised, restored or closed it), the window named by its handle as dumps show it:
//   desktop-place HWND L T R B    desktop-minimize HWND
//   desktop-restore HWND          desktop-close HWND
//
// The virtual screen, before any other line (a recorded session starts with them); the
// command line's --screen, --workarea and --base-units must agree with them:
//   screen W H    workarea L T R B    base-units X Y
//
// Key names are xdotool's, in any case; modifiers join a key with '+' and are keys alone:
//   keys       Escape (Esc), Return (Enter), Tab, space, BackSpace, Delete, Insert, Home,
//              End, Page_Up (Prior), Page_Down (Next), Left, Right, Up, Down, F1 .. F12,
//              a .. z, 0 .. 9
//   modifiers  alt, ctrl (control), shift; Alt_L, Alt_R, Control_L, Control_R, Shift_L,
//              Shift_R for one side
// Any other name is a line error.
//
// A file name may be written in double quotes to hold spaces or `#`.
#pragma once

#include "emu/host.h"
#include "emu/win32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

enum class Op {
    move,
    down,
    up,
    rdown,
    rup,
    click,
    dblclick,
    wait,
    shot,
    dump,
    key,
    type,
    keydown,
    keyup,
    desktop_place,
    desktop_minimize,
    desktop_restore,
    desktop_close,
    monitors,
};

struct Command {
    Op op = Op::move;
    int line = 0; // 1-based line of the script
    int x = 0, y = 0;
    DWORD ms = 0;
    std::string file;       // shot and dump: the file; type: the text
    std::vector<UINT> keys; // key: virtual-key codes, modifiers first; keydown, keyup: one
    uintptr_t window = 0;   // desktop-*: the window's handle
    RECT rect{};            // desktop-place: the window's new rectangle
    std::vector<emu::MonitorArea> monitors; // monitors: the primary first
};

// The virtual screen a script asks for; what it leaves out the command line or the
// defaults decide.
struct ScriptSetup {
    std::optional<SIZE> screen;
    std::optional<RECT> work_area;
    std::optional<SIZE> base_units;
};

struct ScriptError {
    int line;
    std::string reason;
};

struct ParsedScript {
    std::vector<Command> commands;
    ScriptSetup setup;
    std::optional<ScriptError> error; // the first bad line; then `commands` is empty
};

// A script is read as it comes, so a bad line is reported before the rest arrives, and
// what is kept is bounded: a source without end (a device, a pipe) meets a limit instead
// of exhausting memory.
class ScriptReader {
public:
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr size_t kMaxCommands = 1000000;

    // Coordinates must lie on `screen`, or on the script's own screen when it has a
    // screen line.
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
    int work_area_line_ = 0;
};

// Checks the whole script; coordinates must lie on `screen`, or on the script's own
// screen when it has a screen line.
ParsedScript parse_script(std::string_view text, const RECT& screen);

} // namespace headless
