#include "emu/common/utf8.h"

namespace emu::utf8 {

size_t char_length(std::string_view s, size_t at) {
    if (at >= s.size()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) return 1;
    size_t n;
    char32_t min;
    if ((lead & 0xE0) == 0xC0)
        n = 2, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        n = 3, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        n = 4, min = 0x10000;
    else
        return 0;
    if (at + n > s.size()) return 0;
    char32_t c = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

char32_t decode(std::string_view s, size_t at) {
    const size_t n = char_length(s, at);
    const auto lead = static_cast<unsigned char>(s[at]);
    if (n == 1) return lead;
    char32_t c = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return c;
}

std::string sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = char_length(text, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        out += '?';
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += '?';
    }
    return out;
}

} // namespace emu::utf8
