#include "host/headless/screen_composer.h"

#include "emu/host.h"
#include "emu/screen_scale.h"

#include <algorithm>
#include <cstring>

namespace headless {

void compose(emu::Surface& screen, uint32_t background, const std::vector<Layer>& bottom_to_top) {
    std::fill(screen.pixels.begin(), screen.pixels.end(), background);
    for (const Layer& layer : bottom_to_top) {
        const emu::Surface& src = *layer.surface;
        const RECT& r = layer.rect;
        const int left = std::max<int>(0, r.left);
        const int top = std::max<int>(0, r.top);
        const int right = std::min<int>({screen.width, r.right, r.left + src.width});
        const int bottom = std::min<int>({screen.height, r.bottom, r.top + src.height});
        if (right <= left || bottom <= top) continue;
        for (int y = top; y < bottom; ++y) {
            const uint32_t* from = src.row(y - r.top) + (left - r.left);
            std::memcpy(screen.row(y) + left, from, sizeof(uint32_t) * (right - left));
        }
    }
}

std::vector<Layer> visible_top_levels() {
    std::vector<Layer> top_first;
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hwnd) || IsIconic(hwnd)) continue;
        const emu::Surface* surface = emu::window_surface(hwnd);
        RECT rect;
        if (!surface || !GetWindowRect(hwnd, &rect)) continue;
        if (!surface->scale.unit()) {
            const int left = surface->scale.to_device(rect.left);
            const int top = surface->scale.to_device(rect.top);
            rect = RECT{left, top, left + surface->width, top + surface->height};
        }
        top_first.push_back({surface, rect});
    }
    return {top_first.rbegin(), top_first.rend()};
}

void capture_screen(const RECT& screen, emu::Surface& out) {
    const emu::DeviceScale& scale = emu::screen_scale();
    out.width = out.stride = scale.to_device(screen.right - screen.left);
    out.height = scale.to_device(screen.bottom - screen.top);
    out.pixels.resize(size_t(out.width) * out.height); // compose paints every pixel
    compose(out, kDesktopColour, visible_top_levels());
}

emu::Surface capture_screen(const RECT& screen) {
    emu::Surface out;
    capture_screen(screen, out);
    return out;
}

} // namespace headless
