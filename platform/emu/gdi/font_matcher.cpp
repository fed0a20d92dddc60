#include "emu/gdi/font_matcher.h"

#include "emu/gdi/fontconfig_library.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace emu::gdi {
namespace {

enum class Generic { sans, mono, serif };

std::string lower(const char* s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool known_as(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Which installed family list a logical font asks for, and whether its own name is
// worth asking fontconfig about first.
Generic generic_of(const LOGFONTA& lf, const std::string& name, bool* ask_name) {
    *ask_name = false;
    if (known_as(name, {"fixedsys", "terminal", "courier", "courier new", "system fixed"}))
        return Generic::mono;
    if (known_as(name, {"ms sans serif", "ms shell dlg", "ms shell dlg 2", "system", "arial",
                        "tahoma", "microsoft sans serif", "helv"}))
        return Generic::sans;
    if (known_as(name, {"ms serif", "times new roman", "times", "tms rmn"})) return Generic::serif;
    *ask_name = !name.empty();
    const int pitch = lf.lfPitchAndFamily & 0x03, family = lf.lfPitchAndFamily & 0xF0;
    if (pitch == FIXED_PITCH || family == FF_MODERN) return Generic::mono;
    if (family == FF_ROMAN) return Generic::serif;
    return Generic::sans;
}

std::vector<const char*> families_of(Generic g) {
    switch (g) {
    case Generic::mono:
        return {"DejaVu Sans Mono", "Liberation Mono", "monospace"};
    case Generic::serif:
        return {"Liberation Serif", "DejaVu Serif", "serif"};
    default:
        return {"Liberation Sans", "DejaVu Sans", "sans-serif"};
    }
}

// The first choice of each family list, where Debian's font packages put it. Starting
// fontconfig reads its whole configuration (tens of milliseconds before the first
// paint), and for these faces it would answer with exactly these files.
struct KnownFace {
    Generic generic;
    const char* family;
    const char* files[4]; // regular, bold, italic, bold italic
};

constexpr KnownFace kKnownFaces[] = {
    {Generic::sans,
     "Liberation Sans",
     {"liberation/LiberationSans-Regular.ttf", "liberation/LiberationSans-Bold.ttf",
      "liberation/LiberationSans-Italic.ttf", "liberation/LiberationSans-BoldItalic.ttf"}},
    {Generic::mono,
     "DejaVu Sans Mono",
     {"dejavu/DejaVuSansMono.ttf", "dejavu/DejaVuSansMono-Bold.ttf",
      "dejavu/DejaVuSansMono-Oblique.ttf", "dejavu/DejaVuSansMono-BoldOblique.ttf"}},
    {Generic::serif,
     "Liberation Serif",
     {"liberation/LiberationSerif-Regular.ttf", "liberation/LiberationSerif-Bold.ttf",
      "liberation/LiberationSerif-Italic.ttf", "liberation/LiberationSerif-BoldItalic.ttf"}},
};

bool known_face(Generic generic, bool bold, bool italic, FaceFile* out) {
    for (const KnownFace& k : kKnownFaces) {
        if (k.generic != generic) continue;
        const std::string path =
            std::string("/usr/share/fonts/truetype/") + k.files[(bold ? 1 : 0) + (italic ? 2 : 0)];
        if (access(path.c_str(), R_OK) != 0) return false;
        out->path = path;
        out->index = 0;
        out->family = k.family;
        out->bold = bold;
        out->fixed_pitch = generic == Generic::mono;
        return true;
    }
    return false;
}

// What a LOGFONT asks for: the face name as given, the generic family it falls in, and
// whether the name itself must be looked for.
struct FaceRequest {
    std::string name;
    Generic generic;
    bool ask_name = false;
    bool bold;
};

FaceRequest request_of(const LOGFONTA& lf) {
    FaceRequest r;
    char name[LF_FACESIZE + 1] = {};
    std::copy(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, name);
    r.name = name;
    r.generic = generic_of(lf, lower(name), &r.ask_name);
    r.bold = lf.lfWeight >= 600;
    return r;
}

// fontconfig's answer for a request, as it would match it for any program.
FaceFile ask_fontconfig(const FontconfigApi& fc, const LOGFONTA& lf, const FaceRequest& r) {
    FaceFile out;
    FcPattern* pattern = fc.PatternCreate();
    if (r.ask_name)
        fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(r.name.c_str()));
    for (const char* f : families_of(r.generic))
        fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f));
    fc.PatternAddInteger(pattern, FC_WEIGHT, r.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.PatternAddInteger(pattern, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (r.generic == Generic::mono) fc.PatternAddInteger(pattern, FC_SPACING, FC_MONO);
    fc.PatternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc.ConfigSubstitute(nullptr, pattern, FcMatchPattern);
    fc.DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.FontMatch(nullptr, pattern, &result);
    fc.PatternDestroy(pattern);
    if (!match) return out;

    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, spacing = FC_PROPORTIONAL;
    if (fc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        out.path = reinterpret_cast<const char*>(file);
        if (fc.PatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            out.family = reinterpret_cast<const char*>(family);
        fc.PatternGetInteger(match, FC_INDEX, 0, &index);
        fc.PatternGetInteger(match, FC_WEIGHT, 0, &weight);
        fc.PatternGetInteger(match, FC_SPACING, 0, &spacing);
        out.index = index;
        out.bold = weight >= FC_WEIGHT_DEMIBOLD;
        out.fixed_pitch = spacing == FC_MONO || r.generic == Generic::mono;
    }
    fc.PatternDestroy(match);
    return out;
}

} // namespace

FaceFile match_face(const LOGFONTA& lf, const FontconfigApi* (*load_fontconfig)()) {
    FaceFile out;
    const FaceRequest r = request_of(lf);
    if (!r.ask_name && known_face(r.generic, r.bold, lf.lfItalic != 0, &out)) return out;
    if (const FontconfigApi* fc = load_fontconfig()) return ask_fontconfig(*fc, lf, r);
    // Without fontconfig another name is not found: its family's first choice stands in.
    known_face(r.generic, r.bold, lf.lfItalic != 0, &out);
    return out;
}

FaceFile match_face_with_fontconfig(const LOGFONTA& lf) {
    const FontconfigApi* fc = fontconfig();
    return fc ? ask_fontconfig(*fc, lf, request_of(lf)) : FaceFile{};
}

} // namespace emu::gdi
