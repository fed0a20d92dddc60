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
};

// Lays out a string; returns its advance width.
int layout(FontInstance& font, LPCSTR text, int count, const INT* dx,
           std::vector<PlacedGlyph>* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int pen = 0;
    for (int i = 0; i < count;) {
        const int start = i;
        const Glyph& g = font.glyph(next_codepoint(s, count, &i));
        if (out) out->push_back(PlacedGlyph{&g, pen});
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
            if (!rect_empty(part)) fill_clipped(*dc->surface, part, bk);
        }
    }
    const uint32_t ink = pixel_from_colorref(dc->attr.text_color);
    const int baseline = top + tm.tmAscent;
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = *p.glyph;
        if (g.runs.empty()) continue;
        for (const RECT& r : clip)
            draw_glyph(*dc->surface, g, left + p.x + g.left, baseline - g.top, r, ink);
    }
    return TRUE;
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
