#include "tools/skinshot/script_parser.h"

#include "tools/skinshot/quoted_text.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

const RECT kScreen{0, 0, 1024, 768};

TEST(ScriptParser, ReadsEveryCommandWithItsLine) {
    const char* text = "# a script\n"
                       "\n"
                       "move 10 20\n"
                       "down   # left button\n"
                       "up\n"
                       "  rdown\t\n"
                       "rup\n"
                       "click 0 0\n"
                       "dblclick 1023 767\n"
                       "wait 2147483647\n"
                       "shot out.png#no space needed\n"
                       "dump \"my dir/tree#1.json\"\n";
    const ParsedScript script = parse_script(text, kScreen);
    ASSERT_FALSE(script.error) << script.error->reason;
    struct Expected {
        Op op;
        int line, x, y;
        DWORD ms;
        const char* file;
    };
    const Expected expected[] = {
        {Op::move, 3, 10, 20, 0, ""},
        {Op::down, 4, 0, 0, 0, ""},
        {Op::up, 5, 0, 0, 0, ""},
        {Op::rdown, 6, 0, 0, 0, ""},
        {Op::rup, 7, 0, 0, 0, ""},
        {Op::click, 8, 0, 0, 0, ""},
        {Op::dblclick, 9, 1023, 767, 0, ""},
        {Op::wait, 10, 0, 0, 2147483647u, ""},
        {Op::shot, 11, 0, 0, 0, "out.png"},
        {Op::dump, 12, 0, 0, 0, "my dir/tree#1.json"},
    };
    ASSERT_EQ(script.commands.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Command& c = script.commands[i];
        SCOPED_TRACE("command " + std::to_string(i));
        EXPECT_EQ(c.op, expected[i].op);
        EXPECT_EQ(c.line, expected[i].line);
        EXPECT_EQ(c.x, expected[i].x);
        EXPECT_EQ(c.y, expected[i].y);
        EXPECT_EQ(c.ms, expected[i].ms);
        EXPECT_EQ(c.file, expected[i].file);
    }
}

TEST(ScriptParser, AcceptsCrLfAndAMissingFinalNewline) {
    const ParsedScript script = parse_script("move 1 2\r\nwait 5\r\n\r\nup", kScreen);
    ASSERT_FALSE(script.error) << script.error->reason;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[1].ms, 5u);
    EXPECT_EQ(script.commands[2].line, 4);
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    for (const char* text : {"", "\n\n", "# nothing\n   # more\n"}) {
        const ParsedScript script = parse_script(text, kScreen);
        EXPECT_FALSE(script.error) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

TEST(ScriptParser, CoordinatesAreCheckedAgainstTheGivenScreen) {
    const RECT small{0, 0, 200, 100};
    EXPECT_FALSE(parse_script("move 199 99", small).error);
    const ParsedScript script = parse_script("move 200 10", small);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->reason, "x 200 is off the screen (0 to 199)");
}

TEST(ScriptParser, KeyChordsByNameModifiersFirst) {
    struct Case {
        const char* text;
        std::vector<UINT> keys;
    };
    const Case cases[] = {
        {"key Escape", {VK_ESCAPE}},
        {"key esc", {VK_ESCAPE}},
        {"key Return", {VK_RETURN}},
        {"key KP_Enter_is_not_a_name_but_enter_is", {}},
        {"key alt+F4", {VK_MENU, VK_F4}},
        {"key ALT+f4", {VK_MENU, VK_F4}},
        {"key ctrl+shift+z", {VK_CONTROL, VK_SHIFT, 'Z'}},
        {"key control+7", {VK_CONTROL, '7'}},
        {"key F12", {VK_F12}},
        {"key BackSpace", {VK_BACK}},
        {"key Page_Down", {VK_NEXT}},
        {"key space", {VK_SPACE}},
    };
    for (const Case& c : cases) {
        const ParsedScript script = parse_script(c.text, kScreen);
        if (c.keys.empty()) {
            EXPECT_TRUE(script.error) << c.text;
            continue;
        }
        ASSERT_FALSE(script.error) << c.text << ": " << script.error->reason;
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].op, Op::key) << c.text;
        EXPECT_EQ(script.commands[0].keys, c.keys) << c.text;
    }
}

