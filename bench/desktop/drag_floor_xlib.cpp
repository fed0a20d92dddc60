// The smallest Xlib program whose window follows a drag of the pointer: the floor of the
// drag step benchmark, since every program pays the X server for moving its window. The
// server paints the window from its background colour; the program only moves it.
//
//   drag_floor_xlib [TITLE]
//
// Runs until it is killed.
#include <X11/Xlib.h>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    int x = 20, y = 100;
    Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), x, y, 600, 300, 0, 0, 0x8f7f60);
    XStoreName(display, window, argc > 1 ? argv[1] : "drag floor");
    XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | PointerMotionMask);
    XMapWindow(display, window);
    XFlush(display);
    int grab_x = 0, grab_y = 0; // the press, relative to the window
    bool dragging = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress) {
            dragging = true;
            grab_x = event.xbutton.x_root - x, grab_y = event.xbutton.y_root - y;
        } else if (event.type == ButtonRelease) {
            dragging = false;
        } else if (event.type == MotionNotify && dragging) {
            // Only the latest place matters.
            while (XCheckTypedWindowEvent(display, window, MotionNotify, &event)) {
            }
            x = event.xmotion.x_root - grab_x, y = event.xmotion.y_root - grab_y;
            XMoveWindow(display, window, x, y);
            XFlush(display);
        }
    }
}
