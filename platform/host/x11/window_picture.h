// The window's picture kept by the X server, as the window's background: the server paints
// every part of the window that comes into view from it at once, in the same request that
// uncovers it (a resize made by the window manager, an exposure, a map), without waiting
// for the program. It is a pixmap at least as large as the window; pictures go into it
// first and are then shown by clearing the changed parts of the window to it.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/common/dirty_boxes.h"

#include <xcb/xcb.h>

namespace emu::x11 {

class WindowPicture {
public:
    WindowPicture(xcb_connection_t* conn, xcb_window_t window, uint8_t depth);
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;
    ~WindowPicture();

    // There is a picture: the window's background. Until then the window has none.
    bool ready() const { return pixmap_ != 0; }
    xcb_pixmap_t pixmap() const { return pixmap_; }
    // Makes room for a picture of `width` x `height`, keeping what the old room held.
    // False when the picture had to be made anew: it holds nothing yet.
    bool fit(int width, int height);
    // Paints `box` of the window from the picture.
    void show(const Box& box);

private:
    xcb_connection_t* conn_;
    xcb_window_t window_;
    uint8_t depth_;
    xcb_pixmap_t pixmap_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace emu::x11
