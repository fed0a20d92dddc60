// Text that came from outside (a script's word, a file name, an argument) as it is echoed
// in an error message: in single quotes, on one line, safe for a terminal, and short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace headless {

// Longest echo of a text between the quotes, escapes included (room for a long path); a
// longer text is cut there and ends in "...".
constexpr size_t kQuotedTextMax = 256;

// 'text', with control bytes, DEL, C1 controls and bytes that are not UTF-8 written as
// \xNN (a backslash as \\), so a NUL cannot cut the message short and an escape sequence
// cannot reach the terminal.
std::string quoted_for_message(std::string_view text);

} // namespace headless
