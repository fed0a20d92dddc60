#include "window_image.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace emu::x11 {

namespace {

constexpr size_t kAlign = 64;
constexpr size_t kMinSegment = 4 << 20;

size_t aligned(size_t n) {
    return (n + kAlign - 1) / kAlign * kAlign;
}

} // namespace

WindowImage::WindowImage(xcb_connection_t* conn, xcb_window_t window, bool shared_memory)
    : conn_(conn), target_(window), gc_(xcb_generate_id(conn)), shm_(shared_memory) {
    const uint32_t no_exposures = 0;
    xcb_create_gc(conn_, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
}

WindowImage::~WindowImage() {
    release_segment();
    xcb_free_gc(conn_, gc_);
}

void WindowImage::release_segment() {
    if (!mapped_) return;
    // The server carries out the puts already sent before the detach; the completions
    // still to come name a segment no longer ours and are ignored.
    xcb_shm_detach(conn_, seg_);
    munmap(mapped_, capacity_);
    mapped_ = nullptr;
    capacity_ = 0;
    in_flight_.clear();
}

bool WindowImage::ensure_segment(size_t bytes) {
    if (mapped_ && bytes <= capacity_) return true;
    release_segment();
    // Room for two whole windows: a resize sends strips, a first show the window.
    const size_t want = std::max(aligned(bytes) * 2, kMinSegment);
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
    mapped_ = static_cast<uint8_t*>(mem);
    capacity_ = want;
    populated_ = 0;
    return true;
}

std::optional<size_t> WindowImage::reserve(size_t bytes) const {
    if (in_flight_.empty()) return size_t(0);
    const InFlight &oldest = in_flight_.front(), &newest = in_flight_.back();
    const size_t end = aligned(newest.offset + newest.bytes);
    if (newest.offset >= oldest.offset) {
        // Free: from the newest to the end, and from the start to the oldest.
        if (end + bytes <= capacity_) return end;
        if (bytes <= oldest.offset) return size_t(0);
        return std::nullopt;
    }
    // Wrapped: free between the newest and the oldest.
    if (end + bytes <= oldest.offset) return end;
    return std::nullopt;
}

bool WindowImage::put(const Surface& surface, const Box& box) {
    if (box.empty()) return true;
    const size_t bytes = size_t(box.area()) * sizeof(uint32_t);
    if (shm_ && ensure_segment(bytes)) {
        std::optional<size_t> offset = reserve(bytes);
        // Full: the server is still busy with earlier pictures. Sending this one by wire
        // would only add to its work; it goes once a put is done.
        if (!offset) return false;
        put_shared(surface, box, *offset);
        return true;
    }
    put_plain(surface, box);
    return true;
}

void WindowImage::forget_puts() {
    in_flight_.clear();
}

void WindowImage::populate(size_t end) {
    if (end <= populated_) return;
#ifdef MADV_POPULATE_WRITE
    // The pages of the segment in one call rather than a fault each as the copy reaches
    // them: the first picture of a window fills a few hundred.
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t from = populated_ / page * page;
    madvise(mapped_ + from, std::min(end, capacity_) - from, MADV_POPULATE_WRITE);
#endif
    populated_ = end;
}

void WindowImage::put_shared(const Surface& surface, const Box& box, size_t offset) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    const size_t row_bytes = size_t(w) * sizeof(uint32_t);
    populate(offset + row_bytes * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(mapped_ + offset + size_t(y) * row_bytes, surface.row(box.top + y) + box.left,
                    row_bytes);
    xcb_shm_put_image(conn_, target_, gc_, uint16_t(w), uint16_t(h), 0, 0, uint16_t(w), uint16_t(h),
                      int16_t(box.left), int16_t(box.top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 1, seg_,
                      uint32_t(offset));
    in_flight_.push_back(InFlight{offset, row_bytes * size_t(h)});
}

void WindowImage::completed(const xcb_shm_completion_event_t& e) {
    if (!mapped_ || e.shmseg != seg_) return;
    // Completions come in the order of the puts.
    while (!in_flight_.empty()) {
        const bool this_one = in_flight_.front().offset == e.offset;
        in_flight_.pop_front();
        if (this_one) break;
    }
}

void WindowImage::put_plain(const Surface& surface, const Box& box) {
    const int w = box.right - box.left;
    // A request may carry only so many bytes: the box goes out in bands of rows.
    const size_t max_bytes = size_t(xcb_get_maximum_request_length(conn_)) * 4 - 64;
    const int band = std::max(1, int(max_bytes / (size_t(w) * 4)));
    for (int top = box.top; top < box.bottom; top += band) {
        const int rows = std::min(band, box.bottom - top);
        rows_.resize(size_t(w) * rows);
        for (int y = 0; y < rows; ++y)
            std::memcpy(rows_.data() + size_t(y) * w, surface.row(top + y) + box.left,
                        size_t(w) * sizeof(uint32_t));
        xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, target_, gc_, uint16_t(w), uint16_t(rows),
                      int16_t(box.left), int16_t(top), 0, 24, uint32_t(rows_.size() * 4),
                      reinterpret_cast<const uint8_t*>(rows_.data()));
    }
}

} // namespace emu::x11
