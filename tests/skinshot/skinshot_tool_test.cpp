// skinshot as a user runs it: exit status, messages and output files. Most runs use the
// stand-in application (a dialog at (100, 100), 200 x 120, filled with RGB(200, 30, 40),
// that counts clicks in its title and ends when its top-left corner is clicked).
#include "tools/skinshot/png_file.h"
#include "host/headless/screen_composer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace headless {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kStandInFace = 0xC81E28;

struct Outcome {
    int status;
    std::string error; // standard error
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SkinshotTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("skinshot_tool_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // Runs `binary` in the test's directory with `script` on standard input, after the
    // shell commands `setup`.
    Outcome run(const char* binary, const std::string& args, const std::string& script = "",
                const std::string& setup = "") {
        std::ofstream(dir_ / "stdin.txt", std::ios::binary) << script;
        const std::string command = "cd '" + dir_.string() + "' && " + setup + " '" + binary +
                                    "' " + args + " < stdin.txt > stdout.txt 2> stderr.txt";
        const int raw = std::system(command.c_str());
        Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir_ / "stderr.txt")};
        return outcome;
    }
    Outcome standin(const std::string& script, const std::string& args = "") {
        return run(SKINSHOT_STANDIN_BINARY, args, script);
    }
    // Runs a shell command of its own in the test's directory; `$STANDIN` names the
    // stand-in. Standard error is read back.
    Outcome shell(const std::string& command) {
        const std::string full = "cd '" + dir_.string() + "' && STANDIN='" +
                                 SKINSHOT_STANDIN_BINARY + "' && " + command + " 2> stderr.txt";
        const int raw = std::system(full.c_str());
        return Outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir_ / "stderr.txt")};
    }

    fs::path dir_;
};

TEST_F(SkinshotTool, BadCommandLinesExitTwoWithAReason) {
    std::ofstream(dir_ / "a.txt") << "wait 1\n";
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--screen", "skinshot: --screen needs a value"},
        {"--screen 1024", "--screen wants WIDTHxHEIGHT (e.g. 1024x768), got '1024'"},
        {"--screen=800x600x2", "--screen wants WIDTHxHEIGHT"},
        {"--screen 0x768", "--screen '0x768': each side must be 1 to 16384"},
        {"--workarea 0,0,1024", "--workarea wants LEFT,TOP,RIGHT,BOTTOM"},
        {"--workarea 0,0,1025,738", "is not a non-empty rectangle on the screen (1024 x 768)"},
        {"--workarea 10,0,10,738", "is not a non-empty rectangle"},
        {"--workarea 0,0,1024,738 --screen 800x600", "on the screen (800 x 600)"},
        {"--base-units 7", "--base-units wants two positive numbers XxY (e.g. 7x16), got '7'"},
        {"--base-units 0x16", "--base-units wants two positive numbers"},
        {"--base-units 129x16", "--base-units '129x16': each unit must be 1 to 128"},
        {"--base-units=100000x100000", "--base-units '100000x100000': each unit must be 1 to"},
        {"--base-units 2147483647x2147483647", "each unit must be 1 to 128"},
        {"--base-units \"$(printf '7x\\033[1m')\"", "got '7x\\x1b[1m'"},
        {"--scale 0.5", "--scale wants a number from 1 to 8 (e.g. 2 or 1.5), got '0.5'"},
        {"--scale=9", "--scale wants a number from 1 to 8"},
        {"--scale 2x", "got '2x'"},
        {"--scale -2", "got '-2'"},
        {"--scale nan", "got 'nan'"},
        {"--scale", "skinshot: --scale needs a value"},
        {"--monitor 0,0", "--monitor: a monitor is X,Y,WxH[,work=X,Y,WxH][,primary]"},
        {"--monitor 0,0,1024x768,left", "got '0,0,1024x768,left'"},
        {"--monitor -10,0,800x600", "a monitor is X,Y,WxH"},
        {"--monitor 0,0,800x600,work=700,0,200x600", "the work area of '0,0,800x600,work="},
        {"--monitor 0,0,800x600,primary --monitor 800,0,800x600,primary",
         "more than one monitor is primary"},
        {"--monitor 0,0,800x600 --monitor 799,0,800x600", "monitors 1 and 2 overlap"},
        {"--monitor 0,0,800x600 --screen 800x600", "--monitor takes the place of --screen"},
        {"--bogus", "skinshot: unknown option '--bogus'"},
        {"a.txt a.txt", "skinshot: more than one script given ('a.txt')"},
        {"missing.txt", "skinshot: cannot read script 'missing.txt': No such file or directory"},
        {".", "skinshot: cannot read script '.': it is a directory"},
        {"\"$(printf 'a\\033[1m')\"", "skinshot: cannot read script 'a\\x1b[1m': No such file"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(SKINSHOT_STANDIN_BINARY, c.args);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_NE(outcome.error.find(c.message), std::string::npos)
            << c.args << "\nstderr: " << outcome.error;
    }
}

