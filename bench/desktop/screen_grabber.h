// Reads a rectangle of the screen as the X server shows it, as fast as the server allows:
// through a shared-memory image when the server takes one, else by plain GetImage. With a
// compositing window manager the root holds the composed picture, so this is what a user
// sees. Each grab uses its own connection, so a thread of its own may drive it; it goes to
// SCREEN_DISPLAY when that is set (weston's Xvfb), else to DISPLAY.
#pragma once

#include "x11_probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

namespace desktop_probe {

class ScreenGrabber {
public:
    // Exits the process with a message when there is no X server to read.
    explicit ScreenGrabber(Rect region);
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    const Rect& region() const { return region_; }
    // Reads the region into `pixels` (0x00RRGGBB, row by row); false when the server
    // refused (the region left the screen).
    bool grab(std::vector<uint32_t>& pixels);

private:
    Display* display_;
    Rect region_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
};

// A 64-bit fingerprint of a picture: equal pictures, equal fingerprints.
uint64_t fingerprint(const std::vector<uint32_t>& pixels);
uint64_t fingerprint(const uint32_t* pixels, size_t count);

} // namespace desktop_probe
