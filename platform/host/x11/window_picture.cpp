#include "window_picture.h"

#include <algorithm>

namespace emu::x11 {

namespace {

// A drag grows the window a few pixels at a time: the room grows in larger steps.
constexpr int kRoomStep = 128;

int room_for(int n) {
    return (n + kRoomStep - 1) / kRoomStep * kRoomStep;
}

} // namespace

WindowPicture::WindowPicture(xcb_connection_t* conn, xcb_window_t window, uint8_t depth)
    : conn_(conn), window_(window), depth_(depth) {}

WindowPicture::~WindowPicture() {
    if (pixmap_) xcb_free_pixmap(conn_, pixmap_);
}

bool WindowPicture::fit(int width, int height) {
    if (pixmap_ && width <= width_ && height <= height_) return true;
    const int w = std::max(room_for(width), width_), h = std::max(room_for(height), height_);
    const xcb_pixmap_t grown = xcb_generate_id(conn_);
    xcb_create_pixmap(conn_, depth_, grown, window_, uint16_t(w), uint16_t(h));
    const bool kept = pixmap_ != 0;
    if (kept) {
        const xcb_gcontext_t gc = xcb_generate_id(conn_);
        xcb_create_gc(conn_, gc, grown, 0, nullptr);
        xcb_copy_area(conn_, pixmap_, grown, gc, 0, 0, 0, 0, uint16_t(width_), uint16_t(height_));
        xcb_free_gc(conn_, gc);
        xcb_free_pixmap(conn_, pixmap_); // the window holds on to it until it has the new one
    }
    pixmap_ = grown;
    width_ = w;
    height_ = h;
    xcb_change_window_attributes(conn_, window_, XCB_CW_BACK_PIXMAP, &pixmap_);
    return kept;
}

void WindowPicture::show(const Box& box) {
    if (box.empty()) return;
    xcb_clear_area(conn_, 0, window_, int16_t(box.left), int16_t(box.top),
                   uint16_t(box.right - box.left), uint16_t(box.bottom - box.top));
}

} // namespace emu::x11
