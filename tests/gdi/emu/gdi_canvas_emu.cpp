// The test canvas on the emulation: a surface with a surface DC, whose origin and clip
// are the ones a window's DC gets from the window system.
#include "gdi/gdi_canvas.h"

#include "emu/gdi_internal.h"

namespace gdi_test {

struct Canvas::Backing {
    emu::Surface surface;
};

Canvas::Canvas(int w, int h, POINT origin, const std::vector<RECT>& clip)
    : m_backing(new Backing{emu::Surface(w, h, kWhite)}), m_width(w), m_height(h) {
    m_bits = m_backing->surface.pixels.data();
    emu::Region region(RECT{0, 0, w, h});
    if (!clip.empty()) {
        region = emu::Region(clip.front());
        for (size_t i = 1; i < clip.size(); ++i)
            region.unite(clip[i]);
    }
    dc = emu::gdi::create_surface_dc(&m_backing->surface, origin, region);
}

Canvas::~Canvas() {
    emu::gdi::destroy_surface_dc(dc);
}

const uint32_t* Canvas::pixels() const {
    return m_bits;
}

void Canvas::clear(uint32_t colour) {
    m_backing->surface.pixels.assign(m_backing->surface.pixels.size(), colour);
}

} // namespace gdi_test
