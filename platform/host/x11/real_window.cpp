#include "real_window.h"

#include "desktop_scale.h"
#include "emu/host.h"
#include "emu/screen_scale.h"
#include "tick_time.h"
#include "upload_box.h"
#include "window_icon.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <xcb/sync.h>
#include <xcb/xcbext.h>

#include <unistd.h>

namespace emu::x11 {

namespace {

// ICCCM values.
constexpr uint32_t kNormalState = 1, kIconicState = 3;
constexpr uint32_t kInputHint = 1, kStateHint = 2, kWindowGroupHint = 64;
constexpr uint32_t kUSPosition = 1, kUSSize = 2, kPPosition = 4, kPSize = 8, kPWinGravity = 512;
constexpr uint32_t kStaticGravity = 10;
constexpr uint32_t kMotifDecorations = 2;
constexpr uint32_t kNetWmStateRemove = 0, kNetWmStateAdd = 1;
// A window manager that minimises does so at once; one that has not within this time
// will not (a tiling window manager, or none at all).
constexpr DWORD kIconifyMs = 500;
// A window manager answers a configure at once (ICCCM: with a synthetic ConfigureNotify
// where it changes nothing); one that has not within this time will not.
constexpr DWORD kConfigureAnswerMs = 200;
// Under a window manager a new size goes out no sooner than a frame of a 60 Hz screen
// after the last, and a while after the manager applied the last: a compositing manager
// shows no more than that, and xfwm4's, asked again before it has caught up with the last
// size, shows frames with the picture of one size in the area of another.
constexpr DWORD kResizeIntervalMs = 16;
constexpr DWORD kAfterAnswerMs = 10;
// A window manager that is taking over the screen may lose a map asked of it meanwhile
// (openbox, right after it announces itself): a window that has neither been shown nor
// framed within this time is asked for again.
constexpr DWORD kMapMs = 500;

std::string window_text(HWND hwnd) {
    char text[256] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

RECT real_rect_of(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    r = device_window_rect(screen_scale(), r);
    // An X window has at least one pixel each way.
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return r;
}

bool same_size(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

void set_cardinals(xcb_connection_t* conn, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                   const std::vector<uint32_t>& values) {
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, w, property, type, 32, uint32_t(values.size()),
                        values.data());
}

void set_string(xcb_connection_t* conn, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                const std::string& text) {
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, w, property, type, 8, uint32_t(text.size()),
                        text.data());
}

void send_to_root(const XConnection& x, xcb_window_t about, xcb_atom_t type,
                  const std::vector<uint32_t>& data) {
    xcb_client_message_event_t msg{};
    msg.response_type = XCB_CLIENT_MESSAGE;
    msg.format = 32;
    msg.window = about;
    msg.type = type;
    for (size_t i = 0; i < data.size() && i < 5; ++i)
        msg.data.data32[i] = data[i];
    xcb_send_event(x.conn(), 0, x.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&msg));
}

xcb_window_t create_x_window(const XConnection& x, const RECT& r) {
    const xcb_window_t window = xcb_generate_id(x.conn());
    // No background until the window's picture is kept as one: the server leaves the old
    // pixels rather than clearing to black; north-west gravity keeps them in place on a
    // resize made at once (no window manager).
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_GRAVITY_NORTH_WEST,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                   XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_BUTTON_PRESS |
                                   XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                   XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW |
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                   XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(x.conn(), XCB_COPY_FROM_PARENT, window, x.root(), int16_t(r.left),
                      int16_t(r.top), uint16_t(r.right - r.left), uint16_t(r.bottom - r.top), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x.screen().root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, values);
    return window;
}

} // namespace

RealWindow::RealWindow(const XConnection& x, HWND hwnd, xcb_window_t owner)
    : x_(x), conn_(x.conn()), hwnd_(hwnd), window_(create_x_window(x, real_rect_of(hwnd))),
      image_(conn_, window_, x.shared_memory()), picture_(conn_, window_, x.screen().root_depth),
      placement_(real_rect_of(hwnd)),
      parent_(x.root()), size_{placement_.actual().right - placement_.actual().left,
                               placement_.actual().bottom - placement_.actual().top},
      configured_(real_rect_of(hwnd)) {
    exposed_all(); // nothing sent yet
    set_hints(owner);
    set_title(window_text(hwnd));
}

