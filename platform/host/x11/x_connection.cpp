#include "x_connection.h"

#include <xcb/shm.h>
#include <xcb/sync.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include <sys/mman.h>
#include <unistd.h>

namespace emu::x11 {

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

bool true_colour_24(const xcb_screen_t& screen) {
    if (screen.root_depth != 24) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(&screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 24) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen.root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 &&
                       v.data->blue_mask == 0xFF;
    }
    return false;
}

// Pixels of 32 bits for depth 24, as our surfaces hold them.
bool images_of_32_bits(const xcb_setup_t* setup) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) return f.data->bits_per_pixel == 32;
    return false;
}

} // namespace

std::unique_ptr<XConnection> XConnection::open(std::string& error) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        error = "needs a graphical display (use skinshot for headless runs)";
        return nullptr;
    }
    int screen_number = 0;
    xcb_connection_t* conn = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(conn)) {
        xcb_disconnect(conn);
        error = std::string("needs a graphical display (use skinshot for headless runs): "
                            "cannot open display ") +
                display;
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(conn);
    auto it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_number && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem || !true_colour_24(*it.data) || !images_of_32_bits(setup) ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        xcb_disconnect(conn);
        error = std::string("needs a 24-bit true-colour screen; display ") + display +
                " shows another kind";
        return nullptr;
    }
    return std::unique_ptr<XConnection>(new XConnection(conn, it.data));
}

XConnection::XConnection(xcb_connection_t* conn, xcb_screen_t* screen)
    : conn_(conn), screen_(screen) {
    // The questions go out before their answers are awaited: two round trips at start.
    // An extension the server lacks must not be used at all (XCB would close the
    // connection), so its presence is asked first.
    xcb_prefetch_extension_data(conn_, &xcb_shm_id);
    xcb_prefetch_extension_data(conn_, &xcb_sync_id);
    xcb_prefetch_maximum_request_length(conn_);
    const auto* shm_ext = xcb_get_extension_data(conn_, &xcb_shm_id);
    const auto* sync_ext = xcb_get_extension_data(conn_, &xcb_sync_id);
    std::optional<xcb_shm_query_version_cookie_t> shm_cookie;
    std::optional<xcb_sync_initialize_cookie_t> sync_cookie;
    std::optional<xcb_void_cookie_t> trial;
    if (shm_ext && shm_ext->present) {
        shm_cookie = xcb_shm_query_version(conn_);
        // Passing a file descriptor needs version 1.2, and a server on this machine: a
        // trial segment tells (a remote server refuses it, an older one does not know the
        // request). It goes with the other questions rather than after their answers.
        trial = send_trial_segment();
    }
    if (sync_ext && sync_ext->present)
        sync_cookie = xcb_sync_initialize(conn_, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION);
    intern_atoms();
    create_leader();
    if (sync_cookie)
        sync_ = reply(xcb_sync_initialize_reply(conn_, *sync_cookie, nullptr)) != nullptr;
    if (shm_cookie) {
        auto shm = reply(xcb_shm_query_version_reply(conn_, *shm_cookie, nullptr));
        const bool trial_taken = trial && !reply(xcb_request_check(conn_, *trial));
        shm_ = shm && (shm->major_version > 1 || shm->minor_version >= 2) && trial_taken;
        shm_completion_ = uint8_t(shm_ext->first_event + XCB_SHM_COMPLETION);
        shm_major_ = shm_ext->major_opcode;
    }
}

XConnection::~XConnection() {
    xcb_destroy_window(conn_, leader_);
    xcb_disconnect(conn_);
}

void XConnection::create_leader() {
    leader_ = xcb_generate_id(conn_);
    xcb_create_window(conn_, 0, leader_, root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, leader_, atoms_.wm_client_leader,
                        XCB_ATOM_WINDOW, 32, 1, &leader_);
}

std::optional<xcb_void_cookie_t> XConnection::send_trial_segment() {
    const int fd = memfd_create("skinkit-shm-probe", MFD_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (ftruncate(fd, 4096) != 0) {
        close(fd);
        return std::nullopt;
    }
    const xcb_shm_seg_t seg = xcb_generate_id(conn_);
    // The server takes the descriptor: it is closed on our side once sent. The detach
    // follows at once; the error it brings when the attach was refused is dropped.
    const xcb_void_cookie_t attach = xcb_shm_attach_fd_checked(conn_, seg, fd, 1);
    xcb_discard_reply(conn_, xcb_shm_detach_checked(conn_, seg).sequence);
    return attach;
}

void XConnection::intern_atoms() {
    static const char* const names[] = {
        "WM_PROTOCOLS",
        "WM_DELETE_WINDOW",
        "WM_STATE",
        "WM_CHANGE_STATE",
        "_NET_WM_PING",
        "_NET_WM_NAME",
        "UTF8_STRING",
        "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_DIALOG",
        "_NET_WM_STATE",
        "_NET_WM_STATE_ABOVE",
        "_NET_WM_STATE_SKIP_TASKBAR",
        "_NET_WM_STATE_HIDDEN",
        "_NET_WORKAREA",
        "_NET_CURRENT_DESKTOP",
        "_NET_ACTIVE_WINDOW",
        "_NET_WM_PID",
        "_MOTIF_WM_HINTS",
        "_NET_WM_SYNC_REQUEST",
        "_NET_WM_SYNC_REQUEST_COUNTER",
        "WM_TAKE_FOCUS",
        "WM_CLIENT_LEADER",
        "_NET_WM_USER_TIME",
        "_NET_WM_ICON",
        "_NET_WM_ICON_NAME",
        "_NET_STARTUP_INFO_BEGIN",
        "_NET_STARTUP_INFO",
    };
    constexpr size_t count = sizeof names / sizeof names[0];
    static_assert(count * sizeof(xcb_atom_t) == sizeof(Atoms), "one name per atom");
    xcb_intern_atom_cookie_t cookies[count];
    for (size_t i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(conn_, 0, uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t* out = &atoms_.wm_protocols;
    for (size_t i = 0; i < count; ++i) {
        auto r = reply(xcb_intern_atom_reply(conn_, cookies[i], nullptr));
        out[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
}

RECT XConnection::screen_rect() const {
    return RECT{0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
}

RECT XConnection::read_work_area() const {
    auto desktop_cookie =
        xcb_get_property(conn_, 0, root(), atoms_.net_current_desktop, XCB_ATOM_CARDINAL, 0, 1);
    auto area_cookie =
        xcb_get_property(conn_, 0, root(), atoms_.net_workarea, XCB_ATOM_CARDINAL, 0, 4 * 64);
    auto desktop = reply(xcb_get_property_reply(conn_, desktop_cookie, nullptr));
    auto area = reply(xcb_get_property_reply(conn_, area_cookie, nullptr));
    uint32_t index = 0;
    if (desktop && desktop->format == 32 && xcb_get_property_value_length(desktop.get()) >= 4)
        index = *static_cast<const uint32_t*>(xcb_get_property_value(desktop.get()));
    if (!area || area->format != 32) return screen_rect();
    const int values = xcb_get_property_value_length(area.get()) / 4;
    if (values < 4) return screen_rect();
    if (int(index) * 4 + 4 > values) index = 0;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(area.get())) + index * 4;
    const RECT screen = screen_rect();
    RECT r{LONG(v[0]), LONG(v[1]), LONG(v[0] + v[2]), LONG(v[1] + v[3])};
    if (r.right <= r.left || r.bottom <= r.top) return screen;
    return r;
}

} // namespace emu::x11
