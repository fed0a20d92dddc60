#include "tools/skinshot/json_writer.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

TEST(JsonQuote, EscapesWhatJsonRequiresAndKeepsValidUtf8) {
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f", "\"\\u0001\\u001f\""},
        {"\x7f/", "\"\x7f/\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Not UTF-8: a lone continuation byte, a cut sequence, an overlong '/', a surrogate,
        // a code point above U+10FFFF, a Latin-1 byte.
        {"a\x80z", "\"a\\ufffdz\""},
        {"\xe2\x82", "\"\\ufffd\\ufffd\""},
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"\xe9t\xe9", "\"\\ufffdt\\ufffd\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json_quote(c.in), c.out) << c.in;
}

TEST(JsonWriter, NestsObjectsAndArraysWithCommasAndIndentation) {
    JsonWriter json;
    json.begin_object();
    json.key("rect").begin_array(true).integer(-1).integer(2).end_array();
    json.key("big").unsigned_integer(18446744073709551615u);
    json.key("none").null();
    json.key("empty").begin_array().end_array();
    json.key("list").begin_array();
    json.begin_object().key("ok").boolean(true).key("no").boolean(false).end_object();
    json.begin_object().end_object();
    json.string("x");
    json.end_array();
    json.end_object();
    EXPECT_EQ(json.text(), "{\n"
                           "  \"rect\": [-1, 2],\n"
                           "  \"big\": 18446744073709551615,\n"
                           "  \"none\": null,\n"
                           "  \"empty\": [],\n"
                           "  \"list\": [\n"
                           "    {\n"
                           "      \"ok\": true,\n"
                           "      \"no\": false\n"
                           "    },\n"
                           "    {},\n"
                           "    \"x\"\n"
                           "  ]\n"
                           "}\n");
}

TEST(JsonWriter, EscapesKeysToo) {
    JsonWriter json;
    json.begin_object().key("a\"b").integer(1).end_object();
    EXPECT_EQ(json.text(), "{\n  \"a\\\"b\": 1\n}\n");
}

} // namespace
} // namespace headless
