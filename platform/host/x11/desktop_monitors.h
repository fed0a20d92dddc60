// The desktop's monitors and the work area of each, as the X server and the window
// manager tell them: RandR's monitors (the primary first), and for each the part that
// docks and panels leave free.
//
// _NET_WORKAREA is one rectangle for all monitors, so on several monitors a panel on one
// would take its strip from every other. The work area of each monitor is therefore
// worked out as desktops do: the window manager's own per-monitor areas where it
// publishes them (_GTK_WORKAREAS_Dn, mutter), else the struts of the managed windows
// (_NET_WM_STRUT_PARTIAL, _NET_WM_STRUT) that fall on that monitor. With no list of
// managed windows, _NET_WORKAREA cut to each monitor (what GTK and Qt fall back to). On
// one monitor the work area is _NET_WORKAREA, as before.
#pragma once

#include "emu/host.h"
#include "x_connection.h"

#include <vector>

namespace emu::x11 {

class DesktopMonitors {
public:
    explicit DesktopMonitors(const XConnection& x);

    // Asks to hear of changes of the screen and its monitors. False without RandR.
    bool randr() const { return randr_; }
    // The event is news of the screen, the monitors or a work area.
    bool is_change(const xcb_generic_event_t& event) const;
    // Reads everything again (round trips; only at start and after a change).
    std::vector<MonitorArea> read() const;

    // What one dock reserves along one edge of the screen, in screen coordinates.
    enum class Edge { left, right, top, bottom };
    struct Strut {
        RECT area;
        Edge edge;
    };
    // The work area of `monitor` less what the strut takes from it.
    static void cut(RECT* work, const RECT& monitor, const Strut& strut);

private:
    std::vector<RECT> read_monitor_rects(RECT* screen) const;
    std::vector<Strut> struts(const RECT& screen) const;
    std::vector<RECT> gtk_work_areas() const;

    const XConnection& x_;
    bool randr_ = false;
    bool monitors_ = false; // RandR 1.5: RRGetMonitors
    uint8_t randr_event_ = 0;
    xcb_atom_t client_list_, strut_, strut_partial_;
    mutable xcb_atom_t gtk_workareas_ = XCB_ATOM_NONE; // of the current desktop
    mutable bool several_ = false;                     // monitors at the last read
};

} // namespace emu::x11
