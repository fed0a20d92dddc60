#include "input_stream.h"

namespace mouse_fuzz {
namespace {

LONG clamp(LONG v, LONG low, LONG high) {
    return v < low ? low : v >= high ? high - 1 : v;
}

// The keys a dialog reacts to, the modifiers, and a few letters (as keys without text).
constexpr UINT kKeys[] = {VK_ESCAPE, VK_RETURN, VK_TAB,   VK_SPACE,   VK_LEFT, VK_RIGHT, VK_UP,
                          VK_DOWN,   VK_HOME,   VK_END,   VK_PRIOR,   VK_NEXT, VK_BACK,  VK_DELETE,
                          VK_F4,     VK_F10,    VK_SHIFT, VK_CONTROL, VK_MENU, VK_LMENU, VK_RMENU,
                          'A',       'C',       'V',      'X',        'Z',     '1'};
constexpr UINT kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

Event key_event(UINT vk, bool down, std::string text = "") {
    Event e;
    e.kind = down ? EventKind::key_down : EventKind::key_up;
    e.vk = vk;
    e.text = std::move(text);
    return e;
}

} // namespace

Event InputStream::next(POINT pointer, const RECT& screen, WindowList windows) {
    if (!pending_.empty()) {
        Event e = std::move(pending_.front());
        pending_.pop_front();
        return e;
    }
    const uint8_t op = byte();
    if (inputs_ == Inputs::mouse) return mouse(op % 8, pointer, screen, windows);
    switch (op % 16) {
    case 14:
        return mouse(2, pointer, screen, windows);
    case 15:
        return mouse(7, pointer, screen, windows);
    default:
        return op % 16 < 8 ? mouse(op % 16, pointer, screen, windows) : key(op % 16);
    }
}

Event InputStream::key(uint8_t op) {
    switch (op) {
    case 8:
    case 9:
        return key_event(kKeys[byte() % std::size(kKeys)], op == 8);
    case 10: {
        const UINT vk = kKeys[byte() % std::size(kKeys)];
        pending_.push_back(key_event(vk, false));
        return key_event(vk, true);
    }
    case 11: {
        const char letter = char('a' + byte() % 26);
        const UINT vk = UINT(letter - 'a' + 'A');
        pending_.push_back(key_event(vk, false));
        return key_event(vk, true, std::string(1, letter));
    }
    case 12:
        pending_.push_back(key_event(VK_F4, true));
        pending_.push_back(key_event(VK_F4, false));
        pending_.push_back(key_event(VK_MENU, false));
        return key_event(VK_MENU, true);
    default: {
        const size_t which = byte() % std::size(kModifiers);
        modifier_down_[which] = !modifier_down_[which];
        return key_event(kModifiers[which], modifier_down_[which]);
    }
    }
}

Event InputStream::mouse(uint8_t op, POINT pointer, const RECT& screen, WindowList list) {
    const LONG width = screen.right - screen.left, height = screen.bottom - screen.top;
    Event e;
    switch (op) {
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
        const std::vector<HWND> windows = list();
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
