#include "window_image.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace emu::x11 {

WindowImage::WindowImage(xcb_connection_t* conn, xcb_window_t window, bool shared_memory)
    : conn_(conn), window_(window), gc_(xcb_generate_id(conn)), shm_(shared_memory) {
    const uint32_t no_exposures = 0;
    xcb_create_gc(conn_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
}

WindowImage::~WindowImage() {
    release_segment();
    xcb_free_gc(conn_, gc_);
}

void WindowImage::release_segment() {
    if (!mapped_) return;
    // Requests already sent that read the segment are done before the detach.
    xcb_shm_detach(conn_, seg_);
    munmap(mapped_, capacity_);
    mapped_ = nullptr;
    capacity_ = 0;
}

bool WindowImage::ensure_segment(size_t bytes) {
    if (mapped_ && bytes <= capacity_) return true;
    release_segment();
    // Room to grow: a frame drag asks for a little more on every step.
    const size_t want = std::max(bytes + bytes / 2, size_t(64 * 1024));
    const int fd = memfd_create("skinkit-window", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* mem = MAP_FAILED;
    if (ftruncate(fd, off_t(want)) == 0)
        mem = mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mem == MAP_FAILED) {
        close(fd);
        return false;
    }
    seg_ = xcb_generate_id(conn_);
    xcb_shm_attach_fd(conn_, seg_, fd, 0); // the descriptor is closed once sent
    mapped_ = static_cast<uint32_t*>(mem);
    capacity_ = want;
    return true;
}

void WindowImage::put(const Surface& surface, const RECT& box) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    const size_t bytes = size_t(surface.width) * surface.height * sizeof(uint32_t);
    if (!shm_ || !ensure_segment(bytes)) {
        put_plain(surface, box);
        return;
    }
    // The segment holds the surface's layout; only the box is copied into it.
    for (int y = box.top; y < box.bottom; ++y)
        std::memcpy(mapped_ + size_t(y) * surface.width + box.left, surface.row(y) + box.left,
                    size_t(w) * sizeof(uint32_t));
    xcb_shm_put_image(conn_, window_, gc_, uint16_t(surface.width), uint16_t(surface.height),
                      uint16_t(box.left), uint16_t(box.top), uint16_t(w), uint16_t(h),
                      int16_t(box.left), int16_t(box.top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg_,
                      0);
}

void WindowImage::put_plain(const Surface& surface, const RECT& box) {
    const int w = box.right - box.left;
    // A request may carry only so many bytes: the box goes out in bands of rows.
    const size_t max_bytes = size_t(xcb_get_maximum_request_length(conn_)) * 4 - 64;
    const int band = std::max(1, int(max_bytes / (size_t(w) * 4)));
    for (int top = box.top; top < box.bottom; top += band) {
        const int rows = std::min(band, int(box.bottom - top));
        rows_.resize(size_t(w) * rows);
        for (int y = 0; y < rows; ++y)
            std::memcpy(rows_.data() + size_t(y) * w, surface.row(top + y) + box.left,
                        size_t(w) * sizeof(uint32_t));
        xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(w), uint16_t(rows),
                      int16_t(box.left), int16_t(top), 0, 24, uint32_t(rows_.size() * 4),
                      reinterpret_cast<const uint8_t*>(rows_.data()));
    }
}

} // namespace emu::x11