RealWindow::~RealWindow() {
    if (position_question_) xcb_discard_reply(conn_, position_question_->sequence);
    xcb_destroy_window(conn_, window_);
    if (counter_) xcb_sync_destroy_counter(conn_, counter_);
}

void RealWindow::set_hints(xcb_window_t owner) {
    const Atoms& a = x_.atoms();
    // WM_TAKE_FOCUS with the input hint: the window manager offers the focus and the
    // program decides where it goes (a window disabled by a modal run passes it on).
    std::vector<uint32_t> protocols{a.wm_delete_window, a.net_wm_ping, a.wm_take_focus};
    if (x_.sync_counters()) {
        counter_ = xcb_generate_id(conn_);
        xcb_sync_create_counter(conn_, counter_, xcb_sync_int64_t{0, 0});
        set_cardinals(conn_, window_, a.net_wm_sync_request_counter, XCB_ATOM_CARDINAL, {counter_});
        protocols.push_back(a.net_wm_sync_request);
    }
    set_cardinals(conn_, window_, a.wm_protocols, XCB_ATOM_ATOM, protocols);
    set_cardinals(conn_, window_, a.net_wm_pid, XCB_ATOM_CARDINAL, {uint32_t(getpid())});
    set_cardinals(
        conn_, window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
        {kInputHint | kStateHint | kWindowGroupHint, 1, kNormalState, 0, 0, 0, 0, 0, x_.leader()});
    set_cardinals(conn_, window_, a.wm_client_leader, XCB_ATOM_WINDOW, {x_.leader()});
    set_cardinals(conn_, window_, a.net_wm_icon, XCB_ATOM_CARDINAL, window_icon());
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0)
        set_string(conn_, window_, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
    // Dialogs, as the windows of this kit are: tiling window managers float them, and
    // most honour their place.
    set_cardinals(conn_, window_, a.net_wm_window_type, XCB_ATOM_ATOM,
                  {a.net_wm_window_type_dialog});
    // The kit paints its own frame: no decorations.
    set_cardinals(conn_, window_, a.motif_wm_hints, a.motif_wm_hints,
                  {kMotifDecorations, 0, 0, 0, 0});
    const char* program = program_invocation_short_name;
    std::string wm_class = std::string(program) + '\0' + program + '\0';
    wm_class[size_t(wm_class.find('\0') + 1)] = char(std::toupper(wm_class[0]));
    set_string(conn_, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wm_class);
    if (owner != XCB_WINDOW_NONE)
        set_cardinals(conn_, window_, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {owner});
    owned_ = owner != XCB_WINDOW_NONE;
}

void RealWindow::set_placement_hints(const RECT& r) {
    // Static gravity: the place asked for is the window's own, not its frame's.
    std::vector<uint32_t> hints(18, 0);
    hints[0] = kUSPosition | kUSSize | kPPosition | kPSize | kPWinGravity;
    hints[1] = uint32_t(r.left);
    hints[2] = uint32_t(r.top);
    hints[3] = uint32_t(r.right - r.left);
    hints[4] = uint32_t(r.bottom - r.top);
    hints[17] = kStaticGravity;
    set_cardinals(conn_, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints);
}

uint16_t RealWindow::configure(const RECT& r) {
    configured_ = r;
    const uint32_t geometry[] = {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right - r.left),
                                 uint32_t(r.bottom - r.top)};
    return uint16_t(xcb_configure_window(conn_, window_,
                                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                         geometry)
                        .sequence);
}

void RealWindow::set_title(const std::string& title) {
    title_ = title;
    set_string(conn_, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title);
    set_string(conn_, window_, x_.atoms().net_wm_name, x_.atoms().utf8_string, title);
    set_string(conn_, window_, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, title);
    set_string(conn_, window_, x_.atoms().net_wm_icon_name, x_.atoms().utf8_string, title);
}

