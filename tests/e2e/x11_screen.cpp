#include "x11_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11_screen {

namespace {
Display* display = nullptr;
}

bool open() {
    if (!display) display = XOpenDisplay(nullptr);
    return display != nullptr;
}

void close() {
    if (display) XCloseDisplay(display);
    display = nullptr;
}

uint32_t pixel(int x, int y) {
    XSync(display, False);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xFFFFFFFF;
    const uint32_t value = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

void pointer(int* x, int* y) {
    Window root, child;
    int wx, wy;
    unsigned mask;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, x, y, &wx, &wy, &mask);
}

void move_pointer(int x, int y) {
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}

} // namespace x11_screen
