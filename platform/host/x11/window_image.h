// Sends rectangles of an emulated surface to a real window: through a shared-memory
// segment when the server takes one, else in plain PutImage requests. Nothing waits for
// the server.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/surface.h"
#include "emu/win32.h"

#include <xcb/xcb.h>
#include <xcb/shm.h>

#include <cstdint>
#include <vector>

namespace emu::x11 {

class WindowImage {
public:
    WindowImage(xcb_connection_t* conn, xcb_window_t window, bool shared_memory);
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;
    ~WindowImage();

    // Copies `box` of `surface` to the same place in the window.
    void put(const Surface& surface, const RECT& box);

private:
    bool ensure_segment(size_t bytes);
    void release_segment();
    void put_plain(const Surface& surface, const RECT& box);

    xcb_connection_t* conn_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    bool shm_;
    xcb_shm_seg_t seg_ = 0;
    uint32_t* mapped_ = nullptr;
    size_t capacity_ = 0;        // bytes
    std::vector<uint32_t> rows_; // a plain request's pixels
};

} // namespace emu::x11
