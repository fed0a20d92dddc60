// Watches a skinned window while its frame is dragged fast by a corner and counts the
// frames in which the screen shows a picture the program never drew: black or the desktop
// inside the window, or stale pixels of an older size beyond its border.
//
//   frame_watch [--corner br|tl] [--sizes N] [--steps N] [--seed N] [--desktop RRGGBB]
//               [--desktop-window] [--min-frames N] [--pace-ms N] [--save DIR] TITLE
//
// First the pointer takes the corner through N sizes (5 x 3 pixels apart; the bottom-right
// corner grows the window, the top-left one shrinks it), waiting at each until the screen
// settles, to learn the program's picture at every size. Then, with the button still
// held, it jumps among those sizes without waiting: mostly 1 or 2 sizes at a time, now
// and then to any of them, a few milliseconds apart, for --steps steps and until
// --min-frames frames have been read (within a minute); --pace-ms sets the time between
// steps instead, to see how the count depends on the pace. Meanwhile a second thread reads the
// region the window may cover from the screen as often as the server lets it, and every
// frame must be one of the learnt pictures. --desktop first paints the root (and the
// pixmap compositing window managers draw the desktop from) in that colour, so that the
// desktop behind the window shows; with --desktop-window, a desktop window of that colour
// covers the screen below every other (for mutter, which draws a desktop of its own,
// dithered anew at each paint).
//
// A wrong frame whose rows are bands of learnt pictures is counted as torn as well: the
// window's picture was right, and the screen was read while a compositor was putting a
// new frame on it piece by piece.
//
// Prints one summary line and a line per wrong picture kept (--save writes them as PPM,
// and the learnt pictures too). Exit status: 0 no wrong frame, 1 wrong frames,
// 2 bad arguments or no window, 3 the measurement itself failed (the screen did not
// settle, the window did not take the sizes asked for, or fewer than --min-frames frames
// were read during the drag).
#include "frame_census.h"
#include "screen_grabber.h"
#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace desktop_probe;

namespace {

constexpr int kStepX = 5, kStepY = 3;
constexpr double kQuietMs = 250, kSettleTimeoutMs = 5000, kWalkLimitMs = 60000;

struct Options {
    bool bottom_right = true;
    int sizes = 32, steps = 600, min_frames = 0;
    int pace_ms = -1; // between steps: -1 for a few milliseconds at random
    unsigned seed = 1;
    long desktop = -1; // 0xRRGGBB, or -1 to leave the root as it is
    bool desktop_window = false;
    std::string save_dir, title;
};

void pause_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int usage() {
    std::fprintf(stderr, "usage: frame_watch [--corner br|tl] [--sizes N] [--steps N] [--seed N]"
                         " [--desktop RRGGBB] [--desktop-window] [--min-frames N] [--pace-ms N]"
                         " [--save DIR] TITLE\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 == argc) {
            o.title = arg;
            return arg.rfind("--", 0) != 0;
        }
        if (arg == "--desktop-window") {
            o.desktop_window = true;
            continue;
        }
        const char* value = argv[++i];
        char* end = nullptr;
        const long n = std::strtol(value, &end, arg == "--desktop" ? 16 : 10);
        const bool number = *value && !*end && n >= 0;
        if (arg == "--corner" && (std::strcmp(value, "br") == 0 || std::strcmp(value, "tl") == 0))
            o.bottom_right = std::strcmp(value, "br") == 0;
        else if (arg == "--sizes" && number && n >= 2 && n <= 200)
            o.sizes = int(n);
        else if (arg == "--steps" && number && n >= 1)
            o.steps = int(n);
        else if (arg == "--seed" && number)
            o.seed = unsigned(n);
        else if (arg == "--desktop" && number && n <= 0xffffff)
            o.desktop = n;
        else if (arg == "--min-frames" && number)
            o.min_frames = int(n);
        else if (arg == "--pace-ms" && number && n <= 1000)
            o.pace_ms = int(n);
        else if (arg == "--save")
            o.save_dir = value;
        else {
            std::fprintf(stderr, "frame_watch: bad option %s %s\n", arg.c_str(), value);
            return false;
        }
    }
    return false;
}