// A script without end is read only as far as its first bad line or a bound, and said so.
TEST_F(SkinshotTool, AnEndlessScriptStopsAtItsFirstBadLineOrABound) {
    struct Case {
        const char* command;
        const char* error;
    };
    const Case cases[] = {
        {"\"$STANDIN\" /dev/zero", "skinshot: line 1: the line is longer than 4096 bytes\n"},
        {"\"$STANDIN\" - < /dev/zero", "skinshot: line 1: the line is longer than 4096 bytes\n"},
        {"(echo up; echo jump; yes up) | \"$STANDIN\"",
         "skinshot: line 2: unknown command 'jump'\n"},
        {"yes up | \"$STANDIN\"", "skinshot: line 1000001: the script has more than 1000000 "
                                  "commands\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = shell(c.command);
        EXPECT_EQ(outcome.status, 2) << c.command;
        EXPECT_EQ(outcome.error, c.error) << c.command;
    }
}

TEST_F(SkinshotTool, HelpThatCannotBeWrittenIsAnError) {
    const struct {
        const char* redirect;
        const char* reason;
    } cases[] = {
        {"> /dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = shell(std::string("\"$STANDIN\" --help ") + c.redirect);
        EXPECT_EQ(outcome.status, 1) << c.redirect;
        EXPECT_EQ(outcome.error,
                  std::string("skinshot: cannot write the help: ") + c.reason + "\n");
    }
    const Outcome listed = shell("\"$STANDIN\" --help > help.txt");
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(read_file(dir_ / "help.txt").find("key CHORD"), std::string::npos);
}