// What a recorded session holds: the screen it ran on, keys pressed and released on their
// own, and what the desktop did to its windows.
TEST(ScriptParser, ReadsARecordedSession) {
    const ParsedScript script = parse_script("screen 1280 800\n"
                                             "workarea 0 24 1280 800\n"
                                             "base-units 7 16\n"
                                             "move 1279 799 # off the default screen\n"
                                             "keydown Shift_L\n"
                                             "keyup alt_r\n"
                                             "desktop-place 65540 -5 20 395 320\n"
                                             "desktop-minimize 65540\n"
                                             "desktop-restore 65540\n"
                                             "desktop-close 65544\n",
                                             kScreen);
    ASSERT_FALSE(script.error) << script.error->reason;
    ASSERT_TRUE(script.setup.screen && script.setup.work_area && script.setup.base_units);
    EXPECT_EQ(script.setup.screen->cx, 1280);
    EXPECT_EQ(script.setup.screen->cy, 800);
    EXPECT_EQ(script.setup.work_area->top, 24);
    EXPECT_EQ(script.setup.base_units->cx, 7);
    ASSERT_EQ(script.commands.size(), 7u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].op, Op::keydown);
    EXPECT_EQ(script.commands[1].keys, std::vector<UINT>{VK_LSHIFT});
    EXPECT_EQ(script.commands[2].op, Op::keyup);
    EXPECT_EQ(script.commands[2].keys, std::vector<UINT>{VK_RMENU});
    const Command& place = script.commands[3];
    EXPECT_EQ(place.op, Op::desktop_place);
    EXPECT_EQ(place.window, 65540u);
    EXPECT_EQ(place.rect.left, -5);
    EXPECT_EQ(place.rect.bottom, 320);
    EXPECT_EQ(script.commands[4].op, Op::desktop_minimize);
    EXPECT_EQ(script.commands[5].op, Op::desktop_restore);
    EXPECT_EQ(script.commands[6].op, Op::desktop_close);
    EXPECT_EQ(script.commands[6].window, 65544u);
}

TEST(ScriptParser, TypeTakesQuotedUtf8Text) {
    const ParsedScript script = parse_script("type \"caf\xC3\xA9 au lait\"", kScreen);
    ASSERT_FALSE(script.error) << script.error->reason;
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].op, Op::type);
    EXPECT_EQ(script.commands[0].file, "caf\xC3\xA9 au lait");
}

TEST(ScriptParser, ReportsTheFirstBadLineAndReturnsNoCommands) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"jump 1 2", 1, "unknown command 'jump'"},
        {"MOVE 1 2", 1, "unknown command 'MOVE'"},
        {"move 1 2\n\nmove 1", 3, "move takes 2 arguments (X Y), got 1"},
        {"move 1 2 3", 1, "move takes 2 arguments (X Y), got 3"},
        {"click", 1, "click takes 2 arguments (X Y), got 0"},
        {"down 5", 1, "down takes no arguments, got 1"},
        {"rup now", 1, "rup takes no arguments, got 1"},
        {"wait", 1, "wait takes 1 argument (MS), got 0"},
        {"shot a.png b.png", 1, "shot takes 1 argument (FILE), got 2"},
        {"dump", 1, "dump takes 1 argument (FILE), got 0"},
        {"move 1.5 2", 1, "'1.5' is not an integer"},
        {"move 0x10 2", 1, "'0x10' is not an integer"},
        {"move +1 2", 1, "'+1' is not an integer"},
        {"move 1 -", 1, "'-' is not an integer"},
        {"wait 10ms", 1, "'10ms' is not an integer"},
        {"move -1 0", 1, "x -1 is off the screen (0 to 1023)"},
        {"move 0 768", 1, "y 768 is off the screen (0 to 767)"},
        {"dblclick 1024 0", 1, "x 1024 is off the screen (0 to 1023)"},
        {"move 99999999999999999999 0", 1, "'99999999999999999999' is out of range"},
        {"wait -1", 1, "wait -1 is out of range (0 to 2147483647 ms)"},
        {"type", 1, "type takes 1 argument (TEXT), got 0"},
        {"type \"\"", 1, "empty text"},
        {"type \"a\xC3\"", 1, "text 'a\\xc3' is not UTF-8"},
        {"wait 2147483648", 1, "wait 2147483648 is out of range (0 to 2147483647 ms)"},
        {"shot \"\"", 1, "empty file name"},
        {"dump \"a.json", 1, "unterminated quote"},
        {"shot \"a\"b.png", 1, "text right after a closing quote"},
        {"shot a\"b.png", 1, "a quote inside a word"},
        {"key", 1, "key takes 1 argument (KEY), got 0"},
        {"key alt F4", 1, "key takes 1 argument (KEY), got 2"},
        {"key Escapee", 1, "unknown key 'Escapee'"},
        {"key F13", 1, "unknown key 'F13'"},
        {"key F01", 1, "unknown key 'F01'"},
        {"key ab", 1, "unknown key 'ab'"},
        {"key super+a", 1, "unknown modifier 'super'"},
        {"key F4+alt", 1, "unknown modifier 'F4'"},
        {"key alt+", 1, "'alt+' has an empty key name"},
        {"key +a", 1, "'+a' has an empty key name"},
        {"move 1 2\nmove 1 2 # fine\nbogus\njump", 3, "unknown command 'bogus'"},
        {"keydown alt+F4", 1, "keydown takes one key, not a chord"},
        {"keyup", 1, "keyup takes 1 argument (KEY), got 0"},
        {"keyup Hyper_L", 1, "unknown key 'Hyper_L'"},
        {"desktop-place 4 0 0 10", 1, "desktop-place takes 5 arguments (HWND L T R B), got 4"},
        {"desktop-place 4 10 0 10 5", 1, "the rectangle is empty (L T R B)"},
        {"desktop-minimize 0", 1, "window handle 0 is not a handle"},
        {"desktop-close -8", 1, "window handle -8 is not a handle"},
        {"desktop-restore w", 1, "'w' is not an integer"},
        {"move 1 2\nscreen 800 600", 2, "screen must come before the first command"},
        {"screen 800 600\nscreen 800 600", 2, "screen given twice"},
        {"screen 0 600", 1, "screen: 0 is out of range (1 to 16384)"},
        {"base-units 8", 1, "base-units takes 2 arguments, got 1"},
        {"workarea 0 0 1024 769", 1, "workarea is not on the screen (1024 x 768)"},
        {"screen 640 480\nworkarea 0 0 1024 738", 2, "workarea is not on the screen (640 x 480)"},
        {"screen 640 480\nmove 640 0", 2, "x 640 is off the screen (0 to 639)"},
    };
    for (const Case& c : cases) {
        const ParsedScript script = parse_script(c.text, kScreen);
        ASSERT_TRUE(script.error) << c.text;
        EXPECT_EQ(script.error->line, c.line) << c.text;
        EXPECT_EQ(script.error->reason, c.reason) << c.text;
        EXPECT_TRUE(script.commands.empty()) << c.text;
    }
}

