// The reference resizer's picture: a border, a caption strip with a block at its right
// end, a block at the bottom-right corner and a plain inside, so that a picture of one
// size cut to another size, or shifted, differs from every picture the program draws.
// It is kept as the window's background pixmap, whose room grows in steps.
#pragma once

#include <X11/Xlib.h>

#include <algorithm>

struct Geometry {
    int x, y, width, height;
};

class ReferencePicture {
public:
    explicit ReferencePicture(Display* display);
    ~ReferencePicture();
    ReferencePicture(const ReferencePicture&) = delete;
    ReferencePicture& operator=(const ReferencePicture&) = delete;

    // Draws the picture for `width` x `height` into the background of `window`; the
    // window shows it where the server paints from its background next.
    void draw(Window window, int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void fit(Window window, int width, int height);
    void fill(unsigned long rgb, int left, int top, int right, int bottom);

    Display* display_;
    GC gc_ = nullptr;
    Pixmap pixmap_ = None;
    int room_width_ = 0, room_height_ = 0;
    int width_ = 0, height_ = 0;
};