void RealWindow::ask_activation(uint32_t time, xcb_window_t active_now) {
    send_to_root(x_, window_, x_.atoms().net_active_window, {1, time, active_now});
}

void RealWindow::set_user_time(uint32_t time) {
    set_cardinals(conn_, window_, x_.atoms().net_wm_user_time, XCB_ATOM_CARDINAL, {time});
}

void RealWindow::change_net_state(xcb_atom_t state, bool on) {
    send_to_root(x_, window_, x_.atoms().net_wm_state,
                 {on ? kNetWmStateAdd : kNetWmStateRemove, state, 0, 1});
}

void RealWindow::set_cursor(xcb_cursor_t cursor) {
    xcb_change_window_attributes(conn_, window_, XCB_CW_CURSOR, &cursor);
}

bool RealWindow::sync(DWORD now) {
    const RECT r = real_rect_of(hwnd_);
    const bool visible = IsWindowVisible(hwnd_);
    const bool iconic = IsIconic(hwnd_);
    const bool topmost = (GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;

    const std::string title = window_text(hwnd_);
    if (title != title_) set_title(title);

    // A minimised window keeps its real place; Windows parks it far off screen.
    if (!iconic) {
        if (placement_.request(r, now)) {
            // A window on screen takes its new place and size together with the picture
            // painted for them; the painting is still to come.
            if (visible_ && !iconic_) {
                owed_ = r;
            } else {
                configure(r);
                owed_.reset();
            }
            if (!visible_) set_placement_hints(r);
        }
    }

    if (topmost != topmost_ && visible_) change_net_state(x_.atoms().net_wm_state_above, topmost);
    topmost_ = topmost;

    bool mapped = false;
    if (visible && !visible_) {
        // The window manager reads the initial state from the properties.
        std::vector<uint32_t> states;
        if (owned_) states.push_back(x_.atoms().net_wm_state_skip_taskbar);
        if (topmost) states.push_back(x_.atoms().net_wm_state_above);
        set_cardinals(conn_, window_, x_.atoms().net_wm_state, XCB_ATOM_ATOM, states);
        set_placement_hints(r);
        xcb_map_window(conn_, window_);
        placement_.mapped(r, now);
        map_deadline_ = now + kMapMs;
        exposed_all();
        mapped = true;
    } else if (!visible && visible_) {
        if (really_mapped_) ++unmaps_expected_;
        xcb_unmap_window(conn_, window_);
        iconify_deadline_.reset();
        map_deadline_.reset();
    }
    if (visible && iconic && !iconic_) {
        // ICCCM: ask the window manager to minimise; it may not.
        send_to_root(x_, window_, x_.atoms().wm_change_state, {kIconicState});
        iconify_deadline_ = now + kIconifyMs;
    } else if (visible && !iconic && iconic_) {
        iconify_deadline_.reset();
        if (!really_mapped_) xcb_map_window(conn_, window_);
        exposed_all();
    }
    visible_ = visible;
    iconic_ = iconic;
    return mapped;
}

void RealWindow::present(DWORD now) {
    // The window manager has yet to apply the size the picture was made for.
    if (asked_) return;
    const Surface* surface = window_surface(hwnd_);
    const bool draw = on_screen() && surface && surface->width > 0 && surface->height > 0;
    if (draw) {
        if (!picture_.fit(surface->width, surface->height))
            lost_.add(0, 0, surface->width, surface->height); // a new picture holds nothing
        image_.set_target(picture_.pixmap());
        DirtyBoxes unsent;
        for (const Box& box : upload_boxes(*surface, lost_, surface->width, surface->height))
            (image_.put(*surface, box) ? unshown_ : unsent).add(box);
        mark_presented(hwnd_);
        lost_ = unsent;
    }
    // The place and size go once the picture for them is whole, and a new size under a
    // window manager not too soon after the last.
    resize_due_.reset();
    const bool managed = under_window_manager();
    const bool resize = owed_ && !same_size(*owed_, configured_);
    if (managed && resize) {
        std::optional<DWORD> due;
        if (resized_at_) due = *resized_at_ + kResizeIntervalMs;
        if (answered_at_) due = later_of(due, *answered_at_ + kAfterAnswerMs);
        if (due && !later_or_same(now, *due)) resize_due_ = due;
    }
    if (owed_ && (!draw || lost_.empty()) && !resize_due_) {
        const RECT r = *owed_;
        owed_.reset();
        const uint16_t sequence = configure(r);
        if (managed && resize) resized_at_ = now;
        if (managed && draw)
            asked_ = Asked{sequence, now + kConfigureAnswerMs,
                           SIZE{r.right - r.left, r.bottom - r.top}, resize};
    }
    // A window manager applies a size later, and the server then paints the whole window
    // from the picture (forget gravity). Until then the picture would show cut to the old
    // size, as it would while the size waits for room for its picture. Without a window
    // manager the size is the window's at once, the part that came into view painted from
    // the picture: the rest changes in the same flush.
    if (asked_ && asked_->resize) {
        unshown_.clear();
    } else if (!owed_ || same_size(*owed_, configured_)) {
        for (const Box& box : unshown_)
            picture_.show(box);
        shown_once_ |= !unshown_.empty();
        unshown_.clear();
    }
    if (lost_.empty() && sync_value_ && configured_since_request_) {
        // The server carries out requests in order: the counter changes after the picture.
        const uint64_t v = *sync_value_;
        xcb_sync_set_counter(conn_, counter_, xcb_sync_int64_t{int32_t(v >> 32), uint32_t(v)});
        sync_value_.reset();
    }
}

void RealWindow::exposed(const RECT& part) {
    // Once the server keeps the picture, it paints what comes into view from it itself.
    if (!picture_.ready()) lost_.add(part.left, part.top, part.right, part.bottom);
}

bool RealWindow::picture_owed() const {
    if (asked_) return false;
    if (owed_) return true;
    const Surface* surface = on_screen() ? window_surface(hwnd_) : nullptr;
    return surface && (!lost_.empty() || !surface->dirty.empty());
}

void RealWindow::sync_requested(uint64_t value) {
    if (!counter_) return;
    sync_value_ = value;
    configured_since_request_ = false;
}

DesktopNews RealWindow::placed_at(const RECT& real, DWORD now) {
    DesktopNews news;
    // Only a window manager frames a window; another client's move is no placement.
    const std::optional<RECT> again =
        parent_ != x_.root() ? placement_.ask_again(real, now) : std::nullopt;
    const std::optional<RECT> placed = placement_.reported(real);
    if (again) configure(*again);
    if (placed && !iconic_) news.placed = placed;
    return news;
}

DesktopNews RealWindow::configured(const xcb_configure_notify_event_t& e, bool synthetic,
                                   DWORD now) {
    if (sync_value_) configured_since_request_ = true;
    size_ = SIZE{e.width, e.height};
    // Sent after the server had our configure: the window manager's answer to it. A
    // manager may announce the size asked for (a synthetic event) before it applies it;
    // the server's own event comes when the window has it.
    if (asked_ && int16_t(uint16_t(e.sequence - asked_->sequence)) >= 0) {
        const bool as_asked = e.width == asked_->size.cx && e.height == asked_->size.cy;
        if (!synthetic || !as_asked || !asked_->resize) {
            if (asked_->resize) answered_at_ = now;
            asked_.reset();
        }
    }
    // A synthetic event from the window manager, and a real one about a window right on
    // the root, say where the window stands on the screen. A real one about a window in a
    // frame is relative to the frame: the server is asked where that is, without waiting.
    if (synthetic || parent_ == x_.root())
        return placed_at(RECT{e.x, e.y, e.x + e.width, e.y + e.height}, now);
    ask_position();
    return DesktopNews{};
}

void RealWindow::frame_configured() {
    // Not every window manager tells the window when it moves the frame (weston does not).
    ask_position();
}

void RealWindow::ask_position() {
    if (position_question_) xcb_discard_reply(conn_, position_question_->sequence);
    position_question_ = xcb_translate_coordinates(conn_, window_, x_.root(), 0, 0);
    size_in_question_ = size_;
}

DesktopNews RealWindow::poll_position_reply(DWORD now) {
    if (!position_question_) return DesktopNews{};
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(conn_, position_question_->sequence, &reply, &error))
        return DesktopNews{};
    position_question_.reset();
    std::free(error);
    if (!reply) return DesktopNews{};
    const auto* at = static_cast<xcb_translate_coordinates_reply_t*>(reply);
    const RECT real{at->dst_x, at->dst_y, at->dst_x + size_in_question_.cx,
                    at->dst_y + size_in_question_.cy};
    std::free(reply);
    return placed_at(real, now);
}

