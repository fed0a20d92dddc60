#include "emu/gdi/font_instance.h"

#include "emu/gdi/font_matcher.h"
#include "emu/gdi_internal.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace emu::gdi {
namespace {

uint64_t g_glyphs_rasterised = 0;

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return library;
}

// Height 0 asks for the default size: the system font's 16-pixel cell.
constexpr int kDefaultCellHeight = 16;

bool wants_antialiasing(BYTE quality) {
    return quality == ANTIALIASED_QUALITY || quality == 5;
}

} // namespace

struct FontInstance::FaceHandle {
    FT_Face face = nullptr;
    ~FaceHandle() {
        if (face) FT_Done_Face(face);
    }
};

uint64_t glyphs_rasterised() {
    return g_glyphs_rasterised;
}

std::shared_ptr<FontInstance> FontInstance::get(const LOGFONTA& lf) {
    using Key = std::tuple<std::string, LONG, LONG, bool, bool, bool, BYTE>;
    static std::map<Key, std::shared_ptr<FontInstance>> cache;
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
    Key key{name,
            lf.lfHeight,
            lf.lfWidth,
            lf.lfWeight >= 600,
            lf.lfItalic != 0,
            wants_antialiasing(lf.lfQuality),
            lf.lfPitchAndFamily};
    auto& slot = cache[key];
    if (!slot) slot = std::make_shared<FontInstance>(lf);
    return slot;
}

FontInstance::FontInstance(const LOGFONTA& lf) : logfont_(lf) {
    antialiased_ = wants_antialiasing(lf.lfQuality);
    FaceFile file = match_face(lf);
    FT_Face face = nullptr;
    if (!file.path.empty() && freetype() &&
        FT_New_Face(freetype(), file.path.c_str(), file.index, &face) == 0) {
        face_ = std::make_unique<FaceHandle>();
        face_->face = face;
        face_name_ = file.family;
        synthetic_bold_ = lf.lfWeight >= 600 && !file.bold;
    } else {
        char name[LF_FACESIZE + 1] = {};
        std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
        face_name_ = name; // nothing installed: a font that measures but draws nothing
    }
    set_metrics(lf, file.fixed_pitch);
}

FontInstance::~FontInstance() = default;

void FontInstance::set_metrics(const LOGFONTA& lf, bool fixed_pitch) {
    TEXTMETRICA& tm = metrics_;
    tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 32, tm.tmLastChar = 255, tm.tmDefaultChar = 31, tm.tmBreakChar = 32;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmCharSet = ANSI_CHARSET;
    // The low bit set means variable pitch; 0x06 is a scalable TrueType face.
    tm.tmPitchAndFamily = static_cast<BYTE>((fixed_pitch ? FF_MODERN : FF_SWISS) |
                                            (fixed_pitch ? 0 : 1) | (face_ ? 0x06 : 0));

    if (!face_) {
        tm.tmHeight = lf.lfHeight > 0   ? lf.lfHeight
                      : lf.lfHeight < 0 ? (-lf.lfHeight * 6 + 4) / 5
                                        : kDefaultCellHeight;
        tm.tmAscent = tm.tmHeight * 4 / 5;
        tm.tmDescent = tm.tmHeight - tm.tmAscent;
        tm.tmAveCharWidth = lf.lfWidth > 0 ? lf.lfWidth : (tm.tmHeight + 1) / 2;
        tm.tmMaxCharWidth = tm.tmAveCharWidth;
        return;
    }

    FT_Face face = face_->face;
    const double upem = face->units_per_EM ? face->units_per_EM : 2048;
    // Windows places text by the OS/2 "win" ascent and descent.
    double ascender = face->ascender, descender = -face->descender;
    double average = 0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0)
            ascender = os2->usWinAscent, descender = os2->usWinDescent;
        average = os2->xAvgCharWidth;
    }
    if (average <= 0 && FT_Load_Char(face, 'x', FT_LOAD_NO_SCALE) == 0)
        average = face->glyph->advance.x;
    if (average <= 0) average = upem / 2;

    double em = 0;
    const LONG height = lf.lfHeight ? lf.lfHeight : kDefaultCellHeight;
    if (height > 0) { // cell height
        em = height * upem / (ascender + descender);
        tm.tmHeight = height;
        tm.tmAscent = std::lround(ascender * em / upem);
        tm.tmDescent = height - tm.tmAscent;
    } else { // character (em) height
        em = -height;
        tm.tmAscent = std::lround(ascender * em / upem);
        tm.tmDescent = std::lround(descender * em / upem);
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
    }
    tm.tmInternalLeading = tm.tmHeight - std::lround(em);
    if (tm.tmInternalLeading < 0) tm.tmInternalLeading = 0;

    // A width asks for that average character width: the face is stretched to it.
    const double natural_average = average * em / upem;
    const double stretch = lf.lfWidth > 0 ? lf.lfWidth / natural_average : 1.0;
    tm.tmAveCharWidth = lf.lfWidth > 0 ? lf.lfWidth : std::lround(natural_average);
    tm.tmMaxCharWidth = std::lround(face->max_advance_width * em * stretch / upem);
    FT_Set_Char_Size(face, std::lround(em * stretch * 64), std::lround(em * 64), 72, 72);
}

FontInstance& FontInstance::at_scale(double factor) {
    if (factor == 1.0) return *this;
    if (!scaled_ || scaled_factor_ != factor) {
        LOGFONTA lf = logfont_;
        const LONG height = lf.lfHeight ? lf.lfHeight : kDefaultCellHeight;
        lf.lfHeight = std::lround(height * factor);
        lf.lfWidth = std::lround(lf.lfWidth * factor);
        scaled_ = get(lf);
        scaled_factor_ = factor;
    }
    return *scaled_;
}

const Glyph& FontInstance::glyph(uint32_t codepoint) {
    if (codepoint < latin_.size()) {
        auto& slot = latin_[codepoint];
        if (!slot) slot = std::make_unique<Glyph>(rasterise(codepoint));
        return *slot;
    }
    auto it = others_.find(codepoint);
    if (it == others_.end()) it = others_.emplace(codepoint, rasterise(codepoint)).first;
    return it->second;
}

Glyph FontInstance::rasterise(uint32_t codepoint) {
    Glyph g;
    g.advance = metrics_.tmAveCharWidth;
    if (!face_) return g;
    FT_Face face = face_->face;
    const FT_Int32 target = antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codepoint), FT_LOAD_DEFAULT | target) != 0)
        return g;
    FT_GlyphSlot slot = face->glyph;
    if (synthetic_bold_) FT_GlyphSlot_Embolden(slot);
    // Bitmap faces of the Windows 95 era draw solid pixels: text is exactly its colour.
    if (FT_Render_Glyph(slot, antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return g;
    ++g_glyphs_rasterised;

    const FT_Bitmap& bm = slot->bitmap;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono) g.coverage.resize(size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
        int run_start = -1;
        for (int x = 0; x <= g.width; ++x) {
            int value = 0;
            if (x < g.width) value = mono ? ((src[x >> 3] >> (7 - (x & 7))) & 1) * 255 : src[x];
            if (!mono && x < g.width) g.coverage[size_t(y) * g.width + x] = uint8_t(value);
            if (value && run_start < 0) run_start = x;
            if (!value && run_start >= 0) {
                g.runs.push_back(GlyphRun{int16_t(y), int16_t(run_start), int16_t(x - run_start)});
                run_start = -1;
            }
        }
    }
    return g;
}

} // namespace emu::gdi
