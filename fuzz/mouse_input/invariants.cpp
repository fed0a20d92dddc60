#include "invariants.h"

#include "emu/gdi_internal.h"
#include "emu/host.h"
#include "kit/kit_state.h"
#include "skin/CaptionBar.h"
#include "skin/FrameZones.h"
#include "skin/SkinDialog.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

namespace mouse_fuzz {

std::string text_of(HWND hwnd) {
    char buf[64] = "";
    ::GetWindowTextA(hwnd, buf, sizeof buf);
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    char out[200];
    std::snprintf(out, sizeof out, "%s %p '%s'", wnd ? typeid(*wnd).name() : "window",
                  static_cast<void*>(hwnd), buf);
    return out;
}

namespace {

CSkinDialog* skin_dialog(HWND hwnd) {
    return dynamic_cast<CSkinDialog*>(CWnd::FromHandlePermanent(hwnd));
}

void add_children(HWND parent, std::vector<HWND>* out) {
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(h)) continue;
        out->push_back(h);
        add_children(h, out);
    }
}

RECT work_area() {
    RECT rc;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

} // namespace

std::vector<HWND> visible_windows() {
    std::vector<HWND> tops;
    for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (::IsWindowVisible(h) && !::IsIconic(h)) tops.push_back(h);
    std::vector<HWND> all = tops;
    for (HWND h : tops)
        add_children(h, &all);
    return all;
}

std::string check_dialog_sizes() {
    const RECT work = work_area();
    for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CSkinDialog* dlg = skin_dialog(h);
        if (!dlg || !::IsWindowVisible(h) || ::IsIconic(h)) continue;
        RECT rc;
        ::GetWindowRect(h, &rc);
        CCaptionBar* bar = dlg->*kit_test::SkinDialogState::Bar();
        const SIZE min = FrameMinSize(bar && ::IsWindow(bar->m_hWnd) ? bar->GetStyle() : 0);
        if (rc.right - rc.left < min.cx || rc.bottom - rc.top < min.cy)
            return text_of(h) + " is " + RectStr(rc) + ", below its minimum " +
                   std::to_string(min.cx) + " x " + std::to_string(min.cy);
        if (dlg->IsMaximized() && !::EqualRect(&rc, &work))
            return text_of(h) + " is maximised at " + RectStr(rc) + ", not the work area " +
                   RectStr(work);
    }
    return "";
}

std::string check_capture_released() {
    const HWND capture = ::GetCapture();
    if (!capture) return "";
    // A hover button takes the capture again from the mouse move that follows the release
    // when the pointer is over it: that is hovering, not a press left behind.
    auto* button = dynamic_cast<CFlatButton*>(CWnd::FromHandlePermanent(capture));
    if (button && button->*kit_test::FlatButtonState::Hover() &&
        !(button->*kit_test::FlatButtonState::Tracking()) &&
        !(button->*kit_test::FlatButtonState::Pressed())) {
        POINT pt;
        ::GetCursorPos(&pt);
        RECT rc;
        ::GetWindowRect(capture, &rc);
        if (::PtInRect(&rc, pt)) return "";
    }
    return "capture still held by " + text_of(capture) + " after the left button's release";
}

std::string check_pointer_in_work_area_while_dragging() {
    const HWND capture = ::GetCapture();
    if (!capture) return "";
    CWnd* holder = CWnd::FromHandlePermanent(capture);
    auto* bar = dynamic_cast<CCaptionBar*>(holder);
    const bool dragging = dynamic_cast<CSkinDialog*>(holder) || (bar && !bar->IsLocked());
    if (!dragging) return "";
    POINT pt;
    ::GetCursorPos(&pt);
    const RECT work = work_area();
    if (pt.x < work.left || pt.x > work.right || pt.y < work.top || pt.y > work.bottom)
        return "pointer at (" + std::to_string(pt.x) + ", " + std::to_string(pt.y) +
               ") outside the work area " + RectStr(work) + " while " + text_of(capture) + " drags";
    return "";
}

std::string check_pixels_match_full_repaint() {
    for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(h) || ::IsIconic(h)) continue;
        const emu::Surface* surface = emu::window_surface(h);
        if (!surface) continue;
        // Kept between calls: a fresh copy per window costs more than the comparison.
        static emu::Surface before;
        before.width = surface->width;
        before.height = surface->height;
        before.stride = surface->stride;
        before.pixels.assign(surface->pixels.begin(), surface->pixels.end());
        ::RedrawWindow(h, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const emu::Surface* after = emu::window_surface(h);
        if (after->width != before.width || after->height != before.height)
            return text_of(h) + " changed size when repainted";
        // Rows are compared within the width: what lies beyond it in a row is spare room.
        int differing = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < before.height; ++y) {
            if (std::equal(before.row(y), before.row(y) + before.width, after->row(y))) continue;
            for (int x = 0; x < before.width; ++x)
                if (before.at(x, y) != after->at(x, y) && differing++ == 0)
                    first_x = x, first_y = y;
        }
        if (differing > 0)
            return text_of(h) + ": " + std::to_string(differing) +
                   " pixels differ from a full repaint, first at (" + std::to_string(first_x) +
                   ", " + std::to_string(first_y) + "): shown " +
                   ColourStr(before.at(first_x, first_y)) + ", repainted " +
                   ColourStr(after->at(first_x, first_y));
    }
    return "";
}

Counts live_counts() {
    return {emu::live_windows(), emu::gdi::live_gdi_objects(), emu::gdi::live_dcs()};
}

std::string describe(const Counts& c) {
    return std::to_string(c.windows) + " windows, " + std::to_string(c.gdi_objects) +
           " GDI objects, " + std::to_string(c.dcs) + " DCs";
}

} // namespace mouse_fuzz
