// The faces the kit asks for are found without loading fontconfig, and they are the very
// faces fontconfig would give; without fontconfig any other face name still gets a face.
#include "emu/gdi/font_matcher.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LOGFONTA Logical(const char* face, LONG weight, BYTE italic, BYTE pitch_and_family) {
    LOGFONTA lf{};
    lf.lfHeight = 14, lf.lfWidth = 8, lf.lfWeight = weight, lf.lfItalic = italic;
    lf.lfCharSet = ANSI_CHARSET, lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = pitch_and_family;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

TEST(FontMatcher, WellKnownFacesAreFontconfigsOwnAnswer) {
    const LOGFONTA cases[] = {
        Logical("MS Sans Serif", FW_BOLD, 0, FF_SWISS), // flat buttons, caption title
        Logical("Fixedsys", FW_BOLD, 0, FF_SWISS),      // caption buttons
        Logical("MS Sans Serif", FW_NORMAL, 0, FF_SWISS),
        Logical("Courier New", FW_NORMAL, 1, FF_MODERN),
        Logical("Times New Roman", FW_BOLD, 1, FF_ROMAN),
        Logical("", FW_NORMAL, 0, FIXED_PITCH),
    };
    for (const LOGFONTA& lf : cases) {
        SCOPED_TRACE(std::string(lf.lfFaceName) + " weight " + std::to_string(lf.lfWeight) +
                     (lf.lfItalic ? " italic" : ""));
        const emu::gdi::FaceFile quick = emu::gdi::match_face(lf);
        const emu::gdi::FaceFile asked = emu::gdi::match_face_with_fontconfig(lf);
        ASSERT_FALSE(asked.path.empty()) << "fontconfig found no face at all";
        EXPECT_EQ(asked.path, quick.path);
        EXPECT_EQ(asked.index, quick.index);
        EXPECT_EQ(asked.family, quick.family);
        EXPECT_EQ(asked.bold, quick.bold);
        EXPECT_EQ(asked.fixed_pitch, quick.fixed_pitch);
    }
}

int g_nLoads = 0;

const emu::gdi::FontconfigApi* CountedFontconfig() {
    ++g_nLoads;
    return emu::gdi::fontconfig();
}

const emu::gdi::FontconfigApi* NoFontconfig() {
    ++g_nLoads;
    return nullptr;
}

TEST(FontMatcher, FontconfigIsLoadedOnlyForFacesNotKnownByPath) {
    const struct {
        LOGFONTA lf;
        bool needs_fontconfig;
    } cases[] = {
        {Logical("MS Sans Serif", FW_BOLD, 0, FF_SWISS), false},
        {Logical("Fixedsys", FW_BOLD, 0, FF_SWISS), false},
        {Logical("Times New Roman", FW_NORMAL, 1, FF_ROMAN), false},
        {Logical("DejaVu Serif", FW_NORMAL, 0, FF_ROMAN), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lf.lfFaceName);
        g_nLoads = 0;
        EXPECT_FALSE(emu::gdi::match_face(c.lf, &CountedFontconfig).path.empty());
        EXPECT_EQ(c.needs_fontconfig ? 1 : 0, g_nLoads);
    }
}

TEST(FontMatcher, WithoutFontconfigAnUnknownNameGetsItsFamilysFirstChoice) {
    const struct {
        LOGFONTA lf;
        const char* family;
    } cases[] = {
        {Logical("No Such Face", FW_NORMAL, 0, FF_SWISS), "Liberation Sans"},
        {Logical("No Such Face", FW_BOLD, 0, FIXED_PITCH), "DejaVu Sans Mono"},
        {Logical("No Such Face", FW_NORMAL, 1, FF_ROMAN), "Liberation Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        g_nLoads = 0;
        const emu::gdi::FaceFile face = emu::gdi::match_face(c.lf, &NoFontconfig);
        EXPECT_EQ(1, g_nLoads);
        EXPECT_FALSE(face.path.empty());
        EXPECT_EQ(c.family, face.family);
        EXPECT_EQ(c.lf.lfWeight >= FW_BOLD, face.bold);
    }
}

} // namespace
