// Turns the fuzzer's bytes into input events on the virtual screen. Every byte string is
// a valid stream; a short read at the end reads zeros.
//
// Mouse events (both streams; the mouse-only stream reads op % 8):
//   op % 16  event                       bytes after op
//   0        move to (x, y)              x: 2 (modulo screen width), y: 2 (modulo height)
//   1        move by (dx, dy)            dx, dy: 1 each, signed
//   2 / 3    left button down / up
//   4 / 5    right button down / up
//   6        let time pass               1: multiples of 4 ms (a double-click is 500)
//   7        move onto a window          1: which visible window, 2: where in it (1/256ths)
// Keys (the key-and-mouse stream only; a key is a byte: an index into the key table,
// kKeys in input_stream.cpp: Escape, Return, Tab, Space, arrows, modifiers, letters...):
//   8 / 9    key down / up               1: key
//   10       key pressed and released    1: key
//   11       a letter typed (its text)   1: letter (modulo 26)
//   12       Alt+F4 (four events)
//   13       modifier down, or up again  1: Shift, Control or Alt (modulo 3)
//   14 / 15  as 2 / 7 (a press; aiming)
#pragma once

#include "emu/win32.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace mouse_fuzz {

enum class EventKind { move, left_down, left_up, right_down, right_up, wait, key_down, key_up };

struct Event {
    EventKind kind = EventKind::move;
    POINT at{0, 0};   // move: where the pointer goes (screen)
    DWORD ms = 0;     // wait
    UINT vk = 0;      // key_down / key_up
    std::string text; // key_down: what the key typed ("" for none)
};

enum class Inputs { mouse, keys_and_mouse };

class InputStream {
public:
    InputStream(const uint8_t* data, size_t size, Inputs inputs = Inputs::mouse)
        : data_(data), size_(size), inputs_(inputs) {}
    bool done() const { return pos_ >= size_ && pending_.empty(); }
    // The visible windows (top-level and children) that aiming may pick from; asked only
    // when an event aims.
    using WindowList = std::vector<HWND> (*)();
    // The next event; `pointer` is where the pointer is now.
    Event next(POINT pointer, const RECT& screen, WindowList windows);

private:
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t word() { return uint16_t(byte() | (byte() << 8)); }
    Event mouse(uint8_t op, POINT pointer, const RECT& screen, WindowList windows);
    Event key(uint8_t op);

    const uint8_t* data_;
    size_t size_;
    Inputs inputs_;
    size_t pos_ = 0;
    // The later events of an op that makes several (a press and its release, Alt+F4).
    std::deque<Event> pending_;
    bool modifier_down_[3] = {};
};

} // namespace mouse_fuzz
