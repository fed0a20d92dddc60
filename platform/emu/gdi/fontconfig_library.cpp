#include "emu/gdi/fontconfig_library.h"

#include "emu/common/shared_library.h"

#include <memory>

namespace emu::gdi {

bool load_fontconfig(const char* soname, FontconfigApi& api, std::string& error) {
    std::unique_ptr<SharedLibrary> lib = SharedLibrary::open(soname, error);
    if (!lib) return false;
    const bool found = lib->find(api.Init, "FcInit", error) &&
                       lib->find(api.PatternCreate, "FcPatternCreate", error) &&
                       lib->find(api.PatternDestroy, "FcPatternDestroy", error) &&
                       lib->find(api.PatternAddString, "FcPatternAddString", error) &&
                       lib->find(api.PatternAddInteger, "FcPatternAddInteger", error) &&
                       lib->find(api.PatternAddBool, "FcPatternAddBool", error) &&
                       lib->find(api.PatternGetString, "FcPatternGetString", error) &&
                       lib->find(api.PatternGetInteger, "FcPatternGetInteger", error) &&
                       lib->find(api.ConfigSubstitute, "FcConfigSubstitute", error) &&
                       lib->find(api.DefaultSubstitute, "FcDefaultSubstitute", error) &&
                       lib->find(api.FontMatch, "FcFontMatch", error);
    if (!found) return false;
    if (api.Init() != FcTrue) {
        error = std::string(soname) + " could not read its configuration";
        return false;
    }
    SharedLibrary::keep_loaded(std::move(lib));
    return true;
}

const FontconfigApi* fontconfig() {
    static const FontconfigApi* loaded = []() -> const FontconfigApi* {
        static FontconfigApi api{};
        std::string error;
        if (load_fontconfig("libfontconfig.so.1", api, error)) return &api;
        report_missing_library(error, "fonts are looked for only under /usr/share/fonts/truetype");
        return nullptr;
    }();
    return loaded;
}

} // namespace emu::gdi
