// The host that shows every emulated top-level window as a real borderless X window,
// speaking to the X server directly (XCB), and feeds the real pointer, keyboard and the
// window manager's doings into the emulation. It never waits for the server while a
// window is dragged or sized.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/host.h"
#include "desktop_monitors.h"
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
    std::vector<MonitorArea> monitors() const override;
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
    // Another client destroyed the real window of a window the program still has.
    bool lost_window(RealWindow& real);
    // The window's DestroyNotify has arrived (an unmap before it is part of the destroy).
    bool destroy_follows(xcb_window_t window) const;
    // A press of a key or button: the user's latest action, for _NET_WM_USER_TIME.
    void note_user_time(xcb_window_t window, xcb_timestamp_t time);
    bool tell(RealWindow& real, const DesktopNews& news);
    // Reads the monitors again and tells the program what changed.
    bool monitors_changed();
    bool inject(const PointerEvent& event);
    PointerEvent latest_motion(PointerEvent motion);
    bool expire_and_poll_replies();
    int wait_timeout_ms() const;
    void restack();
    void focus(RealWindow& real, xcb_timestamp_t time = XCB_CURRENT_TIME);
    // The desktop offered the focus to a window (WM_TAKE_FOCUS, or set it there): where it
    // goes, for a window disabled by a modal run its modal pop-up. Returns true when the
    // emulation's activation changed.
    bool focus_offered(RealWindow& real, xcb_timestamp_t time);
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
    DesktopMonitors desktop_;
    std::vector<MonitorArea> monitors_; // read again when the desktop says they changed
    bool lost_ = false;
    bool startup_done_ = false;       // the desktop's launch feedback ended (first map)
    std::vector<HWND> to_show_again_; // real windows lost to another client
    xcb_timestamp_t user_time_ = XCB_CURRENT_TIME; // of the last press of a key or button
    std::optional<DWORD> held_clock_;
    // The session written down as a script (SKINKIT_RECORD), or null.
    std::unique_ptr<SessionRecorder> recorder_;
    FirstPictureReport first_picture_;
    // After a flush: the figures of the first picture, when asked for.
    void note_first_picture();
};

} // namespace emu::x11
