// Fonts and text: CreateFont, ExtTextOut and the text measurements. The given point is
// the top-left corner of the text cell (Windows' default TA_TOP | TA_LEFT alignment): the
// baseline lies at y + tmAscent. Strings are UTF-8.
#include "emu/gdi/font_instance.h"
#include "emu/gdi/gdi_state.h"
#include "emu/gdi/span_fill.h"

#include <cstring>

namespace emu::gdi {
namespace {

// Next code point of a UTF-8 string; a byte that starts no valid sequence stands for
// itself (Latin-1), so 8-bit text of Windows programs still shows.
uint32_t next_codepoint(const unsigned char* s, int n, int* i) {
    const unsigned c = s[*i];
    const int extra = c >= 0xF0 && c < 0xF5   ? 3
                      : c >= 0xE0 && c < 0xF0 ? 2
                      : c >= 0xC2 && c < 0xE0 ? 1
                                              : 0;
    if (extra > 0 && *i + extra < n) {
        uint32_t cp = c & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            const unsigned cc = s[*i + k];
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok) {
            *i += extra + 1;
            return cp;
        }
    }
    ++*i;
    return c;
}

struct PlacedGlyph {
    const Glyph* glyph;
    int x; // pen position, logical
    uint32_t codepoint;
};

// Lays out a string; returns its advance width.
int layout(FontInstance& font, LPCSTR text, int count, const INT* dx,
           std::vector<PlacedGlyph>* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int pen = 0;
    for (int i = 0; i < count;) {
        const int start = i;
        const uint32_t cp = next_codepoint(s, count, &i);
        const Glyph& g = font.glyph(cp);
        if (out) out->push_back(PlacedGlyph{&g, pen, cp});
        pen += dx ? dx[start] : g.advance;
    }
    return pen;
}

uint32_t blend(uint32_t bg, uint32_t fg, unsigned a) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned b = (bg >> shift) & 0xFF, f = (fg >> shift) & 0xFF;
        out |= ((b * (255 - a) + f * a + 127) / 255) << shift;
    }
    return out;
}

// One glyph with its bitmap's top-left at surface point (gx, gy), within clip rect c.
void draw_glyph(Surface& s, const Glyph& g, int gx, int gy, const RECT& c, uint32_t pixel) {
    const RECT box = rect_intersection(RECT{gx, gy, gx + g.width, gy + g.height}, c);
    if (rect_empty(box)) return;
    uint64_t written = 0;
    for (const GlyphRun& run : g.runs) {
        const int y = gy + run.row;
        if (y < box.top || y >= box.bottom) continue;
        const int x0 = std::max<int>(gx + run.x, box.left);
        const int x1 = std::min<int>(gx + run.x + run.length, box.right);
        if (x0 >= x1) continue;
        uint32_t* row = s.row(y);
        if (g.coverage.empty()) {
            std::fill(row + x0, row + x1, pixel);
        } else {
            const uint8_t* cov = g.coverage.data() + size_t(run.row) * g.width - gx;
            for (int x = x0; x < x1; ++x)
                row[x] = blend(row[x], pixel, cov[x]);
        }
        written += uint64_t(x1 - x0);
        if (writes_observed()) observe_drawn(s, RECT{x0, y, x1, y + 1});
    }
    count_pixels(written);
    s.mark_dirty(box.left, box.top, box.right, box.bottom);
}

TextObserver g_text_observer;

RECT united(const RECT& a, const RECT& b) {
    if (rect_empty(a)) return b;
    if (rect_empty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Tells the text observer what this call's text may have touched: the cell and every
// glyph's box, at scale 1 and at the surface's scale, within the call's clip.
void observe_text(const Surface& s, FontInstance& font, const std::vector<PlacedGlyph>& placed,
                  const RECT& cell, int baseline, const std::vector<RECT>& clip) {
    const DeviceScale& scale = s.scale;
    FontInstance& device_font = font.at_scale(scale.factor());
    RECT box = cell;
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = *p.glyph;
        const int x = cell.left + p.x;
        box = united(box, RECT{x + g.left, baseline - g.top, x + g.left + g.width,
                               baseline - g.top + g.height});
        const Glyph& d = device_font.glyph(p.codepoint);
        const int dx = scale.to_device(x) + d.left, dy = scale.to_device(baseline) - d.top;
        box = united(box, RECT{scale.to_logical(dx), scale.to_logical(dy),
                               scale.to_logical(dx + d.width - 1) + 1,
                               scale.to_logical(dy + d.height - 1) + 1});
    }
    RECT bounds{0, 0, 0, 0};
    for (const RECT& r : clip)
        bounds = united(bounds, r);
    box = rect_intersection(box, bounds);
    if (!rect_empty(box)) g_text_observer(s, box);
}

// The laid-out glyphs on a surface of device pixels: each at its logical pen position
// mapped to the device, drawn from the font rasterised at the surface's scale, so the text
// keeps its 96-dpi layout and its shapes stay sharp.
void draw_scaled(Surface& s, FontInstance& font, const std::vector<PlacedGlyph>& placed, int left,
                 int baseline, const std::vector<RECT>& clip, uint32_t ink) {
    const DeviceScale& scale = s.scale;
    FontInstance& device_font = font.at_scale(scale.factor());
    static std::vector<RECT> device_clip;
    device_clip.clear();
    for (const RECT& r : clip)
        device_clip.push_back(scale.to_device(r));
    const int device_baseline = scale.to_device(baseline);
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = device_font.glyph(p.codepoint);
        if (g.runs.empty()) continue;
        const int pen = scale.to_device(left + p.x);
        for (const RECT& r : device_clip)
            draw_glyph(s, g, pen + g.left, device_baseline - g.top, r, ink);
    }
}

} // namespace
} // namespace emu::gdi

