// The connection to the X server and what every real window shares: the screen, the
// atoms of the window-manager conventions (ICCCM, EWMH), and whether images can go
// through shared memory.
#pragma once

#include "emu/win32.h"

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <string>

namespace emu::x11 {

struct Atoms {
    xcb_atom_t wm_protocols, wm_delete_window, wm_state, wm_change_state, net_wm_ping, net_wm_name,
        utf8_string, net_wm_window_type, net_wm_window_type_dialog, net_wm_state,
        net_wm_state_above, net_wm_state_skip_taskbar, net_wm_state_hidden, net_workarea,
        net_current_desktop, net_active_window, net_wm_pid, motif_wm_hints, net_wm_sync_request,
        net_wm_sync_request_counter, wm_take_focus, wm_client_leader, net_wm_user_time, net_wm_icon,
        net_wm_icon_name, net_startup_info_begin, net_startup_info;
};

class XConnection {
public:
    // Connects to the display DISPLAY names. Null, with the reason in `error`, when there
    // is none or it shows no 24-bit true-colour screen.
    static std::unique_ptr<XConnection> open(std::string& error);
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection();

    xcb_connection_t* conn() const { return conn_; }
    const xcb_screen_t& screen() const { return *screen_; }
    xcb_window_t root() const { return screen_->root; }
    const Atoms& atoms() const { return atoms_; }
    // Images go through shared memory (a memfd handed to the server) rather than the wire.
    bool shared_memory() const { return shm_; }
    // The response type of the shared-memory extension's completion event.
    uint8_t shm_completion_event() const { return shm_completion_; }
    // The major opcode of its requests, as errors name them.
    uint8_t shm_major_opcode() const { return shm_major_; }
    // The SYNC extension's counters, through which a compositing window manager waits for
    // a resized window's new picture before it shows the window at its new size.
    bool sync_counters() const { return sync_; }
    // Sent to the server's socket; the server has gone when this is true.
    bool broken() const { return xcb_connection_has_error(conn_) != 0; }

    // The client leader: an unmapped window that stands for the program (ICCCM's
    // WM_CLIENT_LEADER, the group of every window it shows).
    xcb_window_t leader() const { return leader_; }

    RECT screen_rect() const;
    // The desktop's _NET_WORKAREA for the current desktop, else the whole screen. Asks
    // the server (a round trip); the host keeps the answer until the root's property
    // changes.
    RECT read_work_area() const;

private:
    XConnection(xcb_connection_t* conn, xcb_screen_t* screen);
    void intern_atoms();
    void create_leader();
    // Attaches and detaches a small segment passed as a file descriptor; the attach's
    // cookie tells whether the server took it.
    std::optional<xcb_void_cookie_t> send_trial_segment();

    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    Atoms atoms_{};
    bool shm_ = false;
    uint8_t shm_completion_ = 0, shm_major_ = 0;
    bool sync_ = false;
    xcb_window_t leader_ = XCB_WINDOW_NONE;
};

} // namespace emu::x11
