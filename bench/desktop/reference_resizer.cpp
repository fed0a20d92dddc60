// The smallest correct X11 program that resizes its own borderless window by its frame,
// the way skindemo does: what frame_watch counts for it is what any program can reach
// under a given window manager, against which skindemo's figures are read.
//
//   reference_resizer [--immediate | --settle-ms N] [TITLE]   (default "Reference resizer")
//
// The window's picture is its background pixmap, so the server paints every part that
// comes into view from it at once. A press within 8 pixels of an edge or corner drags
// that edge or corner. For each new rectangle the picture for the new size goes into the
// pixmap first; then one configure asks for the place and size together, and nothing more
// is asked until the window manager has applied it (the server's own ConfigureNotify with
// that size, or 200 ms); motions meanwhile make the next request. --immediate asks at
// every motion instead, to show what the waiting is worth; --settle-ms waits N ms more
// after each size is applied, to show what the window manager needs after it. Runs until
// it is killed.
#include "reference_picture.h"
#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/sync.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using desktop_probe::now_ms;

constexpr int kEdgeGrip = 8;
constexpr int kMinWidth = 120, kMinHeight = 50;
// A window manager answers a configure at once; one that has not within this time will not.
constexpr double kAnswerMs = 200;
constexpr long kMotifDecorations = 2;

struct Drag {
    bool left, top, right, bottom;
    int press_x, press_y; // root coordinates
    Geometry start;

    Geometry at(int x, int y) const {
        const int dx = x - press_x, dy = y - press_y;
        Geometry g = start;
        if (right) g.width = std::max(kMinWidth, start.width + dx);
        if (bottom) g.height = std::max(kMinHeight, start.height + dy);
        // The left and top edges move and the opposite ones stay.
        if (left)
            g.width = std::max(kMinWidth, start.width - dx), g.x = start.x + start.width - g.width;
        if (top)
            g.height = std::max(kMinHeight, start.height - dy),
            g.y = start.y + start.height - g.height;
        return g;
    }
};

// A configure asked of the window manager and not yet applied.
struct Asked {
    unsigned long serial;
    double deadline;
    int width, height;
};

struct Options {
    bool immediate = false;
    int settle_ms = 0;
    std::string title = "Reference resizer";
};

class Resizer {
public:
    Resizer(Display* display, const Options& options);
    void run();

private:
    void set_hints(const std::string& title);
    void handle(XEvent& event);
    void configured(const XConfigureEvent& e);
    void ask(const Geometry& g);
    void settle_sync();
    void set_gravity();
    void applied();

    Display* display_;
    Window root_, window_;
    Options options_;
    ReferencePicture picture_;
    Geometry geometry_{20, 100, 600, 300}; // as last asked for or told
    bool framed_ = false;
    std::optional<Drag> drag_;
    std::optional<Geometry> wanted_;
    std::optional<Asked> asked_;
    double hold_until_ = 0;            // no request before then
    unsigned long last_configure_ = 0; // the serial of our latest configure
    XSyncCounter counter_ = None;
    std::optional<XSyncValue> sync_value_;
    Atom sync_request_;
};