// Paints the root in `rgb`, and names the same picture as the desktop's for compositing
// window managers, which draw the desktop from that pixmap rather than from the root.
// The pixmap lives as long as this connection.
void paint_desktop(Display* display, uint32_t rgb) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const unsigned w = unsigned(DisplayWidth(display, screen)),
                   h = unsigned(DisplayHeight(display, screen));
    const Pixmap pixmap =
        XCreatePixmap(display, root, w, h, unsigned(DefaultDepth(display, screen)));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, gc, rgb);
    XFillRectangle(display, pixmap, gc, 0, 0, w, h);
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    for (const char* name : {"_XROOTPMAP_ID", "_XSETROOT_ID"}) {
        const Atom atom = XInternAtom(display, name, False);
        XChangeProperty(display, root, atom, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pixmap), 1);
    }
    XSync(display, False);
}

// A desktop window in that colour over the whole screen, below every other window; it
// lives as long as this connection.
void show_desktop_window(Display* display, uint32_t rgb) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const Window desktop =
        XCreateSimpleWindow(display, root, 0, 0, unsigned(DisplayWidth(display, screen)),
                            unsigned(DisplayHeight(display, screen)), 0, 0, rgb);
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom desktop_type = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    XChangeProperty(display, desktop, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&desktop_type), 1);
    XMapWindow(display, desktop);
    XLowerWindow(display, desktop);
    XSync(display, False);
}

// Reads the screen until it has not changed for kQuietMs; false on timeout.
bool await_settled(ScreenGrabber& grabber, std::vector<uint32_t>& picture) {
    const double start = now_ms();
    uint64_t last = 0;
    double since = start;
    while (now_ms() - start < kSettleTimeoutMs) {
        if (!grabber.grab(picture)) return false;
        const uint64_t h = fingerprint(picture);
        if (h != last) {
            last = h;
            since = now_ms();
        } else if (now_ms() - since >= kQuietMs) {
            return true;
        }
        pause_ms(5);
    }
    return false;
}

// The drag's geometry: where the pointer goes for size number t, and the window's
// rectangle then.
struct Drag {
    Rect start;
    bool bottom_right;
    int grab_x, grab_y; // the press, from the dragged corner inwards

    Rect window(int t) const {
        Rect r = start;
        r.width += bottom_right ? kStepX * t : -kStepX * t;
        r.height += bottom_right ? kStepY * t : -kStepY * t;
        if (!bottom_right) r.x += kStepX * t, r.y += kStepY * t;
        return r;
    }
    void pointer(int t, int& x, int& y) const {
        const Rect r = window(t);
        x = bottom_right ? r.x + r.width - grab_x : r.x + grab_x;
        y = bottom_right ? r.y + r.height - grab_y : r.y + grab_y;
    }
    // Everything the window covers at any of `sizes` sizes.
    Rect region(int sizes) const { return bottom_right ? window(sizes - 1) : start; }
};

