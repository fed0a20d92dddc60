#include "framebuffer_upload.h"

#include <algorithm>
#include <cstring>

namespace emu::sdl {

bool upload_box(const Surface& surface, bool everything, int fb_w, int fb_h, SDL_Rect& box) {
    int l = 0, t = 0, r = surface.width, b = surface.height;
    if (!everything) {
        l = std::max(l, surface.dirty_left);
        t = std::max(t, surface.dirty_top);
        r = std::min(r, surface.dirty_right);
        b = std::min(b, surface.dirty_bottom);
    }
    r = std::min(r, fb_w);
    b = std::min(b, fb_h);
    if (r <= l || b <= t) return false;
    box = SDL_Rect{l, t, r - l, b - t};
    return true;
}

bool upload_rect(const Surface& surface, SDL_Surface* framebuffer, const SDL_Rect& box) {
    const uint32_t* src = surface.row(box.y) + box.x;
    const int src_pitch = surface.stride * int(sizeof(uint32_t));
    const bool must_lock = SDL_MUSTLOCK(framebuffer);
    if (must_lock && SDL_LockSurface(framebuffer) != 0) return false;
    const int bpp = framebuffer->format->BytesPerPixel;
    auto* dst =
        static_cast<uint8_t*>(framebuffer->pixels) + box.y * framebuffer->pitch + box.x * bpp;
    if (framebuffer->format->format == SDL_PIXELFORMAT_XRGB8888) {
        // The usual X11 visual: the same layout as ours, so rows are plain copies.
        for (int y = 0; y < box.h; ++y)
            std::memcpy(dst + y * framebuffer->pitch, src + size_t(y) * surface.stride,
                        size_t(box.w) * sizeof(uint32_t));
    } else {
        SDL_ConvertPixels(box.w, box.h, SDL_PIXELFORMAT_XRGB8888, src, src_pitch,
                          framebuffer->format->format, dst, framebuffer->pitch);
    }
    if (must_lock) SDL_UnlockSurface(framebuffer);
    return true;
}

} // namespace emu::sdl
