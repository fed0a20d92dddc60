// The monitor API over the host's monitors. A handle names a monitor by its place in the
// host's list (the primary first), so it stays valid while the arrangement does.
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr uintptr_t kFirstMonitorHandle = 0x00010001;

HMONITOR handle_of(size_t index) {
    return reinterpret_cast<HMONITOR>(kFirstMonitorHandle + index);
}

bool index_of(HMONITOR monitor, const std::vector<emu::MonitorArea>& all, size_t* index) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(monitor);
    if (value < kFirstMonitorHandle || value - kFirstMonitorHandle >= all.size()) return false;
    *index = value - kFirstMonitorHandle;
    return true;
}

long long overlap_area(const RECT& a, const RECT& b) {
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between two rectangles (0 when they touch or overlap).
long long gap_squared(const RECT& a, const RECT& b) {
    const long long dx =
        std::max({0L, long(b.left) - long(a.right) + 1, long(a.left) - long(b.right) + 1});
    const long long dy =
        std::max({0L, long(b.top) - long(a.bottom) + 1, long(a.top) - long(b.bottom) + 1});
    return dx * dx + dy * dy;
}

HMONITOR fallback(const RECT& r, DWORD flags, const std::vector<emu::MonitorArea>& all) {
    if (flags == MONITOR_DEFAULTTOPRIMARY) return handle_of(0);
    if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
    size_t best = 0;
    for (size_t i = 1; i < all.size(); ++i)
        if (gap_squared(r, all[i].rect) < gap_squared(r, all[best].rect)) best = i;
    return handle_of(best);
}

// The monitor sharing the most area with r; on a tie the earlier one (the primary first).
HMONITOR monitor_for(RECT r, DWORD flags) {
    const std::vector<emu::MonitorArea> all = emu::host().monitors();
    if (all.empty()) return nullptr;
    // An empty rectangle counts as the pixel at its top-left corner.
    if (r.right <= r.left) r.right = r.left + 1;
    if (r.bottom <= r.top) r.bottom = r.top + 1;
    size_t best = 0;
    long long best_area = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (long long a = overlap_area(r, all[i].rect); a > best_area) {
            best = i;
            best_area = a;
        }
    return best_area > 0 ? handle_of(best) : fallback(r, flags, all);
}

} // namespace

HMONITOR MonitorFromPoint(POINT pt, DWORD flags) {
    return monitor_for(RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) {
    if (!rect) return nullptr;
    return monitor_for(*rect, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
    emu::user::Window* w = emu::user::find(emu::user::top_level_of(hwnd));
    if (!w) return flags == MONITOR_DEFAULTTONULL ? nullptr : monitor_for(RECT{0, 0, 1, 1}, flags);
    // A minimised window is on the monitor it goes back to.
    return monitor_for((w->style & WS_MINIMIZE) ? w->restore_rect : w->rect, flags);
}

BOOL GetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info) {
    const std::vector<emu::MonitorArea> all = emu::host().monitors();
    size_t index = 0;
    if (!info || !index_of(monitor, all, &index)) return FALSE;
    if (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXA)) return FALSE;
    info->rcMonitor = all[index].rect;
    info->rcWork = all[index].work;
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    if (info->cbSize == sizeof(MONITORINFOEXA))
        std::snprintf(reinterpret_cast<MONITORINFOEXA*>(info)->szDevice, CCHDEVICENAME,
                      "\\\\.\\DISPLAY%zu", index + 1);
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC callback, LPARAM data) {
    if (!callback) return FALSE;
    // With a device context, rectangles are in its coordinates and limited to what it
    // may draw on.
    POINT origin{0, 0};
    RECT limit{};
    bool limited = false;
    if (dc) {
        auto it = emu::user::state().open_dcs.find(dc);
        emu::user::Window* w =
            it == emu::user::state().open_dcs.end() ? nullptr : emu::user::find(it->second);
        if (!w) return FALSE;
        origin = emu::user::screen_origin(*w);
        GetClipBox(dc, &limit);
        OffsetRect(&limit, origin.x, origin.y);
        limited = true;
    }
    if (clip) {
        RECT screen_clip = *clip;
        OffsetRect(&screen_clip, origin.x, origin.y);
        if (limited)
            IntersectRect(&limit, &limit, &screen_clip);
        else
            limit = screen_clip;
        limited = true;
    }
    const std::vector<emu::MonitorArea> all = emu::host().monitors();
    for (size_t i = 0; i < all.size(); ++i) {
        RECT r = all[i].rect;
        if (limited && !IntersectRect(&r, &r, &limit)) continue;
        OffsetRect(&r, -origin.x, -origin.y);
        if (!callback(handle_of(i), dc, &r, data)) return FALSE;
    }
    return TRUE;
}
