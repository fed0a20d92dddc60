// The test canvas on Windows: a 32-bit top-down DIB section selected into a memory DC.
// Its pixels are 0x00RRGGBB words (blue, green, red, unused bytes). The origin is the
// viewport origin, the clip the DC's clip region (device coordinates), both set before
// the test sees the DC so that SaveDC/RestoreDC in a test return to them.
#ifdef _WIN32
#include "gdi_canvas.h"

namespace gdi_test {

struct Canvas::Backing {
    HBITMAP bitmap = nullptr;
    HGDIOBJ old_bitmap = nullptr;
};

Canvas::Canvas(int w, int h, POINT origin, const std::vector<RECT>& clip)
    : m_backing(new Backing), m_width(w), m_height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h; // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_backing->bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<uint32_t*>(bits);
    dc = ::CreateCompatibleDC(nullptr);
    m_backing->old_bitmap = ::SelectObject(dc, m_backing->bitmap);
    clear(kWhite);
    ::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    if (!clip.empty()) {
        HRGN region = ::CreateRectRgnIndirect(&clip.front());
        for (size_t i = 1; i < clip.size(); ++i) {
            HRGN more = ::CreateRectRgnIndirect(&clip[i]);
            ::CombineRgn(region, region, more, RGN_OR);
            ::DeleteObject(more);
        }
        ::SelectClipRgn(dc, region); // the DC keeps a copy
        ::DeleteObject(region);
    }
}

Canvas::~Canvas() {
    ::SelectObject(dc, m_backing->old_bitmap);
    ::DeleteDC(dc);
    ::DeleteObject(m_backing->bitmap);
}

const uint32_t* Canvas::pixels() const {
    ::GdiFlush(); // drawing may be batched until then
    // Inverting operations (DSTINVERT, PATINVERT) flip the unused byte too.
    for (size_t i = 0, n = size_t(m_width) * size_t(m_height); i < n; ++i)
        m_bits[i] &= 0xFFFFFF;
    return m_bits;
}

void Canvas::clear(uint32_t colour) {
    ::GdiFlush();
    for (size_t i = 0, n = size_t(m_width) * size_t(m_height); i < n; ++i)
        m_bits[i] = colour;
}

} // namespace gdi_test
#endif
