#include "input_stream.h"

namespace mouse_fuzz {
namespace {

LONG clamp(LONG v, LONG low, LONG high) {
    return v < low ? low : v >= high ? high - 1 : v;
}

} // namespace

Event InputStream::next(POINT pointer, const RECT& screen, const std::vector<HWND>& windows) {
    const LONG width = screen.right - screen.left, height = screen.bottom - screen.top;
    Event e;
    switch (byte() % 8) {
    case 0: {
        const LONG x = word() % width, y = word() % height;
        e.at = {screen.left + x, screen.top + y};
        break;
    }
    case 1: {
        const auto dx = int8_t(byte()), dy = int8_t(byte());
        e.at = {clamp(pointer.x + dx, screen.left, screen.right),
                clamp(pointer.y + dy, screen.top, screen.bottom)};
        break;
    }
    case 2:
        e.kind = EventKind::left_down;
        break;
    case 3:
        e.kind = EventKind::left_up;
        break;
    case 4:
        e.kind = EventKind::right_down;
        break;
    case 5:
        e.kind = EventKind::right_up;
        break;
    case 6:
        e.kind = EventKind::wait;
        e.ms = DWORD(byte()) * 4;
        break;
    default: {
        const uint8_t which = byte(), fx = byte(), fy = byte();
        e.at = pointer;
        if (windows.empty()) break;
        RECT rc;
        ::GetWindowRect(windows[which % windows.size()], &rc);
        e.at = {clamp(rc.left + (rc.right - rc.left) * fx / 256, screen.left, screen.right),
                clamp(rc.top + (rc.bottom - rc.top) * fy / 256, screen.top, screen.bottom)};
        break;
    }
    }
    return e;
}

} // namespace mouse_fuzz
