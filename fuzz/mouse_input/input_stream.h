// Turns the fuzzer's bytes into mouse events on the virtual screen. Every byte string is
// a valid stream; a short read at the end reads zeros.
//
//   op % 8   event                       bytes after op
//   0        move to (x, y)              x: 2 (modulo screen width), y: 2 (modulo height)
//   1        move by (dx, dy)            dx, dy: 1 each, signed
//   2 / 3    left button down / up
//   4 / 5    right button down / up
//   6        let time pass               1: multiples of 4 ms (a double-click is 500)
//   7        move onto a window          1: which visible window, 2: where in it (1/256ths)
#pragma once

#include "emu/win32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mouse_fuzz {

enum class EventKind { move, left_down, left_up, right_down, right_up, wait };

struct Event {
    EventKind kind = EventKind::move;
    POINT at{0, 0}; // move: where the pointer goes (screen)
    DWORD ms = 0;   // wait
};

class InputStream {
public:
    InputStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    // The next event; `pointer` is where the pointer is now, `windows` the visible
    // windows (top-level and children) that aiming may pick from.
    Event next(POINT pointer, const RECT& screen, const std::vector<HWND>& windows);

private:
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t word() { return uint16_t(byte() | (byte() << 8)); }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace mouse_fuzz
