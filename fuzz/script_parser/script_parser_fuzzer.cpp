// Fuzzes skinshot's script parser. Besides surviving every input under the sanitizers,
// a parse must hold to what the runner and the error messages rely on:
// - the same script with CRLF line ends parses exactly as with LF;
// - a script with an error has no commands, and the error names a line of the script;
// - commands come in line order, their points lie on the screen, files are named;
// - an error reason is one short line of printable text, whatever the script held.
#include "tools/skinshot/quoted_text.h"
#include "tools/skinshot/script_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr RECT kScreen{0, 0, 1024, 768};
// Longest reason: one quoted word, cut short, and the fixed text around it.
constexpr size_t kMaxReason = headless::kQuotedTextMax + 100;

void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) fail(what);
}

bool same(const headless::Command& a, const headless::Command& b) {
    return a.op == b.op && a.line == b.line && a.x == b.x && a.y == b.y && a.ms == b.ms &&
           a.file == b.file;
}

std::string with_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

int count_lines(std::string_view text) {
    int lines = 0;
    for (char c : text)
        if (c == '\n') ++lines;
    return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

void check_script(std::string_view text, const headless::ParsedScript& parsed) {
    const int lines = count_lines(text);
    if (parsed.error) {
        check(parsed.commands.empty(), "commands kept beside an error");
        check(parsed.error->line >= 1 && parsed.error->line <= lines, "error line not in script");
        const std::string& reason = parsed.error->reason;
        check(!reason.empty(), "empty error reason");
        check(reason.size() <= kMaxReason, "error reason too long");
        for (unsigned char c : reason)
            check(c >= 0x20 && c != 0x7f, "unprintable byte in an error reason");
        return;
    }
    int previous = 0;
    for (const headless::Command& c : parsed.commands) {
        check(c.line > previous && c.line <= lines, "command lines out of order");
        previous = c.line;
        check(c.x >= kScreen.left && c.x < kScreen.right && c.y >= kScreen.top &&
                  c.y < kScreen.bottom,
              "point off the screen");
        if (c.op == headless::Op::shot || c.op == headless::Op::dump) {
            check(!c.file.empty(), "empty file name");
            check(c.file.find('\0') == std::string::npos, "NUL in a file name");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const headless::ParsedScript lf = headless::parse_script(text, kScreen);
    check_script(text, lf);

    const std::string crlf_text = with_crlf(text);
    const headless::ParsedScript crlf = headless::parse_script(crlf_text, kScreen);
    check(lf.error.has_value() == crlf.error.has_value(), "CRLF changes whether it parses");
    if (lf.error) {
        check(lf.error->line == crlf.error->line, "CRLF moves the error");
        check(lf.error->reason == crlf.error->reason, "CRLF changes the error");
    }
    check(lf.commands.size() == crlf.commands.size(), "CRLF changes the commands");
    for (size_t i = 0; i < lf.commands.size(); ++i)
        check(same(lf.commands[i], crlf.commands[i]), "CRLF changes a command");
    return 0;
}