TEST_F(SkinshotTool, ABadScriptLineRunsNothing) {
    const Outcome outcome = standin("shot early.png\n\n  jump 3 4 # no such thing\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.error, "skinshot: line 3: unknown command 'jump'\n");
    EXPECT_FALSE(fs::exists(dir_ / "early.png"));
}

TEST_F(SkinshotTool, RunsTheWholeScriptThenClosesTheProgram) {
    const Outcome outcome = standin("shot before.png\n"
                                    "click 250 150\n"
                                    "dblclick 250 150\n"
                                    "rdown\n"
                                    "rup\n"
                                    "dump tree.json\n",
                                    "--screen 640x480 --workarea 0,0,640,440 -");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(outcome.error, "");

    emu::Surface shot;
    std::string error;
    ASSERT_TRUE(read_png((dir_ / "before.png").string(), &shot, &error)) << error;
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    EXPECT_EQ(shot.at(100, 100), kStandInFace);
    EXPECT_EQ(shot.at(299, 219), kStandInFace);
    EXPECT_EQ(shot.at(99, 100), kDesktopColour);
    EXPECT_EQ(shot.at(300, 219), kDesktopColour);

    const std::string json = read_file(dir_ / "tree.json");
    for (const char* piece :
         {"\"screen\": [640, 480]", "\"workarea\": [0, 0, 640, 440]", "\"cursor\": [250, 150]",
          "\"class\": \"#32770\"", "\"text\": \"clicks 3, double 1, right 1\"",
          "\"rect\": [100, 100, 300, 220]"})
        EXPECT_NE(json.find(piece), std::string::npos) << "missing " << piece << " in\n" << json;
}

// At a scale the program and the script keep their coordinates; the shot has the device's
// pixels: the stand-in's window at 2 x its place, a click in program pixels counted.
TEST_F(SkinshotTool, AScaledRunShootsDevicePixelsAndKeepsTheProgramsCoordinates) {
    const struct {
        const char* scale;
        int width, height;
        int first, last; // the window's first and last device column (and its top row)
    } cases[] = {{"2", 1280, 960, 200, 599}, {"1.5", 960, 720, 150, 449}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const Outcome outcome = standin("click 250 150\nshot shot.png\ndump tree.json\n",
                                        std::string("--screen 640x480 --scale ") + c.scale);
        EXPECT_EQ(outcome.status, 0) << outcome.error;
        emu::Surface shot;
        std::string error;
        ASSERT_TRUE(read_png((dir_ / "shot.png").string(), &shot, &error)) << error;
        EXPECT_EQ(shot.width, c.width);
        EXPECT_EQ(shot.height, c.height);
        const int y = c.first; // the window's top row is as far down as its left is across
        EXPECT_EQ(shot.at(c.first, y), kStandInFace);
        EXPECT_EQ(shot.at(c.last, y), kStandInFace);
        EXPECT_EQ(shot.at(c.first - 1, y), kDesktopColour);
        EXPECT_EQ(shot.at(c.last + 1, y), kDesktopColour);
        const std::string json = read_file(dir_ / "tree.json");
        for (const char* piece : {"\"screen\": [640, 480]", "\"rect\": [100, 100, 300, 220]",
                                  "\"text\": \"clicks 1, double 0, right 0\""})
            EXPECT_NE(json.find(piece), std::string::npos) << "missing " << piece << "\n" << json;
    }
}

TEST_F(SkinshotTool, ProgramEndingBeforeTheScriptIsAnError) {
    const Outcome outcome = standin("click 105 105 # ends the stand-in\n"
                                    "# nothing\n"
                                    "shot late.png\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error, "skinshot: line 3: not run: the program ended before the script\n");
    EXPECT_FALSE(fs::exists(dir_ / "late.png"));
}

TEST_F(SkinshotTool, AnOutputThatCannotBeWrittenIsAnError) {
    const Outcome outcome = standin("dump nodir/tree.json\nshot after.png\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error,
              "skinshot: line 1: cannot write 'nodir/tree.json': No such file or directory\n");
    EXPECT_FALSE(fs::exists(dir_ / "after.png"));
}

// Output never destroys what it did not create: a target that is not a regular file is
// refused before anything runs, and a write that fails leaves the old file as it was.
TEST_F(SkinshotTool, AnOutputThatIsNotARegularFileIsRefusedBeforeAnythingRuns) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(std::system(("mkfifo '" + (dir_ / "fifo").string() + "'").c_str()), 0);
    const struct {
        const char* target;
        const char* kind;
    } cases[] = {
        {"folder", "a directory"},
        {"fifo", "a FIFO"},
        {"/dev/null", "a character device"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"shot", "dump"}) {
            const Outcome outcome =
                standin(std::string("shot first.png\n") + command + " " + c.target + "\n");
            EXPECT_EQ(outcome.status, 2) << c.target;
            EXPECT_EQ(outcome.error, std::string("skinshot: line 2: cannot write '") + c.target +
                                         "': it is " + c.kind + ", not a regular file\n");
            EXPECT_FALSE(fs::exists(dir_ / "first.png")) << c.target;
        }
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SkinshotTool, AFailedWriteLeavesTheOldFileAndNothingElse) {
    std::ofstream(dir_ / "keep.png") << "old picture";
    std::ofstream(dir_ / "keep.json") << "old tree";
    // A file size limit of 1 KB makes the write fail part way (the signal it would raise
    // is ignored, so the write reports EFBIG).
    const std::string limit = "ulimit -f 1 && trap '' XFSZ &&";
    // The real program's window tree is larger than the limit; the stand-in's is not.
    for (const char* file : {"keep.png", "keep.json"}) {
        const std::string command = std::string(file[5] == 'p' ? "shot " : "dump ") + file;
        const Outcome outcome = run(SKINSHOT_BINARY, "", command, limit);
        EXPECT_EQ(outcome.status, 1) << command;
        // The system's reason, not libpng's "Write Error".
        EXPECT_EQ(outcome.error,
                  "skinshot: line 1: cannot write '" + std::string(file) + "': File too large\n");
    }
    EXPECT_EQ(read_file(dir_ / "keep.png"), "old picture");
    EXPECT_EQ(read_file(dir_ / "keep.json"), "old tree");
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "keep.png" || name == "keep.json" || name == "stdin.txt" ||
                    name == "stdout.txt" || name == "stderr.txt")
            << "left behind: " << name;
    }
}

