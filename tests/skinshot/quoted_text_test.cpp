#include "tools/skinshot/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace headless {
namespace {

TEST(QuotedText, PrintableUtf8StaysAndEverythingElseIsEscaped) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* echoed;
    } cases[] = {
        {"", "''"},
        {"plain name.png", "'plain name.png'"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80'"},
        {"a\0b"s, "'a\\x00b'"},
        {"\t\r\n", "'\\x09\\x0d\\x0a'"},
        {"\x1b]0;title\x07", "'\\x1b]0;title\\x07'"},
        {"back\\slash", "'back\\\\slash'"},
        // A C1 control (CSI), a stray continuation byte, an overlong slash, a surrogate,
        // a sequence cut off by the end.
        {"\xc2\x9b", "'\\xc2\\x9b'"},
        {"\x80", "'\\x80'"},
        {"\xc0\xaf", "'\\xc0\\xaf'"},
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"\xe2\x82", "'\\xe2\\x82'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoted_for_message(c.text), c.echoed);
}

TEST(QuotedText, LongTextIsCutShortEscapesIncluded) {
    std::string escapes;
    for (size_t i = 0; i < kQuotedTextMax / 4; ++i)
        escapes += "\\x01";
    EXPECT_EQ(quoted_for_message(std::string(kQuotedTextMax, '\x01')), "'" + escapes + "'...");
    EXPECT_EQ(quoted_for_message(std::string(kQuotedTextMax, 'a')),
              "'" + std::string(kQuotedTextMax, 'a') + "'");
    EXPECT_EQ(quoted_for_message(std::string(kQuotedTextMax + 1, 'a')),
              "'" + std::string(kQuotedTextMax, 'a') + "'...");
}

} // namespace
} // namespace headless
