// The seam between the emulated window system and where its top-level windows appear:
// the headless host (virtual screen, scripted input, virtual clock) or the X11 host (real
// windows). Programs see only the emulated state; a host shows it, feeds input in and,
// with real windows, brings back what the desktop did to them.
#pragma once

#include "emu/common/surface.h"
#include "emu/win32.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// One monitor of the desktop, in screen coordinates.
struct MonitorArea {
    RECT rect;
    RECT work; // the part windows may fill: the monitor less docks and task bars
};

class Host {
public:
    virtual ~Host() = default;

    virtual RECT screen_rect() const = 0;
    virtual RECT work_area() const = 0;
    // The monitors, the primary first. A host that knows of one monitor only need not say:
    // the screen with the work area.
    virtual std::vector<MonitorArea> monitors() const { return {{screen_rect(), work_area()}}; }
    // Milliseconds for message times and double-click timing (GetTickCount).
    virtual DWORD now_ms() const = 0;

    // Called by the message loop when no message is waiting and nothing needs painting:
    // block until the host has injected input (or otherwise changed the state), then
    // return true. Return false when no input will ever come again; the waiting loop
    // then receives WM_QUIT. A host with a clock of its own also returns true once the
    // time next_timer_due() tells has come, so the loop can take the WM_TIMER.
    virtual bool wait_for_input() = 0;

    // A top-level window was created, moved, resized, shown, hidden, minimised, restored,
    // or changed z-order or top-most state. The host reads the new state through the API.
    virtual void top_level_changed(HWND) {}
    virtual void top_level_destroyed(HWND) {}
    // Painting has settled (the message loop is about to wait): show what was drawn.
    virtual void present() {}
    // SetCursor: the standard cursor id (32512 ...) now shown, or 0 for none.
    virtual void cursor_shape_changed(int) {}
    // SetCursorPos moved the pointer (the emulated position is already updated).
    virtual void cursor_warped(POINT) {}
    // Where the real pointer is now, for a host that has one (GetCursorPos reads it, as on
    // Windows, rather than the position of the last mouse message). False: use the
    // position of the last injected move.
    virtual bool query_cursor_pos(POINT&) const { return false; }
    // Capture taken (hwnd) or released (nullptr).
    virtual void capture_changed(HWND) {}
    // The desktop's clipboard, for a host that shares one with other programs. The
    // emulation keeps what its programs put on the clipboard and offers the host its text
    // (UTF-8) after each change (none: emptied, or no text).
    virtual void offer_clipboard_text(std::optional<std::string>) {}
    // Text another program holds on the desktop's clipboard, newer than the emulation's
    // own; none when no other program holds any.
    virtual std::optional<std::string> foreign_clipboard_text() { return std::nullopt; }
};

// The host in use. Until one is set, a built-in stand-in serves: screen 1024 x 768,
// work area 0, 0, 1024, 738, a clock that only advance_clock moves, and no input (its
// wait_for_input returns false).
void set_host(Host* host);
Host& host();

// Input from the host, in screen coordinates. Each call routes one event through the
// window system as Windows does: it lands in the message queue (mouse messages go to the
// capture holder or the window under the pointer; a second press inside the double-click
// time and distance becomes WM_LBUTTONDBLCLK for classes with CS_DBLCLKS).
enum class MouseButton { left, right };
void inject_mouse_move(POINT screen);
void inject_mouse_button(MouseButton button, bool down);
// The system font's dialog base units (GetDialogBaseUnits, templates without a font of
// their own): 8 x 16 unless set here, for instance to those of another system whose
// windows are to be compared pixel for pixel. False, and no change, unless both are
// positive.
bool set_system_dialog_units(SIZE units);
// A key pressed or released, by its Windows virtual-key code (VK_ESCAPE 0x1B ...; a left
// or right modifier may be given as VK_LMENU ... or as VK_MENU ...). The key goes to the
// focus window, else to the active window; the emulation derives the rest: WM_SYSKEY*
// while Alt is down, scan codes and flags in lParam, WM_CHAR in TranslateMessage, the
// state GetKeyState reports. A release of a key that is not down is ignored.
void inject_key(UINT vk, bool down);
// A key pressed that typed `text` (UTF-8; empty: nothing) in the host's keyboard layout:
// TranslateMessage makes its WM_CHARs from that text instead of the US layout, one per
// byte as Windows sends a multi-byte code page's characters. Bytes that are not
// well-formed UTF-8 become '?', Windows' default character.
void inject_typed_key(UINT vk, std::string_view text);
// Text typed with no key of its own (a compose sequence, an input method, a script's
// `type`): a VK_PACKET press and release, as Windows gives SendInput's Unicode input,
// whose WM_CHARs carry the text.
void inject_text(std::string_view text);
// What the desktop did to a top-level window on its own or instead of what was asked (a
// window manager moved, sized, minimised or restored it, or refused a request): the
// emulated window takes that state, and its program receives what Windows sends when
// another program does the same (WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE,
// WM_SIZE). The host hears of the change as of any other and finds nothing to ask.
void desktop_placed(HWND top_level, RECT screen);
void desktop_minimized(HWND top_level);
void desktop_restored(HWND top_level);
// The desktop gave the keyboard focus to a top-level window (a task bar, "show desktop"
// undone, a workspace switch). A window disabled by a modal run is not activated: as on
// Windows, the last active pop-up of its owner is, if it can be. Returns the window that
// should hold the focus (null: none can), for the host to tell the desktop.
HWND desktop_focused(HWND top_level);
// The desktop's screen or monitors changed (size, number, arrangement): every top-level
// window receives WM_DISPLAYCHANGE, as on Windows. A work area changed (a panel came,
// went or moved, or the monitor under it changed): WM_SETTINGCHANGE with
// SPI_SETWORKAREA. The host answers with the new state before it calls these, and after
// a display change that moved work areas it calls both, in this order.
void display_changed();
void work_area_changed();
// When the earliest timer (SetTimer) is due on the host's clock, none without timers; a
// timer already due but not yet taken counts. The message loop asks before it waits, and
// so may a host while it waits: only the program's own code changes the timers.
std::optional<DWORD> next_timer_due();
// The earliest due time strictly after `after`: how a virtual clock steps from one timer
// to the next without stopping twice at one that its loop did not take.
std::optional<DWORD> next_timer_due_after(DWORD after);
// Moves the stand-in host's clock (hosts with their own clock ignore this).
void advance_clock(DWORD ms);

// What hosts and tests read back.
const Surface* window_surface(HWND top_level); // backing store of a top-level window
// The host has shown everything drawn so far: clears the backing store's dirty box.
void mark_presented(HWND top_level);
int current_cursor_id(); // standard id of the shape shown, 0 for none
size_t live_windows();
// For tests that hold the emulation to what the program asked for: each rectangle the
// program itself invalidates (InvalidateRect, RedrawWindow with RDW_INVALIDATE), in the
// window's client coordinates, before it is clipped or passed on to children. Empty: none.
using InvalidationObserver = std::function<void(HWND, const RECT&, bool erase)>;
void set_invalidation_observer(InvalidationObserver observer);
// Clears every window, class change, queue, capture and hook: a fresh window system for
// the next test. Windows still alive are destroyed first.
void reset_window_system();

} // namespace emu
