#include "x11_probe.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace desktop_probe {

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

X11Probe::X11Probe() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        std::fprintf(stderr, "no X display (DISPLAY is unset or names no server)\n");
        std::exit(2);
    }
    root_ = DefaultRootWindow(display_);
    net_wm_name_ = XInternAtom(display_, "_NET_WM_NAME", False);
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        std::exit(2);
    }
}

X11Probe::~X11Probe() {
    XCloseDisplay(display_);
}

// The window's _NET_WM_NAME, or its WM_NAME where it has none.
std::string X11Probe::name_of(Window window) {
    std::string name;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, net_wm_name_, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8) {
        name.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    char* old_name = nullptr;
    if (name.empty() && XFetchName(display_, window, &old_name) && old_name) name = old_name;
    if (old_name) XFree(old_name);
    return name;
}

Window X11Probe::search(Window under, const std::string& title) {
    Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, under, &root_return, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = count; i-- > 0 && !found;) { // topmost first
        XWindowAttributes attributes;
        if (name_of(children[i]) == title &&
            XGetWindowAttributes(display_, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (!found) found = search(children[i], title);
    }
    if (children) XFree(children);
    return found;
}

Window X11Probe::find_window(const std::string& title, int timeout_ms) {
    const double end = now_ms() + timeout_ms;
    for (;;) {
        if (Window window = search(root_, title)) return window;
        if (now_ms() > end) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Rect X11Probe::geometry(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    Rect rect;
    Window child;
    XTranslateCoordinates(display_, window, root_, 0, 0, &rect.x, &rect.y, &child);
    rect.width = attributes.width;
    rect.height = attributes.height;
    return rect;
}

uint32_t X11Probe::pixel(int x, int y) {
    XImage* image = XGetImage(display_, root_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const uint32_t value = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xffffff;
    XDestroyImage(image);
    return value;
}

void X11Probe::move_pointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
}

void X11Probe::button(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XFlush(display_);
}

} // namespace desktop_probe