Resizer::Resizer(Display* display, const Options& options)
    : display_(display), root_(DefaultRootWindow(display)), options_(options), picture_(display) {
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask | StructureNotifyMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask;
    window_ = XCreateWindow(display_, root_, geometry_.x, geometry_.y, unsigned(geometry_.width),
                            unsigned(geometry_.height), 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    sync_request_ = XInternAtom(display_, "_NET_WM_SYNC_REQUEST", False);
    set_hints(options_.title);
    set_gravity();
    picture_.draw(window_, geometry_.width, geometry_.height);
    XMapWindow(display_, window_);
    XFlush(display_);
}

void Resizer::set_hints(const std::string& title) {
    auto atom = [&](const char* name) { return XInternAtom(display_, name, False); };
    int event_base, error_base, major, minor;
    std::vector<Atom> protocols{atom("WM_DELETE_WINDOW")};
    if (XSyncQueryExtension(display_, &event_base, &error_base) &&
        XSyncInitialize(display_, &major, &minor)) {
        XSyncValue zero;
        XSyncIntToValue(&zero, 0);
        counter_ = XSyncCreateCounter(display_, zero);
        XChangeProperty(display_, window_, atom("_NET_WM_SYNC_REQUEST_COUNTER"), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&counter_), 1);
        protocols.push_back(sync_request_);
    }
    XSetWMProtocols(display_, window_, protocols.data(), int(protocols.size()));
    Atom dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display_, window_, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    long motif[5] = {kMotifDecorations, 0, 0, 0, 0}; // no decorations
    const Atom motif_hints = atom("_MOTIF_WM_HINTS");
    XChangeProperty(display_, window_, motif_hints, motif_hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    // Static gravity: the place asked for is the window's own, not its frame's.
    XSizeHints size{};
    size.flags = USPosition | USSize | PPosition | PSize | PWinGravity;
    size.x = geometry_.x, size.y = geometry_.y;
    size.width = geometry_.width, size.height = geometry_.height;
    size.win_gravity = StaticGravity;
    XSetWMNormalHints(display_, window_, &size);
    XStoreName(display_, window_, title.c_str());
    XChangeProperty(display_, window_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                    int(title.size()));
}

void Resizer::ask(const Geometry& g) {
    picture_.draw(window_, g.width, g.height);
    XWindowChanges changes{};
    changes.x = g.x, changes.y = g.y, changes.width = g.width, changes.height = g.height;
    const unsigned long serial = last_configure_ = NextRequest(display_);
    XConfigureWindow(display_, window_, CWX | CWY | CWWidth | CWHeight, &changes);
    geometry_ = g;
    // Without a window manager the size is the window's at once, the old pixels kept in
    // place (north-west gravity): the whole is shown anew. In a frame the server paints
    // all of it from the picture when the window manager applies the size (forget gravity).
    if (!framed_)
        XClearArea(display_, window_, 0, 0, 0, 0, False);
    else if (framed_ && !options_.immediate)
        asked_ = Asked{serial, now_ms() + kAnswerMs, g.width, g.height};
    XFlush(display_);
}

void Resizer::configured(const XConfigureEvent& e) {
    // Sent after the server had our configure: the window manager's answer to it. A
    // manager may announce the size asked for (a synthetic event) before it applies it.
    if (asked_ && long(e.serial - asked_->serial) >= 0) {
        const bool as_asked = e.width == asked_->width && e.height == asked_->height;
        if (!e.send_event || !as_asked) applied();
    }
    // An event from before our latest configure tells a size the window no longer has.
    if (long(e.serial - last_configure_) < 0) return;
    if (!e.send_event && (e.width != picture_.width() || e.height != picture_.height())) {
        // A size the window manager chose: its picture, shown whole.
        picture_.draw(window_, e.width, e.height);
        XClearArea(display_, window_, 0, 0, 0, 0, False);
    }
    if (!e.send_event) geometry_.width = e.width, geometry_.height = e.height;
    if (e.send_event || !framed_) geometry_.x = e.x, geometry_.y = e.y;
    settle_sync();
}

// The window manager waits for the picture of the size it gave: the server carries out
// requests in order, so the counter changes after the picture.
void Resizer::settle_sync() {
    if (!sync_value_) return;
    XSyncSetCounter(display_, counter_, *sync_value_);
    sync_value_.reset();
    XFlush(display_);
}

void Resizer::applied() {
    asked_.reset();
    hold_until_ = now_ms() + options_.settle_ms;
}

void Resizer::set_gravity() {
    XSetWindowAttributes a{};
    a.bit_gravity = framed_ ? ForgetGravity : NorthWestGravity;
    XChangeWindowAttributes(display_, window_, CWBitGravity, &a);
}

void Resizer::handle(XEvent& event) {
    switch (event.type) {
    case ButtonPress: {
        const XButtonEvent& b = event.xbutton;
        if (b.button != Button1) break;
        const int w = geometry_.width, h = geometry_.height;
        Drag d{
            b.x < kEdgeGrip, b.y < kEdgeGrip, b.x >= w - kEdgeGrip, b.y >= h - kEdgeGrip, b.x_root,
            b.y_root,        geometry_};
        // The root position of the window's corner, as the pointer sees it.
        d.start.x = b.x_root - b.x, d.start.y = b.y_root - b.y;
        if (d.left || d.top || d.right || d.bottom) drag_ = d;
        break;
    }
    case ButtonRelease:
        if (event.xbutton.button == Button1) drag_.reset();
        break;
    case MotionNotify:
        if (drag_) wanted_ = drag_->at(event.xmotion.x_root, event.xmotion.y_root);
        break;
    case ConfigureNotify:
        if (event.xconfigure.window == window_) configured(event.xconfigure);
        break;
    case ReparentNotify: {
        framed_ = event.xreparent.parent != root_;
        set_gravity();
        break;
    }
    case ClientMessage:
        if (event.xclient.message_type == XInternAtom(display_, "WM_PROTOCOLS", False) &&
            Atom(event.xclient.data.l[0]) == sync_request_ && counter_ != None) {
            XSyncValue v;
            XSyncIntsToValue(&v, unsigned(event.xclient.data.l[2]), int(event.xclient.data.l[3]));
            sync_value_ = v;
        }
        break;
    default:
        break;
    }
}

void Resizer::run() {
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
        if (asked_ && now_ms() >= asked_->deadline) applied();
        if (wanted_ && !asked_ && now_ms() >= hold_until_) {
            const Geometry g = *wanted_;
            wanted_.reset();
            if (g.x != geometry_.x || g.y != geometry_.y || g.width != geometry_.width ||
                g.height != geometry_.height)
                ask(g);
        }
        const double until = asked_ ? asked_->deadline : wanted_ ? hold_until_ : -1;
        const int timeout = until < 0 ? -1 : std::max(1, int(until - now_ms()));
        poll(&fd, 1, timeout);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--immediate") == 0) {
            options.immediate = true;
        } else if (std::strcmp(argv[i], "--settle-ms") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long ms = std::strtol(argv[++i], &end, 10);
            if (*end || end == argv[i] || ms < 0 || ms > 1000) {
                std::fprintf(stderr, "reference_resizer: bad --settle-ms %s\n", argv[i]);
                return 2;
            }
            options.settle_ms = int(ms);
        } else if (argv[i][0] == '-' || i + 1 != argc) {
            std::fprintf(stderr,
                         "usage: reference_resizer [--immediate | --settle-ms N] [TITLE]\n");
            return 2;
        } else {
            options.title = argv[i];
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "reference_resizer: cannot open the X display\n");
        return 1;
    }
    Resizer resizer(display, options);
    resizer.run();
}
