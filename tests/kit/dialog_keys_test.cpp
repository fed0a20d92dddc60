// The dialog keyboard of the program: Escape, Enter and Alt+F4 end a random window's
// modal run, and then, with the focus back in the main window, the program's.
#include "demo_fixture.h"

#include <initializer_list>

namespace {

using kit_test::DemoFixture;

class DialogKeys : public DemoFixture {
protected:
    // Presses the keys in order and releases them in reverse.
    static void Press(std::initializer_list<UINT> keys) {
        for (UINT vk : keys)
            emu::inject_key(vk, true);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            emu::inject_key(*it, false);
    }
};

TEST_F(DialogKeys, EndTheRandomWindowThenTheMainWindow) {
    const std::initializer_list<UINT> chords[] = {{VK_ESCAPE}, {VK_RETURN}, {VK_MENU, VK_F4}};
    for (const auto& chord : chords) {
        SCOPED_TRACE(*(chord.end() - 1));
        srand(1);
        bool bRandomOpen = false, bRandomClosedByKey = false, bMainSurvivedOtherKeys = false;
        Step([&] { ClickButton(ID_TEST_RANDOMWINDOW); });
        Step([&] {
            bRandomOpen = RandomWindow() != NULL;
            Press({'A'});
            Press({VK_MENU});
        });
        Step([&] {
            ASSERT_NE(nullptr, RandomWindow()) << "a letter or a lone Alt ends nothing";
            Press(chord);
        });
        Step([&] {
            bRandomClosedByKey = RandomWindow() == NULL && ::IsWindowEnabled(Dialog()->m_hWnd);
            Press({VK_SPACE});
        });
        Step([&] {
            bMainSurvivedOtherKeys = Dialog() != NULL && ::IsWindowVisible(Dialog()->m_hWnd);
            Press(chord);
        });
        // The main window's run must end on the key, before the steps run out.
        bool bRanOut = false;
        host_.set_out_of_steps([&] {
            bRanOut = true;
            return CloseWhatIsOpen();
        });
        RunProgram();
        EXPECT_FALSE(bRanOut) << "the last key left the main window open";
        EXPECT_TRUE(bRandomOpen);
        EXPECT_TRUE(bRandomClosedByKey);
        EXPECT_TRUE(bMainSurvivedOtherKeys);
        EXPECT_EQ(0u, emu::live_windows());
    }
}

} // namespace
