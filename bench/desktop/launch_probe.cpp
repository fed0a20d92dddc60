// Starts a program and prints the milliseconds from its exec to the first painted pixel of
// its first window, as the X server shows it: the centre of the first window of at least
// 64 x 64 pixels mapped on the root, polled until it is no longer black. Needs a server
// without a window manager and a black root (Xvfb -br).
//
//   launch_probe PROGRAM [ARG...]
//
// The program is ended (SIGTERM) once the pixel is seen. Exit status 1 when no window is
// painted within 10 s.
#include "x11_probe.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using desktop_probe::now_ms;

namespace {

constexpr double kTimeoutMs = 10000;

bool x_error = false;
int note_error(Display*, XErrorEvent*) {
    x_error = true;
    return 0;
}

// The next window large enough to be the program's that is mapped on the root, with its
// rectangle; 0 on timeout.
Window await_map(desktop_probe::X11Probe& probe, double end, desktop_probe::Rect& rect) {
    Display* display = probe.display();
    while (now_ms() < end) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            x_error = false;
            rect = probe.geometry(event.xmap.window);
            XSync(display, False);
            if (!x_error && rect.width >= 64 && rect.height >= 64) return event.xmap.window;
        }
        usleep(100);
    }
    return 0;
}

// True when the window was unmapped or destroyed since it was found (some toolkits map a
// window for a moment while they start).
bool gone(Display* display, Window window) {
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch_probe PROGRAM [ARG...]\n");
        return 2;
    }
    desktop_probe::X11Probe probe;
    XSetErrorHandler(note_error);
    XSelectInput(probe.display(), probe.root(), SubstructureNotifyMask);
    XSync(probe.display(), False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const double end = start + kTimeoutMs;
    double painted = -1;
    desktop_probe::Rect rect;
    while (painted < 0) {
        const Window window = await_map(probe, end, rect);
        if (!window) break;
        while (now_ms() < end && !gone(probe.display(), window)) {
            if (probe.pixel(rect.x + rect.width / 2, rect.y + rect.height / 2) != 0) {
                painted = now_ms();
                break;
            }
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (painted < 0) {
        std::fprintf(stderr, "launch_probe: %s painted no window within 10 s\n", argv[1]);
        return 1;
    }
    std::printf("%.2f\n", painted - start);
    return 0;
}
