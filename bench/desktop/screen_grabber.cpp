#include "screen_grabber.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace desktop_probe {

namespace {

// Under weston the programs' X server (Xwayland) is not the one the desktop is drawn on:
// the test scripts name that one SCREEN_DISPLAY.
const char* screen_display() {
    const char* name = std::getenv("SCREEN_DISPLAY");
    return name && *name ? name : nullptr;
}

} // namespace

ScreenGrabber::ScreenGrabber(Rect region)
    : display_(XOpenDisplay(screen_display())), region_(region) {
    if (!display_) {
        std::fprintf(stderr, "no X display (DISPLAY or SCREEN_DISPLAY names no server)\n");
        std::exit(2);
    }
    const int screen = DefaultScreen(display_);
    if (!XShmQueryExtension(display_)) return;
    image_ = XShmCreateImage(display_, DefaultVisual(display_, screen),
                             unsigned(DefaultDepth(display_, screen)), ZPixmap, nullptr, &segment_,
                             unsigned(region.width), unsigned(region.height));
    if (!image_) return;
    segment_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(region.height),
                            IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
        XDestroyImage(image_);
        image_ = nullptr;
        return;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    shared_ = XShmAttach(display_, &segment_) != 0;
    XSync(display_, False);
    // Removed now: it goes away with the last detach, also if this process is killed.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
}

ScreenGrabber::~ScreenGrabber() {
    if (image_) {
        if (shared_) XShmDetach(display_, &segment_);
        XSync(display_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
    }
    XCloseDisplay(display_);
}

bool ScreenGrabber::grab(std::vector<uint32_t>& pixels) {
    const Window root = DefaultRootWindow(display_);
    const size_t width = size_t(region_.width), height = size_t(region_.height);
    pixels.resize(width * height);
    if (shared_) {
        if (!XShmGetImage(display_, root, image_, region_.x, region_.y, AllPlanes)) return false;
        for (size_t y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image_->data +
                                                                y * size_t(image_->bytes_per_line));
            for (size_t x = 0; x < width; ++x)
                pixels[y * width + x] = row[x] & 0xffffff;
        }
        return true;
    }
    XImage* plain = XGetImage(display_, root, region_.x, region_.y, unsigned(width),
                              unsigned(height), AllPlanes, ZPixmap);
    if (!plain) return false;
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x)
            pixels[y * width + x] = uint32_t(XGetPixel(plain, int(x), int(y))) & 0xffffff;
    XDestroyImage(plain);
    return true;
}

uint64_t fingerprint(const std::vector<uint32_t>& pixels) {
    return fingerprint(pixels.data(), pixels.size());
}

uint64_t fingerprint(const uint32_t* pixels, size_t count) {
    // FNV-1a over the pixels, a word at a time.
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < count; ++i)
        h = (h ^ pixels[i]) * 1099511628211ull;
    return h;
}

} // namespace desktop_probe