TEST_F(SkinshotTool, AWriteReplacesAFileKeepingItsModeAndFollowsALink) {
    std::ofstream(dir_ / "old.json") << "old tree";
    fs::permissions(dir_ / "old.json", fs::perms(0640));
    std::ofstream(dir_ / "real.json") << "old tree";
    fs::create_symlink("real.json", dir_ / "link.json");

    const Outcome outcome = standin("dump old.json\ndump link.json\n");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(read_file(dir_ / "old.json").rfind("{", 0), 0u);
    EXPECT_EQ(fs::status(dir_ / "old.json").permissions(), fs::perms(0640));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
    EXPECT_EQ(read_file(dir_ / "real.json").rfind("{", 0), 0u);
}

// A link is the user's: an output through one that points nowhere yet creates its target
// and leaves the link in place, as a shell's redirection does; a loop of links is refused.
TEST_F(SkinshotTool, AnOutputThroughADanglingLinkCreatesItsTarget) {
    fs::create_directory(dir_ / "out");
    fs::create_symlink("out/picture.png", dir_ / "shot.png");
    fs::create_symlink("out/tree.json", dir_ / "tree.json");
    const Outcome outcome = standin("shot shot.png\ndump tree.json\n");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "shot.png"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "tree.json"));
    EXPECT_EQ(read_file(dir_ / "out" / "tree.json").rfind("{", 0), 0u);
    EXPECT_EQ(read_file(dir_ / "out" / "picture.png").substr(1, 3), "PNG");

    fs::create_symlink("loop_b", dir_ / "loop_a");
    fs::create_symlink("loop_a", dir_ / "loop_b");
    const Outcome loop = standin("dump loop_a\n");
    EXPECT_EQ(loop.status, 2);
    EXPECT_EQ(loop.error,
              "skinshot: line 1: cannot write 'loop_a': Too many levels of symbolic links\n");
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop_a"));
}

TEST_F(SkinshotTool, ScriptErrorsEchoWhatTheyWereGivenEscaped) {
    using namespace std::string_literals;
    const Outcome outcome = standin("move 1\0 2\n"s);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.error, "skinshot: line 1: '1\\x00' is not an integer\n");
}

TEST_F(SkinshotTool, ReadsTheScriptFromAFileToo) {
    std::ofstream(dir_ / "script.txt") << "dump tree.json\n";
    const Outcome outcome = run(SKINSHOT_STANDIN_BINARY, "script.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_TRUE(fs::exists(dir_ / "tree.json"));
}

// The real program: its main window comes up and a script that ends closes it.
TEST_F(SkinshotTool, RunsTheRealApplication) {
    const Outcome outcome = run(SKINSHOT_BINARY, "", "dump tree.json\n");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    const std::string json = read_file(dir_ / "tree.json");
    EXPECT_NE(json.find("\"text\": \"This is a test window\""), std::string::npos) << json;
}

// For start-up benchmarks: the moment of the first paint, on the clock a launcher reads
// before and after; an unwritable file fails the run.
TEST_F(SkinshotTool, WritesTheMomentOfTheFirstPaintWhenAsked) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    const long long before = t.tv_sec * 1000000000LL + t.tv_nsec;
    Outcome outcome = run(SKINSHOT_BINARY, "", "", "SKINSHOT_FIRST_PAINT_FILE=painted");
    clock_gettime(CLOCK_MONOTONIC, &t);
    const long long after = t.tv_sec * 1000000000LL + t.tv_nsec;
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    const long long painted = std::atoll(read_file(dir_ / "painted").c_str());
    EXPECT_LT(before, painted);
    EXPECT_LT(painted, after);

    fs::create_directories(dir_ / "a_directory");
    outcome = run(SKINSHOT_BINARY, "", "", "SKINSHOT_FIRST_PAINT_FILE=a_directory");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.error.find("SKINSHOT_FIRST_PAINT_FILE a_directory"), std::string::npos)
        << outcome.error;
}

