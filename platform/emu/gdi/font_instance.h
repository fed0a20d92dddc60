// A logical font realised on an installed face: its metrics and its glyphs, each
// rasterised once with FreeType and kept.
#pragma once

#include "emu/win32.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace emu::gdi {

// One covered span of a glyph bitmap row.
struct GlyphRun {
    int16_t row;
    int16_t x;
    int16_t length;
};

struct Glyph {
    int left = 0;  // bitmap's left edge from the pen position
    int top = 0;   // bitmap's top edge above the baseline
    int width = 0; // bitmap size
    int height = 0;
    int advance = 0;               // whole pixels
    std::vector<GlyphRun> runs;    // covered spans, row by row
    std::vector<uint8_t> coverage; // width * height, antialiased fonts only
};

class FontInstance {
public:
    // Equal logical fonts share one instance, so a font created for every paint
    // rasterises its glyphs only the first time.
    static std::shared_ptr<FontInstance> get(const LOGFONTA& lf);

    explicit FontInstance(const LOGFONTA& lf);
    ~FontInstance();
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    const TEXTMETRICA& metrics() const { return metrics_; }
    const std::string& face_name() const { return face_name_; }
    bool antialiased() const { return antialiased_; }
    const Glyph& glyph(uint32_t codepoint);
    // The same logical font `factor` times as large, whose glyphs a surface at that scale
    // draws (this instance itself at factor 1). Its metrics are the device's: the text is
    // still laid out by this instance's.
    FontInstance& at_scale(double factor);

private:
    Glyph rasterise(uint32_t codepoint);
    void set_metrics(const LOGFONTA& lf, bool fixed_pitch);

    struct FaceHandle;
    std::unique_ptr<FaceHandle> face_; // null when no face could be loaded
    std::string face_name_;
    bool antialiased_ = false;
    bool synthetic_bold_ = false;
    TEXTMETRICA metrics_{};
    LOGFONTA logfont_{};
    double scaled_factor_ = 1.0;
    std::shared_ptr<FontInstance> scaled_;
    std::array<std::unique_ptr<Glyph>, 256> latin_;
    std::unordered_map<uint32_t, Glyph> others_;
};

} // namespace emu::gdi