int run(const Options& o) {
    X11Probe probe;
    Display* display = probe.display();
    if (o.desktop >= 0) paint_desktop(display, uint32_t(o.desktop));
    if (o.desktop >= 0 && o.desktop_window) show_desktop_window(display, uint32_t(o.desktop));
    const Window window = probe.find_window(o.title, 30000);
    if (!window) {
        std::fprintf(stderr, "frame_watch: no window \"%s\" within 30 s\n", o.title.c_str());
        return 2;
    }
    pause_ms(500); // the program's first paint
    const Drag drag{probe.geometry(window), o.bottom_right, 5, 3};
    const Rect region = drag.region(o.sizes);
    const int screen = DefaultScreen(display);
    if (region.x < 0 || region.y < 0 || region.x + region.width > DisplayWidth(display, screen) ||
        region.y + region.height > DisplayHeight(display, screen) ||
        drag.window(o.sizes - 1).width < 110 || drag.window(o.sizes - 1).height < 40) {
        std::fprintf(stderr, "frame_watch: %d sizes do not fit on the screen\n", o.sizes);
        return 2;
    }
    const std::string cm = "_NET_WM_CM_S" + std::to_string(screen);
    const bool composited = XGetSelectionOwner(display, XInternAtom(display, cm.c_str(), False));
    // Read where the screen is shown: under weston the program's server has no picture.
    std::vector<uint32_t> corner;
    if (o.desktop < 0) ScreenGrabber({DisplayWidth(display, screen) - 1, 0, 1, 1}).grab(corner);
    const uint32_t desktop = o.desktop >= 0 ? uint32_t(o.desktop) : corner.empty() ? 0 : corner[0];

    ScreenGrabber grabber(region);
    FrameCensus census(region.width, region.height);
    std::vector<uint32_t> picture;
    int px, py;
    drag.pointer(0, px, py);
    probe.move_pointer(px, py);
    pause_ms(100);
    probe.button(true);
    pause_ms(100);
    for (int t = 0; t < o.sizes; ++t) {
        drag.pointer(t, px, py);
        probe.move_pointer(px, py);
        pause_ms(20);
        if (!await_settled(grabber, picture)) {
            std::fprintf(stderr, "frame_watch: the screen did not settle at size #%d\n", t);
            probe.button(false);
            return 3;
        }
        const Rect want = drag.window(t), got = probe.geometry(window);
        if (got.x != want.x || got.y != want.y || got.width != want.width ||
            got.height != want.height) {
            std::fprintf(
                stderr, "frame_watch: size #%d: the window is %dx%d at %d,%d, not %dx%d at %d,%d\n",
                t, got.width, got.height, got.x, got.y, want.width, want.height, want.x, want.y);
            probe.button(false);
            return 3;
        }
        census.learn(t, picture);
    }

    std::atomic<bool> walking{true}, stop{false};
    std::atomic<size_t> frames_in_walk{0};
    std::thread reader([&] {
        std::vector<uint32_t> frame;
        while (!stop) {
            if (!grabber.grab(frame)) continue;
            census.count(frame);
            if (walking) frames_in_walk = census.frames();
        }
    });
    std::mt19937 rng(o.seed);
    const double walk_start = now_ms();
    int t = o.sizes - 1;
    // A slow machine reads fewer frames per step: the walk goes on until it has read
    // --min-frames, within kWalkLimitMs.
    int steps = 0;
    for (int i = 0; i < o.steps ||
                    (int(frames_in_walk) < o.min_frames && now_ms() - walk_start < kWalkLimitMs);
         ++i) {
        steps = i + 1;
        if (rng() % 100 < 80) {
            const int d = 1 + int(rng() % 2);
            t += rng() % 2 ? d : -d;
        } else {
            t = int(rng() % unsigned(o.sizes));
        }
        t = std::max(0, std::min(o.sizes - 1, t));
        drag.pointer(t, px, py);
        probe.move_pointer(px, py);
        const int pause = int(rng() % 4); // drawn at any pace: the walk takes the same sizes
        pause_ms(o.pace_ms >= 0 ? o.pace_ms : pause);
        if (i % 50 == 49) pause_ms(40); // now and then the program catches up
    }
    const double walk_ms = now_ms() - walk_start;
    walking = false;
    pause_ms(int(kQuietMs) * 2);
    stop = true;
    reader.join();
    probe.button(false);

    const bool settled_right = census.last_size() == t;
    std::printf(
        "%s, corner %s: %d sizes, %d steps in %.0f ms; %zu frames read during the drag "
        "(%zu in all, %zu changes of picture), %zu wrong (%zu different pictures, %zu torn)%s\n",
        composited ? "composited" : "not composited", o.bottom_right ? "bottom-right" : "top-left",
        o.sizes, steps, walk_ms, size_t(frames_in_walk), census.frames(), census.changes(),
        census.wrong(), census.wrong_pictures(), census.torn(),
        settled_right ? "" : "; the settled picture is not the last size's");
    for (const std::string& line : census.describe_wrong(desktop, o.save_dir))
        std::printf("  %s\n", line.c_str());
    if (census.wrong() > 0 || !settled_right) return 1;
    if (int(frames_in_walk) < o.min_frames) {
        std::fprintf(stderr, "frame_watch: only %zu frames read during the drag, fewer than %d\n",
                     size_t(frames_in_walk), o.min_frames);
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    XInitThreads(); // two connections, each used by one thread
    Options o;
    if (!parse(argc, argv, o)) return usage();
    return run(o);
}