// Its template (10, 50, 300 x 150 units) converts with the base units given: x and width
// in quarters of the base width, y and height in eighths of the base height.
TEST_F(SkinshotTool, BaseUnitsPlaceTheTemplates) {
    struct Case {
        const char* args;
        const char* rect;
    };
    const Case cases[] = {
        {"", "\"rect\": [20, 100, 620, 400]"},
        {"--base-units 7x16", "\"rect\": [18, 100, 543, 400]"},
        {"--base-units=6x13", "\"rect\": [15, 81, 465, 325]"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(SKINSHOT_BINARY, c.args, "dump tree.json\n");
        EXPECT_EQ(outcome.status, 0) << c.args << ": " << outcome.error;
        const std::string json = read_file(dir_ / "tree.json");
        EXPECT_NE(json.find(c.rect), std::string::npos) << c.args << "\n" << json;
    }
}

// The main window (at 20, 100, 600 x 300) dragged by its caption to (1300, 112) and
// maximised there by a double-click: it fills that monitor's work area; a change of the
// monitors while it runs takes it along.
TEST_F(SkinshotTool, MaximisesOnTheMonitorItWasDraggedTo) {
    const std::string drag = "move 200 112\ndown\nmove 1300 112\nup\nwait 1000\n"
                             "dblclick 1300 112\n";
    struct Case {
        const char* args;
        const char* script; // after the drag and maximise
        const char* rect;
    };
    const Case cases[] = {
        {"--monitor 0,0,1024x768 --monitor 1024,0,1024x768", "", "[1024, 0, 2048, 768]"},
        {"--monitor 0,0,1024x768 --monitor 1024,0,1024x768,primary", "",
         "[1024, 0, 2048, 738]"}, // the primary has the task bar
        {"--monitor 0,0,1024x768 --monitor 1024,0,1280x1024,work=1024,32,1280x992", "",
         "[1024, 32, 2304, 1024]"},
        {"--screen 2048x768", "", "[0, 0, 2048, 738]"}, // one wide monitor
        {"--monitor 0,0,1024x768 --monitor 1024,0,1024x768",
         "monitors 0,0,1024x768 1024,0,1024x768,work=1024,40,1024x700\n", "[1024, 40, 2048, 740]"},
        {"--monitor 0,0,1024x768 --monitor 1024,0,1024x768", "monitors 0,0,800x600\n",
         "[0, 0, 800, 570]"}, // its monitor gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + std::string(" / ") + c.script);
        const Outcome outcome = run(SKINSHOT_BINARY, c.args, drag + c.script + "dump tree.json\n");
        EXPECT_EQ(outcome.status, 0) << outcome.error;
        const std::string json = read_file(dir_ / "tree.json");
        const std::string main_rect = "\"text\": \"This is a test window\"";
        const size_t at = json.find(main_rect);
        ASSERT_NE(at, std::string::npos) << json;
        const size_t rect = json.find("\"rect\": ", at);
        EXPECT_EQ(json.substr(rect + 8, std::string(c.rect).size()), c.rect) << json;
    }
    const Outcome bad = run(SKINSHOT_BINARY, "", "monitors\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.error.find("line 1: monitors takes 1 or more arguments"), std::string::npos)
        << bad.error;
}

// A recorded session's screen lines set up the virtual screen; the command line may repeat
// them but not contradict them.
TEST_F(SkinshotTool, ScriptScreenLinesSetTheScreenAndMustAgreeWithTheOptions) {
    const std::string setup = "screen 800 600\nworkarea 0 0 800 570\nbase-units 7 16\n";
    Outcome outcome = standin(setup + "dump tree.json\n", "--screen 800x600");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    const std::string json = read_file(dir_ / "tree.json");
    EXPECT_NE(json.find("\"screen\": [800, 600]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"workarea\": [0, 0, 800, 570]"), std::string::npos) << json;
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--screen 1024x768",
         "skinshot: --screen 1024x768 disagrees with the script's 'screen 800 600'"},
        {"--workarea 0,0,800,600",
         "skinshot: --workarea 0,0,800,600 disagrees with the script's 'workarea 0 0 800 570'"},
        {"--base-units 8x16",
         "skinshot: --base-units 8x16 disagrees with the script's 'base-units 7 16'"},
    };
    for (const Case& c : cases) {
        outcome = standin(setup + "shot never.png\n", c.args);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_EQ(outcome.error, std::string(c.message) + "\n") << c.args;
        EXPECT_FALSE(fs::exists(dir_ / "never.png"));
    }
}

// Escape, Enter and Alt+F4 each end the main window's modal run, and so the program.
TEST_F(SkinshotTool, KeysCloseTheRealApplication) {
    for (const char* key : {"Escape", "Return", "alt+F4"}) {
        SCOPED_TRACE(key);
        const Outcome outcome =
            run(SKINSHOT_BINARY, "", std::string("key ") + key + "\ndump tree.json\n");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.error,
                  "skinshot: line 2: not run: the program ended before the script\n");
    }
    const Outcome kept = run(SKINSHOT_BINARY, "", "key a\nkey alt\ndump tree.json\n");
    EXPECT_EQ(kept.status, 0) << "other keys leave the window open: " << kept.error;
}

} // namespace
} // namespace headless