void RealWindow::set_bit_gravity() {
    // Under a window manager the window changes size when the manager says: the server
    // then paints all of it from the picture made for that size.
    const uint32_t gravity =
        under_window_manager() ? XCB_GRAVITY_BIT_FORGET : XCB_GRAVITY_NORTH_WEST;
    xcb_change_window_attributes(conn_, window_, XCB_CW_BIT_GRAVITY, &gravity);
}

void RealWindow::managed() {
    if (managed_) return;
    managed_ = true;
    set_bit_gravity();
}

void RealWindow::reparented(xcb_window_t parent, int x, int y) {
    parent_ = parent;
    set_bit_gravity();
    if (parent != x_.root()) {
        map_deadline_.reset(); // the window manager has it
        // Where the frame goes, the window goes; it may have gone before we listened.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, parent, XCB_CW_EVENT_MASK, &mask);
        ask_position();
    }
    if (parent == x_.root()) {
        const RECT a = placement_.actual();
        placement_.reported(RECT{x, y, x + a.right - a.left, y + a.bottom - a.top});
    }
}

DesktopNews RealWindow::mapped() {
    really_mapped_ = true;
    map_deadline_.reset();
    exposed_all();
    DesktopNews news;
    // Shown again by the desktop (its task bar) while the emulation has it minimised.
    if (visible_ && iconic_ && !iconify_deadline_) {
        iconic_ = false;
        news.restored = true;
    }
    return news;
}

