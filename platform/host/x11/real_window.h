// One emulated top-level window shown as a real borderless X window. The host asks the
// desktop for what the emulated window does and believes what the server reports back:
// the window manager may place, size, minimise or restore the window on its own, or
// refuse a request. What the desktop did comes back as news for the emulation.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "placement_tracker.h"
#include "window_image.h"
#include "window_picture.h"
#include "x_connection.h"

#include <optional>
#include <string>

namespace emu::x11 {

// What the desktop did to a window that the emulation has not asked for.
struct DesktopNews {
    std::optional<RECT> placed; // the window stands here (screen)
    bool minimized = false;
    bool restored = false;
    bool close = false; // the window manager's close
};

class RealWindow {
public:
    // Creates the real window, unmapped, at the emulated window's place. An owned window
    // is transient for its owner's real window (`owner`, 0 for none).
    RealWindow(const XConnection& x, HWND hwnd, xcb_window_t owner);
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;
    ~RealWindow();

    HWND hwnd() const { return hwnd_; }
    xcb_window_t id() const { return window_; }
    // Mapped and not minimised, as the emulation last said.
    bool on_screen() const { return visible_ && !iconic_; }
    // Some of the picture has been shown in the window (start-up benchmarks ask).
    bool shown_once() const { return shown_once_; }

    // Asks the desktop for what the emulated window now is. Returns true when the window
    // was mapped just now.
    bool sync(DWORD now);
    // Sends what was painted since the last present (everything when the server has no
    // picture yet), then the place and size the emulated window has taken since.
    void present(DWORD now);
    void set_cursor(xcb_cursor_t cursor);
    // Asks the window manager to activate this window, as a program does for a window
    // the user chose through it (_NET_ACTIVE_WINDOW, source indication 1).
    void ask_activation(uint32_t time, xcb_window_t active_now);
    // The time of the last input the user gave the window (_NET_WM_USER_TIME).
    void set_user_time(uint32_t time);

    // Events about this window. Each returns what the emulation must be told.
    DesktopNews configured(const xcb_configure_notify_event_t& e, bool synthetic, DWORD now);
    void reparented(xcb_window_t parent, int x, int y);
    // The window manager's frame, whose structure events the host hears too; 0 for none.
    xcb_window_t frame() const {
        return parent_ != x_.root() ? parent_ : xcb_window_t(XCB_WINDOW_NONE);
    }
    // The frame moved or changed size.
    void frame_configured();
    // A window manager has taken the window in (ICCCM's WM_STATE), whether or not it put
    // it in a frame (mutter leaves a window without decorations where it is).
    void managed();
    DesktopNews mapped();
    DesktopNews unmapped();
    // The server lost this part of the window's picture (window coordinates).
    void exposed(const RECT& part);
    void exposed_all() { exposed(RECT{0, 0, 0x7FFF, 0x7FFF}); }
    // The server has carried out a put from shared memory, or refused one.
    void image_completed(const xcb_shm_completion_event_t& e) { image_.completed(e); }
    void image_refused() { image_.forget_puts(); }
    // Something waits to be presented: parts of the picture that found no room, a
    // configure that waited for the window manager's answer to the one before.
    bool picture_owed() const;
    // A compositing window manager asks to hear, through the window's counter, when the
    // picture for its next configure has been sent (_NET_WM_SYNC_REQUEST).
    void sync_requested(uint64_t value);
    // A reply to the position question a configure raised, if it has come.
    DesktopNews poll_position_reply(DWORD now);
    // Requests the desktop left unanswered past their time.
    DesktopNews expire(DWORD now);
    std::optional<DWORD> deadline() const;

private:
    void set_title(const std::string& title);
    void set_hints(xcb_window_t owner);
    void set_placement_hints(const RECT& r);
    uint16_t configure(const RECT& r); // the request's sequence number
    void change_net_state(xcb_atom_t state, bool on);
    DesktopNews placed_at(const RECT& real, DWORD now);
    // Asks the server where the window stands, without waiting for the answer.
    void ask_position();
    // A window manager carries out the window's requests: the place and size change when
    // it applies them, not when they are asked.
    bool under_window_manager() const { return managed_ || parent_ != x_.root(); }
    void set_bit_gravity();

    const XConnection& x_;
    xcb_connection_t* conn_;
    HWND hwnd_;
    xcb_window_t window_;
    WindowImage image_;
    WindowPicture picture_;
    PlacementTracker placement_;
    xcb_window_t parent_;  // the window manager's frame, or the root
    bool managed_ = false; // WM_STATE seen
    std::optional<xcb_translate_coordinates_cookie_t> position_question_;
    SIZE size_;               // as the server last reported it
    SIZE size_in_question_{}; // when the question was asked
    bool visible_ = false;    // as the emulation last said
    bool iconic_ = false;     // as the emulation last said
    bool topmost_ = false;
    bool owned_ = false;
    bool really_mapped_ = false;            // the server's MapNotify / UnmapNotify
    int unmaps_expected_ = 0;               // our own hides
    std::optional<DWORD> iconify_deadline_; // asked the desktop to minimise, not yet done
    std::optional<DWORD> map_deadline_;     // asked to be shown, neither shown nor framed yet
    DirtyBoxes lost_;                       // what the server's picture lacks
    DirtyBoxes unshown_;                    // in the picture, not yet in the window
    bool shown_once_ = false;
    std::optional<RECT> owed_;         // a place and size to ask for once pictured
    RECT configured_{};                // the last place and size asked for
    std::optional<DWORD> resized_at_;  // a size last asked of the window manager then
    std::optional<DWORD> answered_at_; // and applied by it then
    std::optional<DWORD> resize_due_;  // the owed size may go then
    // Under a window manager, the configure it has not answered yet: the picture holds
    // its size until the manager has applied it.
    struct Asked {
        uint16_t sequence;
        DWORD deadline;
        SIZE size;   // asked for
        bool resize; // a change of size: only the server's own event tells it is done
    };
    std::optional<Asked> asked_;
    std::string title_;
    uint32_t counter_ = 0;               // the SYNC counter, 0 without the extension
    std::optional<uint64_t> sync_value_; // to set once the configure's picture is sent
    bool configured_since_request_ = false;
};

} // namespace emu::x11
