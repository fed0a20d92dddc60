// The template is a fixed header followed by variable-length fields of 16-bit words, each
// field a 0x0000 (absent), 0xFFFF plus an ordinal, or a zero-terminated UTF-16 string;
// items start on 32-bit boundaries.
#include "emu/user/dialog_template.h"

#include <cstring>

namespace emu::user {

namespace {

class Reader {
public:
    explicit Reader(const BYTE* p) : p_(p) {}
    WORD word() {
        WORD w;
        std::memcpy(&w, p_, 2);
        p_ += 2;
        return w;
    }
    DWORD dword() {
        DWORD d;
        std::memcpy(&d, p_, 4);
        p_ += 4;
        return d;
    }
    short shortint() { return short(word()); }
    void align_dword() {
        while (reinterpret_cast<uintptr_t>(p_) % 4)
            ++p_;
    }
    void skip(size_t n) { p_ += n; }

    std::string utf16_string() {
        std::string out;
        for (;;) {
            uint32_t c = word();
            if (c == 0) return out;
            if (c >= 0xD800 && c < 0xDC00) c = 0x10000 + ((c - 0xD800) << 10) + (word() - 0xDC00);
            append_utf8(out, c);
        }
    }

    NameOrOrdinal name_or_ordinal() {
        NameOrOrdinal n;
        WORD first;
        std::memcpy(&first, p_, 2);
        if (first == 0) {
            skip(2);
            return n;
        }
        n.present = true;
        if (first == 0xFFFF) {
            skip(2);
            n.ordinal = word();
            return n;
        }
        n.text = utf16_string();
        return n;
    }

private:
    static void append_utf8(std::string& out, uint32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }

    const BYTE* p_;
};

} // namespace

std::optional<DialogTemplate> parse_dialog_template(const DLGTEMPLATE* tpl) {
    if (!tpl) return std::nullopt;
    Reader in(reinterpret_cast<const BYTE*>(tpl));
    DialogTemplate t;
    const DWORD first = in.dword();
    if (first == 0xFFFF0001) return std::nullopt; // DLGTEMPLATEEX: version 1, signature 0xFFFF
    t.style = first;
    t.ex_style = in.dword();
    const WORD count = in.word();
    t.x = in.shortint(), t.y = in.shortint(), t.cx = in.shortint(), t.cy = in.shortint();
    t.menu = in.name_or_ordinal();
    t.class_name = in.name_or_ordinal();
    NameOrOrdinal title = in.name_or_ordinal();
    t.title = title.text;
    if (t.style & DS_SETFONT) {
        t.point_size = in.word();
        t.face_name = in.utf16_string();
    }
    for (WORD i = 0; i < count; ++i) {
        in.align_dword();
        DialogItemTemplate item;
        item.style = in.dword();
        item.ex_style = in.dword();
        item.x = in.shortint(), item.y = in.shortint();
        item.cx = in.shortint(), item.cy = in.shortint();
        item.id = in.word();
        item.class_name = in.name_or_ordinal();
        item.title = in.name_or_ordinal();
        in.skip(in.word()); // creation data for the control
        t.items.push_back(std::move(item));
    }
    return t;
}

} // namespace emu::user
