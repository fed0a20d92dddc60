// Sends boxes of an emulated surface to a real window, or to the picture the server keeps
// of it: through a shared-memory segment when the server takes one, else in plain
// PutImage requests. Nothing waits for the server: the segment is a ring, each box packed
// into a part the server has finished with (its completion events say which); when the
// ring is full, the box waits.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/dirty_boxes.h"
#include "emu/common/surface.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace emu::x11 {

class WindowImage {
public:
    WindowImage(xcb_connection_t* conn, xcb_window_t window, bool shared_memory);
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;
    ~WindowImage();

    // Puts go to the window, or to another drawable of its depth from now on (its
    // picture kept by the server).
    void set_target(xcb_drawable_t target) { target_ = target; }
    // Copies `box` of `surface` to the same place in the target. False when the ring is
    // full of puts the server has not done yet: nothing was sent, try again once one is.
    bool put(const Surface& surface, const Box& box);
    // The server refused a put from the segment: no completion will come for those sent.
    void forget_puts();
    // The server has carried out a put from the segment (its ShmCompletion event).
    void completed(const xcb_shm_completion_event_t& e);
    // Puts the server has not yet reported done (for tests).
    size_t puts_in_flight() const { return in_flight_.size(); }

private:
    struct InFlight {
        size_t offset, bytes;
    };
    bool ensure_segment(size_t bytes);
    std::optional<size_t> reserve(size_t bytes) const;
    void release_segment();
    void put_shared(const Surface& surface, const Box& box, size_t offset);
    void put_plain(const Surface& surface, const Box& box);
    // Backs the segment with memory up to `end` (bytes).
    void populate(size_t end);

    xcb_connection_t* conn_;
    xcb_drawable_t target_;
    xcb_gcontext_t gc_;
    bool shm_;
    xcb_shm_seg_t seg_ = 0;
    uint8_t* mapped_ = nullptr;
    size_t capacity_ = 0;            // bytes
    size_t populated_ = 0;           // bytes from the start already backed by memory
    std::deque<InFlight> in_flight_; // oldest first, as the server completes them
    std::vector<uint32_t> rows_;     // a plain request's pixels
};

} // namespace emu::x11
