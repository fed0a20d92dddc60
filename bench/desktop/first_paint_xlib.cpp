// The smallest Xlib program that shows a painted window: the reference of the exec to
// first paint benchmark. Runs until it is killed.
#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 20, 100, 600, 300, 0,
                                        0, BlackPixel(display, screen));
    XStoreName(display, window, "first paint");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, 0x8f7f60);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(display, window, gc, 0, 0, 600, 300);
            XFlush(display);
        }
    }
}