using namespace emu;
using namespace emu::gdi;

HFONT CreateFontIndirectA(const LOGFONTA* lplf) {
    if (!lplf) return nullptr;
    GdiObject o;
    o.kind = Kind::font;
    o.logfont = *lplf;
    o.logfont.lfWidth = lplf->lfWidth < 0 ? -lplf->lfWidth : lplf->lfWidth;
    o.font = FontInstance::get(o.logfont);
    return static_cast<HFONT>(add_object(std::move(o)));
}

HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                  DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                  DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily,
                  LPCSTR pszFaceName) {
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = BYTE(bItalic);
    lf.lfUnderline = BYTE(bUnderline);
    lf.lfStrikeOut = BYTE(bStrikeOut);
    lf.lfCharSet = BYTE(iCharSet);
    lf.lfOutPrecision = BYTE(iOutPrecision);
    lf.lfClipPrecision = BYTE(iClipPrecision);
    lf.lfQuality = BYTE(iQuality);
    lf.lfPitchAndFamily = BYTE(iPitchAndFamily);
    if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                 const INT* lpDx) {
    Dc* dc = find_dc(hdc);
    if (!dc || (c > 0 && !lpString)) return FALSE;
    RECT rect{0, 0, 0, 0};
    if (lprect) { // inverted corners are swapped (seen under Wine)
        rect = *lprect;
        if (rect.left > rect.right) std::swap(rect.left, rect.right);
        if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
        rect = dc->to_surface(rect);
    }
    const uint32_t bk = pixel_from_colorref(dc->attr.bk_color);
    if (lprect && (options & ETO_OPAQUE)) fill_rect(*dc, rect, bk);
    if (c == 0) return TRUE;

    FontInstance& font = selected_font(*dc);
    static std::vector<PlacedGlyph> placed;
    placed.clear();
    const int width = layout(font, lpString, int(c), lpDx, &placed);
    const TEXTMETRICA& tm = font.metrics();
    const int left = x + dc->origin.x, top = y + dc->origin.y;

    // The clip of this call: the DC's, narrowed to the rectangle with ETO_CLIPPED.
    static std::vector<RECT> clip;
    clip.clear();
    for (const RECT& r : dc->clip.rects()) {
        RECT part = (lprect && (options & ETO_CLIPPED)) ? rect_intersection(r, rect) : r;
        if (!rect_empty(part)) clip.push_back(part);
    }
    if (dc->attr.bk_mode == OPAQUE) {
        const RECT cell{left, top, left + width, top + tm.tmHeight};
        for (const RECT& r : clip) {
            RECT part = rect_intersection(cell, r);
            if (!rect_empty(part)) fill_logical(*dc->surface, part, bk);
        }
    }
    const uint32_t ink = pixel_from_colorref(dc->attr.text_color);
    const int baseline = top + tm.tmAscent;
    if (g_text_observer)
        observe_text(*dc->surface, font, placed, RECT{left, top, left + width, top + tm.tmHeight},
                     baseline, clip);
    if (!dc->surface->scale.unit()) {
        draw_scaled(*dc->surface, font, placed, left, baseline, clip, ink);
        return TRUE;
    }
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = *p.glyph;
        if (g.runs.empty()) continue;
        for (const RECT& r : clip)
            draw_glyph(*dc->surface, g, left + p.x + g.left, baseline - g.top, r, ink);
    }
    return TRUE;
}

void emu::gdi::set_text_observer(TextObserver observer) {
    g_text_observer = std::move(observer);
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    if (c < 0) return FALSE;
    return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, UINT(c), nullptr);
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    Dc* dc = find_dc(hdc);
    if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) return FALSE;
    FontInstance& font = selected_font(*dc);
    psizl->cx = layout(font, lpString, c, nullptr, nullptr);
    psizl->cy = font.metrics().tmHeight;
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    Dc* dc = find_dc(hdc);
    if (!dc || !lptm) return FALSE;
    *lptm = selected_font(*dc).metrics();
    return TRUE;
}

// Wine: with no buffer the size needed, NUL included; else the characters copied, NUL not.
int GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
    Dc* dc = find_dc(hdc);
    if (!dc) return 0;
    const std::string& name = selected_font(*dc).face_name();
    if (!lpName) return int(name.size()) + 1;
    if (c <= 0) return 0;
    const int n = std::min<int>(c - 1, int(name.size()));
    std::memcpy(lpName, name.data(), size_t(n));
    lpName[n] = '\0';
    return n;
}
