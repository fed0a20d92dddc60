// The recorder of sessions in real windows: what it writes, that the headless driver reads
// it back as the same input, and that its file is safe to crash in.
#include "host/x11/session_recorder.h"

#include "tools/skinshot/script_parser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using emu::x11::SessionRecorder;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SessionRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("session_recorder_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    std::string partial(const char* name) const {
        return path(name) + "." + std::to_string(::getpid()) + ".part";
    }

    fs::path dir_;
};

const HWND kWindow = reinterpret_cast<HWND>(uintptr_t(65540));

// Pauses come from the clock; events in the same millisecond get none.
TEST_F(SessionRecorderTest, WritesTheScreenThenEachEventAfterItsPause) {
    std::string error;
    auto recorder = SessionRecorder::start(path("s.skinshot"), error);
    ASSERT_TRUE(recorder) << error;
    recorder->screen(RECT{0, 0, 1280, 800}, RECT{0, 24, 1280, 800}, SIZE{8, 16}, 5000);
    recorder->moved(POINT{10, 20}, 5040);
    recorder->button(emu::MouseButton::left, true, 5040);
    recorder->button(emu::MouseButton::left, false, 5120);
    recorder->button(emu::MouseButton::right, true, 5120);
    recorder->button(emu::MouseButton::right, false, 5120);
    recorder->key(VK_LMENU, true, 6000);
    recorder->key(VK_F4, true, 6000);
    recorder->key(0xE5, true, 6001); // a key the script language cannot name
    recorder->desktop_placed(kWindow, RECT{-5, 20, 395, 320}, 6001);
    recorder->desktop_minimized(kWindow, 6001);
    recorder->desktop_restored(kWindow, 6001);
    recorder->desktop_closed(kWindow, 6001);
    recorder->key(VK_F4, false, 4294967295u);
    recorder->key(VK_LMENU, false, 9); // the 32-bit clock wrapped
    ASSERT_TRUE(recorder->finish(error)) << error;

    const std::string text = read_file(path("s.skinshot"));
    const std::string events = text.substr(text.find("screen"));
    EXPECT_EQ(events, "screen 1280 800\n"
                      "workarea 0 24 1280 800\n"
                      "base-units 8 16\n"
                      "wait 40\n"
                      "move 10 20\n"
                      "down\n"
                      "wait 80\n"
                      "up\n"
                      "rdown\n"
                      "rup\n"
                      "wait 880\n"
                      "keydown Alt_L\n"
                      "keydown F4\n"
                      "wait 1\n"
                      "# key 229 pressed (no name in the script language)\n"
                      "desktop-place 65540 -5 20 395 320\n"
                      "desktop-minimize 65540\n"
                      "desktop-restore 65540\n"
                      "desktop-close 65540\n"
                      "wait 4294961294\n"
                      "keyup F4\n"
                      "wait 10\n"
                      "keyup Alt_L\n");
    EXPECT_FALSE(fs::exists(partial("s.skinshot")));

    // The headless driver reads every line of it (the long pause aside, beyond one wait).
    std::string replayable = text;
    replayable.replace(replayable.find("wait 4294961294"), 15, "wait 1");
    const headless::ParsedScript script = headless::parse_script(replayable, RECT{0, 0, 1, 1});
    ASSERT_FALSE(script.error) << script.error->line << ": " << script.error->reason;
    EXPECT_EQ(script.commands.size(), 19u); // the lines after base-units, but the comment
}

// Every key the recorder names is the same key when the script is read back.
TEST_F(SessionRecorderTest, KeyNamesReadBackAsTheSameKey) {
    int named = 0;
    for (unsigned vk = 1; vk < 256; ++vk) {
        const char* name = emu::x11::script_key_name(vk);
        if (!name) continue;
        ++named;
        for (const char* verb : {"keydown ", "keyup "}) {
            const headless::ParsedScript script =
                headless::parse_script(std::string(verb) + name, RECT{0, 0, 1, 1});
            ASSERT_FALSE(script.error) << name << ": " << script.error->reason;
            EXPECT_EQ(script.commands.at(0).keys, std::vector<UINT>{vk}) << name;
        }
    }
    EXPECT_EQ(named, 26 + 10 + 12 + 15 + 6) << "letters, digits, F1-F12, named keys, modifiers";
}

// Until the end the lines go to the .part file, flushed as they come: a program that
// never finishes (a crash) leaves them there and the target as it was.
TEST_F(SessionRecorderTest, AnUnfinishedSessionStaysInItsPartFile) {
    std::ofstream(path("s.skinshot")) << "old\n";
    std::string error;
    auto recorder = SessionRecorder::start(path("s.skinshot"), error);
    ASSERT_TRUE(recorder) << error;
    EXPECT_EQ(recorder->partial(), partial("s.skinshot"));
    recorder->screen(RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 738}, SIZE{8, 16}, 0);
    recorder->moved(POINT{1, 2}, 7);
    EXPECT_NE(read_file(partial("s.skinshot")).find("wait 7\nmove 1 2\n"), std::string::npos)
        << "flushed before the recorder ends";
    recorder.reset();
    EXPECT_EQ(read_file(path("s.skinshot")), "old\n");
    EXPECT_TRUE(fs::exists(partial("s.skinshot")));
}

TEST_F(SessionRecorderTest, ATargetThatCannotBeWrittenIsRefusedWithTheReason) {
    fs::create_directories(dir_ / "a_directory");
    struct Case {
        std::string target;
        std::string reason;
    };
    const Case cases[] = {
        {path("no/such/dir/s.skinshot"),
         "cannot create '" + partial("no/such/dir/s.skinshot") + "': No such file or directory"},
        {path("a_directory"), "'" + path("a_directory") + "' exists and is not a regular file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SessionRecorder::start(c.target, error)) << c.target;
        EXPECT_EQ(error, c.reason);
    }
}

} // namespace
