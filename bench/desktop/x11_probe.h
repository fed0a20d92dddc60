// What the X server shows, read from outside the program under measurement: windows by
// title, their place on the screen, pixels, and input injected through XTest.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>

namespace desktop_probe {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Monotonic time in milliseconds.
double now_ms();

class X11Probe {
public:
    // Exits the process with a message when DISPLAY names no X server.
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }

    // The viewable window titled `title` (_NET_WM_NAME, else WM_NAME), searched through the whole
    // tree; 0 when none appears within `timeout_ms`.
    Window find_window(const std::string& title, int timeout_ms);
    // The window's rectangle in root coordinates.
    Rect geometry(Window window);
    // The screen's pixel at (x, y) as 0x00RRGGBB; one round trip.
    uint32_t pixel(int x, int y);

    void move_pointer(int x, int y);
    void button(bool down);

private:
    Window search(Window under, const std::string& title);
    std::string name_of(Window window);

    Display* display_;
    Window root_;
    Atom net_wm_name_;
};

} // namespace desktop_probe
