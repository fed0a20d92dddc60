#include "tools/skinshot/quoted_text.h"

#include <cstdint>

namespace headless {
namespace {

// Length of the well-formed UTF-8 sequence of a printable character at text[i], or 0.
size_t printable_utf8_length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    size_t length = 0;
    uint32_t code = 0, lowest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1f, lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0f, lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    const bool c1_control = code < 0xa0;
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < lowest || c1_control || surrogate || code > 0x10ffff) return 0;
    return length;
}

} // namespace

std::string quoted_for_message(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "'";
    size_t i = 0;
    // Counted in what is echoed, so escapes cannot make it four times as long.
    while (i < text.size() && out.size() - 1 < kQuotedTextMax) {
        const size_t length = printable_utf8_length(text, i);
        if (text[i] == '\\') {
            out += "\\\\";
            ++i;
        } else if (length > 0) {
            out.append(text, i, length);
            i += length;
        } else {
            const auto b = static_cast<uint8_t>(text[i++]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xf];
        }
    }
    out += '\'';
    if (i < text.size()) out += "...";
    return out;
}

} // namespace headless
