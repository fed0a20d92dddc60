// Typed text from the host: the layout's characters become WM_CHARs in TranslateMessage,
// one per UTF-8 byte, lead byte first; text with no key comes as VK_PACKET.
#include "user/user_test_support.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace user_test;

namespace {

class TypedText : public UserTest {
protected:
    TypedText() {
        m_hWnd = m_rec.Create("top", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
        SetFocus(m_hWnd);
        Pump();
    }
    // The queued key and character messages as "MESSAGE wParam" (hex).
    std::vector<std::string> Typed() {
        std::vector<std::string> out;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
                char line[48];
                std::snprintf(line, sizeof line, "%s %x", MessageName(msg.message).c_str(),
                              unsigned(msg.wParam));
                out.push_back(line);
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return out;
    }
    Recorder m_rec;
    HWND m_hWnd = nullptr;
};

TEST_F(TypedText, TheLayoutsTextComesAsOneCharPerByte) {
    struct Case {
        const char* name;
        UINT vk;
        std::string text;
        std::vector<std::string> expected;
    } const cases[] = {
        {"e acute on a French 2",
         '2',
         "\xC3\xA9",
         {"WM_KEYDOWN 32", "WM_CHAR c3", "WM_CHAR a9", "WM_KEYUP 32"}},
        {"A as typed, not as the US layout would",
         'Q',
         "a",
         {"WM_KEYDOWN 51", "WM_CHAR 61", "WM_KEYUP 51"}},
        {"a dead key types nothing", 0xBA, "", {"WM_KEYDOWN ba", "WM_KEYUP ba"}},
        {"not UTF-8 becomes the default character",
         'X',
         "\xFF"
         "b",
         {"WM_KEYDOWN 58", "WM_CHAR 3f", "WM_CHAR 62", "WM_KEYUP 58"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emu::inject_typed_key(c.vk, c.text);
        emu::inject_key(c.vk, false);
        EXPECT_TRUE(SameSequence(c.expected, Typed()));
    }
}

TEST_F(TypedText, KeysWithoutTextFromTheHostKeepTheUsLayout) {
    emu::inject_key('B', true);
    emu::inject_key('B', false);
    EXPECT_TRUE(SameSequence({"WM_KEYDOWN 42", "WM_CHAR 62", "WM_KEYUP 42"}, Typed()));
}

TEST_F(TypedText, TextWithoutAKeyComesAsPacket) {
    emu::inject_text("\xE2\x82\xAC"); // the euro sign
    EXPECT_TRUE(SameSequence(
        {"WM_KEYDOWN e7", "WM_CHAR e2", "WM_CHAR 82", "WM_CHAR ac", "WM_KEYUP e7"}, Typed()));
}

} // namespace
