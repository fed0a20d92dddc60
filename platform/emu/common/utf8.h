// UTF-8, the emulation's ANSI code page: where characters begin and end in a string, and
// text from outside made safe to keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace emu::utf8 {

// The length of the well-formed character at `at` (1 to 4), 0 when the bytes there do
// not begin one (a stray continuation byte, an overlong form, a surrogate, a truncated
// sequence, a value above U+10FFFF).
size_t char_length(std::string_view s, size_t at);
// The code point of the well-formed character at `at` (char_length must be non-zero).
char32_t decode(std::string_view s, size_t at);
// `text` with every byte that does not belong to a well-formed character replaced by '?',
// as Windows puts its default character for what a code page cannot hold.
std::string sanitized(std::string_view text);
// The encoding of `c`, or "?" for a surrogate or a value above U+10FFFF.
std::string encode(char32_t c);
// Is this byte the first of a character (ASCII or a lead byte)?
inline bool is_lead(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace emu::utf8
