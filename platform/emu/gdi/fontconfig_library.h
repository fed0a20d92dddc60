// fontconfig, loaded the first time a font asks for a face the font matcher does not know
// where to find by itself (the kit's own faces never do).
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace emu::gdi {

// The functions of fontconfig the font matcher calls.
struct FontconfigApi {
    decltype(&FcInit) Init;
    decltype(&FcPatternCreate) PatternCreate;
    decltype(&FcPatternDestroy) PatternDestroy;
    decltype(&FcPatternAddString) PatternAddString;
    decltype(&FcPatternAddInteger) PatternAddInteger;
    decltype(&FcPatternAddBool) PatternAddBool;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternGetInteger) PatternGetInteger;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
};

// fontconfig loaded and started, or null when it cannot be (the user is told once, on
// standard error).
const FontconfigApi* fontconfig();
// Loads the library `soname` as fontconfig and starts it: for tests of a library that is
// missing or is not fontconfig. False with the reason in `error`.
bool load_fontconfig(const char* soname, FontconfigApi& api, std::string& error);

} // namespace emu::gdi
