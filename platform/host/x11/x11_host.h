// The host that shows every emulated top-level window as a real borderless X window,
// speaking to the X server directly (XCB), and feeds the real pointer, keyboard and the
// window manager's doings into the emulation. It never waits for the server while a
// window is dragged or sized.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/host.h"
#include "key_map.h"
#include "desktop_clipboard.h"
#include "first_picture_report.h"
#include "keyboard_text.h"
#include "real_window.h"
#include "session_recorder.h"
#include "system_cursors.h"
#include "x_connection.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace emu::x11 {

class X11Host final : public Host {
public:
    // Connects to the X server. Without a usable display returns null and says why in
    // `error`; `note` receives a remark for the user when one is due (running through
    // XWayland, a session that cannot be recorded), else stays empty. With SKINKIT_RECORD
    // naming a file, the session is recorded there as a script (session_recorder.h).
    static std::unique_ptr<X11Host> open(std::string& error, std::string& note);
    ~X11Host() override;

    RECT screen_rect() const override;
    RECT work_area() const override;
    DWORD now_ms() const override;
    bool wait_for_input() override;
    void offer_clipboard_text(std::optional<std::string> text) override;
    std::optional<std::string> foreign_clipboard_text() override;

    void top_level_changed(HWND hwnd) override;
    void top_level_destroyed(HWND hwnd) override;
    void present() override;
    void cursor_shape_changed(int id) override;
    void cursor_warped(POINT pt) override;
    bool query_cursor_pos(POINT& pt) const override;
    void capture_changed(HWND hwnd) override;

    // The connection to the X server broke while the program ran (wait_for_input then
    // returns false).
    bool connection_lost() const { return lost_; }
    // What the user is told when it did: whether the server itself went away or only
    // closed this program's connection (xkill does that), which a new connection tells.
    static std::string lost_connection_message();
    // The real window showing a top-level window, 0 for none (for tests).
    xcb_window_t real_window_of(HWND hwnd) const;
    // Waits until the server has carried out every request made so far (for tests and
    // benchmarks; the host itself never does).
    void round_trip() const;
    // The device pixels per program pixel the windows are shown at.
    const DeviceScale& scale() const { return scale_; }
    // Holds the host's clock, and so the emulation's, at `ms`, or lets it run again with
    // nullopt: for tests of what the host does in time.
    void hold_clock(std::optional<DWORD> ms) { held_clock_ = ms; }

private:
    struct PointerEvent {
        enum Kind { none, move, press, release };
        Kind kind = none;
        POINT at{};
        int button = 0; // 1 left, 2 middle, 3 right
    };
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    explicit X11Host(std::unique_ptr<XConnection> x);
    bool read_events();
    // Queues the events that have arrived, noting where they put the pointer, and hands
    // finished puts to their windows; waits for nothing (GetCursorPos and present take
    // them in too).
    void take_in_arrived_events() const;
    void note_pointer(const xcb_generic_event_t& event) const;
    // Returns true when the event changed the emulated state (input injected, a message
    // posted, a window moved, minimised or restored).
    bool handle(const xcb_generic_event_t& event);
    bool handle_client_message(const xcb_client_message_event_t& event);
    bool handle_key(const xcb_key_press_event_t& event, bool down);
    bool tell(RealWindow& real, const DesktopNews& news);
    bool inject(const PointerEvent& event);
    PointerEvent latest_motion(PointerEvent motion);
    bool expire_and_poll_replies();
    int wait_timeout_ms() const;
    void restack();
    void focus(RealWindow& real);
    DesktopClipboard& clipboard();
    RealWindow* find(xcb_window_t window) const;
    RealWindow* find(HWND hwnd) const;
    RealWindow* find_framed(xcb_window_t frame) const;

    // The desktop's scale (desktop_scale.h), and the pointer's place in program pixels.
    void take_desktop_scale(std::string& note);
    POINT program_point(int x, int y) const {
        return scale_.unit() ? POINT{x, y} : scale_.to_logical(POINT{x, y});
    }

    std::unique_ptr<XConnection> x_;
    DeviceScale scale_;
    SystemCursors cursors_;
    KeyboardMap keys_;
    // Made when the first key comes: loading the layout takes round trips.
    std::unique_ptr<KeyboardText> text_;
    std::unique_ptr<DesktopClipboard> clipboard_; // made when the program first uses it
    std::map<HWND, std::unique_ptr<RealWindow>> windows_;
    mutable std::deque<Event> events_;
    std::vector<xcb_window_t> stacking_; // as last applied, bottom to top
    xcb_cursor_t cursor_ = XCB_CURSOR_NONE;
    HWND focused_ = nullptr; // the window last given the keyboard focus
    bool grabbed_ = false;   // the pointer, for the emulation's capture
    POINT pointer_{-1, -1};  // the position the emulation last received
    // While the pointer is in one of our windows or grabbed, every move is reported: where
    // the latest event put it is where it is, and GetCursorPos needs no round trip.
    mutable xcb_window_t pointer_in_ = XCB_WINDOW_NONE;
    mutable POINT pointer_seen_{};
    uint16_t warp_sequence_ = 0; // events older than the last warp tell an old place
    bool warped_ = false;
    PointerEvent held_button_; // a press or release waiting behind the move to its place
    // GetCursorPos's answer until the loop next waits: one burst of painting (every flat
    // button asks as it paints) costs one round trip, not one per button.
    mutable std::optional<POINT> queried_pointer_;
    mutable RECT work_area_{}; // read again when the desktop's property changes
    mutable bool work_area_stale_ = true;
    bool lost_ = false;
    std::optional<DWORD> held_clock_;
    // The session written down as a script (SKINKIT_RECORD), or null.
    std::unique_ptr<SessionRecorder> recorder_;
    FirstPictureReport first_picture_;
    // After a flush: the figures of the first picture, when asked for.
    void note_first_picture();
};

} // namespace emu::x11