// What a script gave is echoed quoted, escaped and cut short: a NUL cannot end the
// message early, no control byte reaches the terminal, a huge word is not repeated.
TEST(ScriptParser, EchoedWordsAreQuotedEscapedAndCutShort) {
    using namespace std::string_literals;
    // Long, but within the longest line a script may have.
    const std::string long_word(4000, 'z');
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"move 1\0 2"s, "'1\\x00' is not an integer"},
        {"\x1b[2Jmove 1 2", "unknown command '\\x1b[2Jmove'"},
        {"move 1\x07 2", "'1\\x07' is not an integer"},
        {"wait 1\x7f", "'1\\x7f' is not an integer"},
        {"jump\\", "unknown command 'jump\\\\'"},
        {long_word, "unknown command '" + std::string(kQuotedTextMax, 'z') + "'..."},
        {"move " + std::string(4000, '0') + "5000 0", "x 5000 is off the screen (0 to 1023)"},
        {"wait " + std::string(4000, '0') + "-1",
         "'" + std::string(kQuotedTextMax, '0') + "'..." + " is not an integer"},
        {"shot \"a\0b.png\""s, "file name 'a\\x00b.png' holds a NUL byte"},
        {"dump a\0.json"s, "file name 'a\\x00.json' holds a NUL byte"},
        {std::string(1 << 20, 'z'), "the line is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        const ParsedScript script = parse_script(c.text, kScreen);
        ASSERT_TRUE(script.error) << c.reason;
        EXPECT_EQ(script.error->reason, c.reason);
    }
}

// Read as it comes: a script cut into pieces anywhere reads as the whole does, and the
// longest line is counted across pieces too.
TEST(ScriptReader, PiecesReadAsTheWholeScript) {
    const std::string padded_line = "wait 1" + std::string(ScriptReader::kMaxLineBytes - 6, ' ');
    const std::string texts[] = {
        "move 10 20\r\ndown\n\n# note\nkey alt+F4\nshot \"a b.png\"\nup",
        padded_line + "\nup\n",
        padded_line + " \nup\n",
        "up\njump 1 2\ndown\n",
    };
    for (const std::string& text : texts) {
        const ParsedScript whole = parse_script(text, kScreen);
        for (size_t piece : {size_t(1), size_t(7), size_t(4096)}) {
            ScriptReader reader(kScreen);
            for (size_t at = 0; at < text.size(); at += piece)
                if (!reader.feed(std::string_view(text).substr(at, piece))) break;
            const ParsedScript read = reader.finish();
            SCOPED_TRACE("pieces of " + std::to_string(piece));
            ASSERT_EQ(read.error.has_value(), whole.error.has_value());
            if (whole.error) {
                EXPECT_EQ(read.error->line, whole.error->line);
                EXPECT_EQ(read.error->reason, whole.error->reason);
            }
            ASSERT_EQ(read.commands.size(), whole.commands.size());
            for (size_t i = 0; i < whole.commands.size(); ++i) {
                EXPECT_EQ(read.commands[i].op, whole.commands[i].op);
                EXPECT_EQ(read.commands[i].line, whole.commands[i].line);
            }
        }
    }
    EXPECT_FALSE(parse_script(texts[1], kScreen).error);
    ASSERT_TRUE(parse_script(texts[2], kScreen).error);
    EXPECT_EQ(parse_script(texts[2], kScreen).error->line, 1);
}

} // namespace
} // namespace headless
