// Reading an in-memory dialog template (DLGTEMPLATE and its items).
#pragma once

#include "emu/win32.h"

#include <optional>
#include <string>
#include <vector>

namespace emu::user {

// A menu, class or title field: absent, an ordinal (0xFFFF then a word), or a string.
struct NameOrOrdinal {
    bool present = false;
    WORD ordinal = 0; // non-zero when the field is an ordinal
    std::string text; // UTF-8
};

struct DialogItemTemplate {
    DWORD style = 0, ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    WORD id = 0;
    NameOrOrdinal class_name, title;
};

struct DialogTemplate {
    DWORD style = 0, ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu, class_name;
    std::string title;
    WORD point_size = 0; // with DS_SETFONT
    std::string face_name;
    std::vector<DialogItemTemplate> items;
};

// Null for a null pointer and for the extended (DLGTEMPLATEEX) layout, which is not read.
std::optional<DialogTemplate> parse_dialog_template(const DLGTEMPLATE* tpl);

} // namespace emu::user
