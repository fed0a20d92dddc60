#include "reference_picture.h"

namespace {

// A drag changes the size a few pixels at a time: the room grows in larger steps.
constexpr int kRoomStep = 128;
constexpr int kCaption = 20;
// Neither black nor frame_watch's desktop (3060a0), nor one another.
constexpr unsigned long kBorder = 0xe0c040, kCaptionStrip = 0x407048, kCaptionBlock = 0xff8020,
                        kInside = 0xd8d0c0, kCornerBlock = 0xc03040;

int room_for(int n) {
    return (n + kRoomStep - 1) / kRoomStep * kRoomStep;
}

} // namespace

ReferencePicture::ReferencePicture(Display* display) : display_(display) {}

ReferencePicture::~ReferencePicture() {
    if (gc_) XFreeGC(display_, gc_);
    if (pixmap_) XFreePixmap(display_, pixmap_);
}

void ReferencePicture::fit(Window window, int width, int height) {
    if (pixmap_ && width <= room_width_ && height <= room_height_) return;
    room_width_ = std::max(room_for(width), room_width_);
    room_height_ = std::max(room_for(height), room_height_);
    const Pixmap grown =
        XCreatePixmap(display_, window, unsigned(room_width_), unsigned(room_height_),
                      unsigned(DefaultDepth(display_, DefaultScreen(display_))));
    if (!gc_) gc_ = XCreateGC(display_, grown, 0, nullptr);
    XSetWindowBackgroundPixmap(display_, window, grown);
    if (pixmap_) XFreePixmap(display_, pixmap_); // the window holds on to the one it has
    pixmap_ = grown;
}

void ReferencePicture::fill(unsigned long rgb, int left, int top, int right, int bottom) {
    XSetForeground(display_, gc_, rgb);
    XFillRectangle(display_, pixmap_, gc_, left, top, unsigned(right - left),
                   unsigned(bottom - top));
}

void ReferencePicture::draw(Window window, int width, int height) {
    fit(window, width, height);
    width_ = width;
    height_ = height;
    const int r = width, b = height;
    fill(kBorder, 0, 0, r, b);
    fill(kInside, 1, 1, r - 1, b - 1);
    fill(kCaptionStrip, 1, 1, r - 1, kCaption);
    fill(kCaptionBlock, r - 60, 4, r - 5, kCaption - 3);
    fill(kCornerBlock, r - 20, b - 14, r - 4, b - 4);
}
