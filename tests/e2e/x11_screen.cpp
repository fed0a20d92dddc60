#include "x11_screen.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>
#include <deque>
#include <map>
#include <utility>

namespace x11_screen {

namespace {
Display* display = nullptr;
Window cover_window = 0;
std::map<Window, Window> frames;             // window -> its frame
std::deque<XConfigureRequestEvent> requests; // waiting, oldest first
bool in_place = false;                       // managing windows without frames
Display* startup_listener = nullptr;         // a connection of its own: hears the root
} // namespace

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

void place_window(unsigned long window, int x, int y, int width, int height) {
    XMoveResizeWindow(display, window, x, y, unsigned(width), unsigned(height));
    XSync(display, False);
}

std::string window_title(unsigned long window) {
    XSync(display, False);
    Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) != Success ||
        !data)
        return "";
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
}

bool viewable(unsigned long window) {
    XWindowAttributes a{};
    return XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable;
}

void cover(int x, int y, int width, int height) {
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = WhitePixel(display, DefaultScreen(display));
    cover_window = XCreateWindow(display, DefaultRootWindow(display), x, y, unsigned(width),
                                 unsigned(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                 CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(display, cover_window);
    XSync(display, False);
}

void uncover() {
    XDestroyWindow(display, cover_window);
    XSync(display, False);
}

void refuse_requests() {
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
}

void frame_windows() {
    frames.clear();
    requests.clear();
    in_place = false;
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
}

void manage_windows_in_place() {
    frame_windows();
    in_place = true;
}

int configures_waiting() {
    XSync(display, False);
    while (XPending(display)) {
        XEvent e;
        XNextEvent(display, &e);
        // Stacking requests alone are no move or size: let them be.
        const unsigned long geometry = CWX | CWY | CWWidth | CWHeight;
        if (e.type == ConfigureRequest && (e.xconfigurerequest.value_mask & geometry))
            requests.push_back(e.xconfigurerequest);
        if (e.type != MapRequest) continue;
        const Window window = e.xmaprequest.window;
        if (in_place) {
            const Atom wm_state = XInternAtom(display, "WM_STATE", False);
            const long normal[2] = {1, 0}; // NormalState, no icon window
            XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(normal), 2);
            XMapWindow(display, window);
            continue;
        }
        XWindowAttributes a;
        XGetWindowAttributes(display, window, &a);
        const Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), a.x, a.y,
                                                 unsigned(a.width), unsigned(a.height), 0, 0,
                                                 WhitePixel(display, DefaultScreen(display)));
        // The window's own requests now come to the frame's manager.
        XSelectInput(display, frame, SubstructureRedirectMask);
        XReparentWindow(display, window, frame, 0, 0);
        XMapWindow(display, window);
        XMapWindow(display, frame);
        frames[window] = frame;
    }
    XSync(display, False);
    return int(requests.size());
}

bool answer_configure() {
    configures_waiting();
    if (requests.empty()) return false;
    const XConfigureRequestEvent r = requests.front();
    requests.pop_front();
    if (in_place) {
        XMoveResizeWindow(display, r.window, r.x, r.y, unsigned(r.width), unsigned(r.height));
    } else {
        XMoveResizeWindow(display, frames[r.window], r.x, r.y, unsigned(r.width),
                          unsigned(r.height));
        XResizeWindow(display, r.window, unsigned(r.width), unsigned(r.height));
    }
    XSync(display, False);
    return true;
}

void ask_to_close(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    XSync(display, False);
}

void listen_for_startup_info() {
    startup_listener = XOpenDisplay(nullptr);
    if (!startup_listener) return;
    XSelectInput(startup_listener, DefaultRootWindow(startup_listener), PropertyChangeMask);
    XSync(startup_listener, False);
}

std::string startup_info() {
    std::string text;
    Display* d = std::exchange(startup_listener, nullptr);
    if (!d) return text;
    const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
    XSync(d, False);
    bool in_message = false;
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage || e.xclient.format != 8) continue;
        if (e.xclient.message_type == begin) {
            in_message = true;
        } else if (e.xclient.message_type != more || !in_message) {
            continue;
        }
        // 20 bytes a message; the text ends with a NUL.
        const char* bytes = e.xclient.data.b;
        const size_t length = strnlen(bytes, 20);
        text.append(bytes, length);
        if (length < 20) {
            text += '\n';
            in_message = false;
        }
    }
    XCloseDisplay(d);
    return text;
}

void destroy_window(unsigned long window) {
    XDestroyWindow(display, window);
    XSync(display, False);
}

unsigned long frame_window(unsigned long window, int x, int y, int dx, int dy) {
    XWindowAttributes inside{};
    XGetWindowAttributes(display, window, &inside);
    XSetWindowAttributes a{};
    a.override_redirect = True;
    const Window frame =
        XCreateWindow(display, DefaultRootWindow(display), x, y, unsigned(inside.width + 2 * dx),
                      unsigned(inside.height + 2 * dy), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect, &a);
    XMapWindow(display, frame);
    XReparentWindow(display, window, frame, dx, dy);
    XSync(display, False);
    return frame;
}

void move_frame(unsigned long frame, int x, int y) {
    XMoveWindow(display, frame, x, y);
    XSync(display, False);
}

void set_work_area(int x, int y, int width, int height) {
    const long area[] = {x, y, width, height};
    XChangeProperty(display, DefaultRootWindow(display),
                    XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(area), 4);
    XSync(display, False);
}

unsigned long clipboard_owner() {
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

} // namespace x11_screen
