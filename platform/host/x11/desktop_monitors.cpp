#include "desktop_monitors.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace emu::x11 {

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// CARDINAL values of a property, empty when absent.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                xcb_atom_t type = XCB_ATOM_CARDINAL, uint32_t most = 1024) {
    auto r = reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, most), nullptr));
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

bool overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != 0;
}

} // namespace

void DesktopMonitors::cut(RECT* work, const RECT& monitor, const Strut& strut) {
    RECT on;
    if (!IntersectRect(&on, &strut.area, &monitor)) return;
    // A strut counts from the screen's edge: one that covers this monitor from side to
    // side belongs to a monitor further in.
    const bool across = strut.edge == Edge::left || strut.edge == Edge::right;
    if (across ? on.right - on.left >= monitor.right - monitor.left
               : on.bottom - on.top >= monitor.bottom - monitor.top)
        return;
    switch (strut.edge) {
    case Edge::left:
        work->left = std::max(work->left, on.right);
        break;
    case Edge::right:
        work->right = std::min(work->right, on.left);
        break;
    case Edge::top:
        work->top = std::max(work->top, on.bottom);
        break;
    case Edge::bottom:
        work->bottom = std::min(work->bottom, on.top);
        break;
    }
}

DesktopMonitors::DesktopMonitors(const XConnection& x) : x_(x) {
    xcb_connection_t* c = x_.conn();
    client_list_ = intern(c, "_NET_CLIENT_LIST");
    strut_ = intern(c, "_NET_WM_STRUT");
    strut_partial_ = intern(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_randr_id);
    if (!ext || !ext->present) return;
    auto version =
        reply(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version) return;
    randr_ = true;
    monitors_ = version->major_version > 1 || version->minor_version >= 5;
    randr_event_ = ext->first_event;
    xcb_randr_select_input(c, x_.root(),
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
}

bool DesktopMonitors::is_change(const xcb_generic_event_t& event) const {
    const uint8_t type = event.response_type & 0x7F;
    if (randr_ && (type == randr_event_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                   type == randr_event_ + XCB_RANDR_NOTIFY))
        return true;
    if (type != XCB_PROPERTY_NOTIFY) return false;
    const auto& e = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (e.window != x_.root()) return false;
    const Atoms& a = x_.atoms();
    if (e.atom == a.net_workarea || e.atom == a.net_current_desktop) return true;
    // On one monitor the struts are not read: windows coming and going are no news.
    if (e.atom == client_list_) return several_;
    // The current desktop's _GTK_WORKAREAS_Dn, known since the last read: no round trip
    // here, where events that arrive meanwhile would wait unseen in the connection.
    return gtk_workareas_ != XCB_ATOM_NONE && e.atom == gtk_workareas_;
}

std::vector<RECT> DesktopMonitors::read_monitor_rects(RECT* screen) const {
    xcb_connection_t* c = x_.conn();
    auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, x_.root()), nullptr));
    *screen = geometry ? RECT{0, 0, geometry->width, geometry->height} : x_.screen_rect();
    std::vector<RECT> rects;
    if (!monitors_) return {*screen};
    auto r =
        reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, x_.root(), 1), nullptr));
    if (!r) return {*screen};
    for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& m = *it.data;
        RECT rect{m.x, m.y, m.x + m.width, m.y + m.height};
        IntersectRect(&rect, &rect, screen);
        if (IsRectEmpty(&rect)) continue;
        if (m.primary)
            rects.insert(rects.begin(), rect);
        else
            rects.push_back(rect);
    }
    if (rects.empty()) rects.push_back(*screen);
    return rects;
}

std::vector<DesktopMonitors::Strut> DesktopMonitors::struts(const RECT& screen) const {
    xcb_connection_t* c = x_.conn();
    std::vector<Strut> reserved;
    for (uint32_t window : cardinals(c, x_.root(), client_list_, XCB_ATOM_WINDOW)) {
        std::vector<uint32_t> s = cardinals(c, window, strut_partial_, XCB_ATOM_CARDINAL, 12);
        if (s.size() < 12) {
            s = cardinals(c, window, strut_, XCB_ATOM_CARDINAL, 4);
            if (s.size() < 4) continue;
            // A plain strut spans its whole edge.
            s.resize(12);
            s[4] = s[6] = uint32_t(screen.top);
            s[5] = s[7] = uint32_t(screen.bottom - 1);
            s[8] = s[10] = uint32_t(screen.left);
            s[9] = s[11] = uint32_t(screen.right - 1);
        }
        const LONG w = screen.right, h = screen.bottom;
        const LONG l = LONG(s[0]), r = LONG(s[1]), t = LONG(s[2]), b = LONG(s[3]);
        if (l > 0) reserved.push_back({RECT{0, LONG(s[4]), l, LONG(s[5]) + 1}, Edge::left});
        if (r > 0) reserved.push_back({RECT{w - r, LONG(s[6]), w, LONG(s[7]) + 1}, Edge::right});
        if (t > 0) reserved.push_back({RECT{LONG(s[8]), 0, LONG(s[9]) + 1, t}, Edge::top});
        if (b > 0) reserved.push_back({RECT{LONG(s[10]), h - b, LONG(s[11]) + 1, h}, Edge::bottom});
    }
    return reserved;
}

std::vector<RECT> DesktopMonitors::gtk_work_areas() const {
    xcb_connection_t* c = x_.conn();
    std::vector<uint32_t> desktop = cardinals(c, x_.root(), x_.atoms().net_current_desktop);
    const std::string name = "_GTK_WORKAREAS_D" + std::to_string(desktop.empty() ? 0 : desktop[0]);
    gtk_workareas_ = intern(c, name.c_str()); // watched from now on, even before it is set
    if (gtk_workareas_ == XCB_ATOM_NONE) return {};
    std::vector<uint32_t> v = cardinals(c, x_.root(), gtk_workareas_);
    std::vector<RECT> areas;
    for (size_t i = 0; i + 4 <= v.size(); i += 4)
        areas.push_back(
            RECT{LONG(v[i]), LONG(v[i + 1]), LONG(v[i] + v[i + 2]), LONG(v[i + 1] + v[i + 3])});
    return areas;
}

std::vector<MonitorArea> DesktopMonitors::read() const {
    RECT screen;
    const std::vector<RECT> rects = read_monitor_rects(&screen);
    std::vector<MonitorArea> monitors;
    several_ = rects.size() > 1;
    if (rects.size() == 1) {
        monitors.push_back({rects[0], x_.read_work_area()});
        IntersectRect(&monitors[0].work, &monitors[0].work, &rects[0]);
        if (IsRectEmpty(&monitors[0].work)) monitors[0].work = rects[0];
        return monitors;
    }
    const std::vector<RECT> gtk = gtk_work_areas();
    const bool managed = !cardinals(x_.conn(), x_.root(), client_list_, XCB_ATOM_WINDOW, 1).empty();
    const std::vector<Strut> reserved = managed ? struts(screen) : std::vector<Strut>{};
    const RECT net_workarea = x_.read_work_area();
    for (const RECT& rect : rects) {
        RECT work = rect;
        const auto published =
            std::find_if(gtk.begin(), gtk.end(), [&](const RECT& g) { return overlap(g, rect); });
        if (published != gtk.end()) {
            IntersectRect(&work, &*published, &rect);
        } else if (managed) {
            for (const Strut& s : reserved)
                cut(&work, rect, s);
        } else {
            IntersectRect(&work, &net_workarea, &rect);
        }
        if (IsRectEmpty(&work)) work = rect;
        monitors.push_back({rect, work});
    }
    return monitors;
}

} // namespace emu::x11
