// Finds an installed face for a logical font, through fontconfig where it must.
#pragma once

#include "emu/gdi/fontconfig_library.h"
#include "emu/win32.h"

#include <string>

namespace emu::gdi {

struct FaceFile {
    std::string path; // empty when fontconfig found nothing
    int index = 0;
    std::string family;
    bool bold = false; // the face itself is bold (else bold is synthesised)
    bool fixed_pitch = false;
};

// Windows faces map to installed ones:
//   "MS Sans Serif", "MS Shell Dlg", "Arial", "System", "Tahoma", sans families
//                                    -> Liberation Sans, DejaVu Sans, fontconfig "sans-serif"
//   "Fixedsys", "Terminal", "Courier", "Courier New", FIXED_PITCH, FF_MODERN
//                                    -> DejaVu Sans Mono, Liberation Mono, "monospace"
//   "MS Serif", "Times New Roman", FF_ROMAN -> Liberation Serif, DejaVu Serif, "serif"
// Any other name is asked for first, then the family's list. The first choices of the
// lists are looked for where Debian installs them before fontconfig is loaded, which
// `load_fontconfig` does only when needed; without fontconfig any other name gets its
// family's first choice.
FaceFile match_face(const LOGFONTA& lf,
                    const FontconfigApi* (*load_fontconfig)() = &gdi::fontconfig);
// The same answer from fontconfig alone; no face when fontconfig cannot be loaded.
FaceFile match_face_with_fontconfig(const LOGFONTA& lf);

} // namespace emu::gdi