DesktopNews RealWindow::unmapped() {
    really_mapped_ = false;
    DesktopNews news;
    if (unmaps_expected_ > 0) {
        --unmaps_expected_;
    } else if (iconify_deadline_) {
        iconify_deadline_.reset(); // the minimise asked for
    } else if (visible_ && !iconic_) {
        iconic_ = true; // minimised by the desktop
        news.minimized = true;
    }
    return news;
}

DesktopNews RealWindow::expire(DWORD now) {
    DesktopNews news;
    if (asked_ && later_or_same(now, asked_->deadline)) asked_.reset();
    if (map_deadline_ && later_or_same(now, *map_deadline_)) {
        map_deadline_.reset();
        if (visible_ && !iconic_ && !really_mapped_) {
            xcb_map_window(conn_, window_);
            map_deadline_ = now + kMapMs;
        }
    }
    if (iconify_deadline_ && later_or_same(now, *iconify_deadline_)) {
        // The desktop did not minimise: the window is still there and must take input.
        iconify_deadline_.reset();
        if (really_mapped_ && iconic_) {
            iconic_ = false;
            news.restored = true;
        }
    }
    if (std::optional<RECT> edges = placement_.ask_for_edges(now)) {
        configure(*edges);
        if (!iconic_) news.placed = edges;
    }
    if (std::optional<RECT> placed = placement_.expire(now); placed && !iconic_)
        news.placed = placed;
    return news;
}

std::optional<DWORD> RealWindow::deadline() const {
    std::optional<DWORD> d = earlier_of(placement_.deadline(), resize_due_);
    if (asked_) d = earlier_of(d, asked_->deadline);
    return earlier_of(earlier_of(d, map_deadline_), iconify_deadline_);
}

} // namespace emu::x11
