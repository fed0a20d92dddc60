// The desktop's clipboard through the X server's CLIPBOARD selection: text the program
// copied is offered to other clients as UTF8_STRING or STRING (Latin-1), with TARGETS
// telling which; text another client holds is asked for when the program pastes. Line
// ends are the desktop's "\n" outside and Windows' "\r\n" inside.
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <optional>
#include <string>

namespace emu::x11 {

class DesktopClipboard {
public:
    DesktopClipboard(xcb_connection_t* conn, xcb_window_t root, xcb_visualid_t visual);
    ~DesktopClipboard();

    // Takes the selection with `text` (UTF-8, "\r\n" lines), or gives it up (none).
    void offer(std::optional<std::string> text);
    // The text another client holds, none when no other client holds the selection or it
    // did not answer within a second. Events that come meanwhile go to `keep`.
    std::optional<std::string> foreign_text(const std::function<void(xcb_generic_event_t*)>& keep);
    // SelectionRequest and SelectionClear for our window: answered here. False for any
    // other event.
    bool take_event(const xcb_generic_event_t& event);

private:
    xcb_atom_t atom(const char* name);
    void ensure_window();
    void answer(const xcb_selection_request_event_t& request);

    xcb_connection_t* conn_;
    xcb_window_t root_;
    xcb_visualid_t visual_;
    xcb_window_t window_ = XCB_WINDOW_NONE; // made when first needed
    std::optional<std::string> text_;       // what we offer, desktop line ends
    xcb_atom_t clipboard_ = 0, targets_ = 0, utf8_ = 0, property_ = 0;
};

// Line ends and encodings between the two sides.
std::string to_desktop_lines(const std::string& text);
std::string to_windows_lines(const std::string& text);
std::string latin1_from_utf8(const std::string& text); // '?' for what Latin-1 lacks
std::string utf8_from_latin1(const std::string& text);

} // namespace emu::x11
