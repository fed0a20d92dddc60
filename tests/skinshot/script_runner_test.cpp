// The runner against the real window system: a plain Win32 window and message loop, so
// these tests need nothing of the class library.
#include "tools/skinshot/script_runner.h"

#include "tools/skinshot/png_file.h"
#include "host/headless/screen_composer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace headless {
namespace {

namespace fs = std::filesystem;

constexpr COLORREF kProbeColour = RGB(200, 30, 40);
constexpr RECT kProbeRect{50, 40, 150, 120};

// What the probe window saw, and how it behaves.
struct Probe {
    std::vector<std::string> log;
    bool quit_on_button_up = false;
    bool capture_on_button_down = false;
    bool ignore_close = false;
};
Probe* g_probe = nullptr;

std::string at(LPARAM lp) {
    return "(" + std::to_string(GET_X_LPARAM(lp)) + "," + std::to_string(GET_Y_LPARAM(lp)) + ")";
}

LRESULT CALLBACK probe_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Probe& p = *g_probe;
    switch (msg) {
    case WM_MOUSEMOVE:
        p.log.push_back("move" + at(lp));
        return 0;
    case WM_LBUTTONDOWN:
        p.log.push_back("ldown" + at(lp));
        if (p.capture_on_button_down) SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP:
        p.log.push_back("lup" + at(lp));
        if (GetCapture() == hwnd) ReleaseCapture();
        if (p.quit_on_button_up) DestroyWindow(hwnd);
        return 0;
    case WM_LBUTTONDBLCLK:
        p.log.push_back("ldbl" + at(lp));
        return 0;
    case WM_RBUTTONDOWN:
        p.log.push_back("rdown" + at(lp));
        return 0;
    case WM_RBUTTONUP:
        p.log.push_back("rup" + at(lp));
        return 0;
    case WM_COMMAND:
        if (HIWORD(wp) == EN_CHANGE) {
            char text[64] = {};
            GetWindowTextA(reinterpret_cast<HWND>(lp), text, sizeof text);
            p.log.push_back(std::string("text ") + text);
        }
        return 0;
    case WM_CLOSE:
        p.log.push_back("close");
        if (!p.ignore_close) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // A window may carry its own colour (plus one) in its user data.
        const LONG_PTR own = GetWindowLongPtrA(hwnd, GWLP_USERDATA);
        HBRUSH brush = CreateSolidBrush(own ? COLORREF(own - 1) : kProbeColour);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        emu::reset_window_system();
        emu::set_host(&host_);
        g_probe = &probe_;
        WNDCLASSA wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = probe_proc;
        wc.lpszClassName = "RunnerProbe";
        RegisterClassA(&wc);
        window_ =
            CreateWindowExA(0, "RunnerProbe", "probe \"one\"", WS_POPUP | WS_VISIBLE,
                            kProbeRect.left, kProbeRect.top, kProbeRect.right - kProbeRect.left,
                            kProbeRect.bottom - kProbeRect.top, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window_);
        child_ = CreateWindowExA(0, "RunnerProbe", "child", WS_CHILD | WS_VISIBLE, 5, 6, 20, 10,
                                 window_, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        dir_ = fs::temp_directory_path() /
               ("skinshot_runner_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        emu::reset_window_system();
        emu::set_host(nullptr);
        g_probe = nullptr;
        fs::remove_all(dir_);
    }

    // Runs `text` to the end of the program's message loop.
    ScriptRunner& run(const std::string& text) {
        ParsedScript script = parse_script(text, host_.screen_rect());
        EXPECT_FALSE(script.error) << script.error->reason;
        runner_ = std::make_unique<ScriptRunner>(host_, script.commands);
        runner_->start();
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return *runner_;
    }

    // Mouse messages only (and close), in order.
    std::string mouse_log() const {
        std::string out;
        for (const std::string& entry : probe_.log)
            if (entry.rfind("move", 0) != 0) out += (out.empty() ? "" : " ") + entry;
        return out;
    }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    HeadlessHost host_;
    Probe probe_;
    HWND window_ = nullptr, child_ = nullptr;
    fs::path dir_;
    std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(ScriptRunnerTest, ClicksNeverMergeButDblclickAndBareDownUpDo) {
    // The window is at (50, 40), so screen (80, 70) is client (30, 30), clear of the child
    // at client (5, 6)-(25, 16).
    const ScriptRunner& runner = run("click 80 70\n"
                                     "click 80 70\n"
                                     "down\n" // at once after a click: a double-click
                                     "up\n"
                                     "dblclick 81 71\n"
                                     "click 81 71\n"
                                     "wait 600\n" // past the double-click time
                                     "down\n"
                                     "up\n"
                                     "rdown\n"
                                     "rup\n");
    EXPECT_EQ(mouse_log(), "ldown(30,30) lup(30,30) ldown(30,30) lup(30,30) "
                           "ldbl(30,30) lup(30,30) "
                           "ldown(31,31) lup(31,31) ldbl(31,31) lup(31,31) "
                           "ldown(31,31) lup(31,31) "
                           "ldown(31,31) lup(31,31) rdown(31,31) rup(31,31) close");
    EXPECT_TRUE(runner.closed_program());
    EXPECT_FALSE(runner.failure());
    EXPECT_FALSE(runner.first_line_not_run());
}

TEST_F(ScriptRunnerTest, TypeTypesTextIntoTheFocusedControl) {
    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 30, 20, 60, 20, window_,
                    reinterpret_cast<HMENU>(8), nullptr, nullptr);
    run("click 90 70\n"
        "type \"d\xC3\xA9j\xC3\xA0\"\n"
        "key BackSpace\n"
        "type \" vu\"\n");
    ASSERT_FALSE(probe_.log.empty());
    EXPECT_EQ(probe_.log[probe_.log.size() - 2], "text d\xC3\xA9j vu")
        << "one character each, the last rubbed out whole";
}

TEST_F(ScriptRunnerTest, EachLineIsDeliveredBeforeTheNextOneRuns) {
    // The move must reach the window before the press is injected: otherwise the press
    // would be routed with a stale pointer position.
    run("move 80 70\nmove 90 80\ndown\nup\n");
    std::string all;
    for (const std::string& entry : probe_.log)
        all += entry + " ";
    EXPECT_NE(all.find("move(30,30) move(40,40) ldown(40,40) lup(40,40)"), std::string::npos)
        << all;
}

TEST_F(ScriptRunnerTest, ProgramEndingEarlyLeavesTheFirstLineNotRun) {
    probe_.quit_on_button_up = true;
    const ScriptRunner& runner = run("move 80 70\n"
                                     "# comment\n"
                                     "click 80 70\n"
                                     "dump " +
                                     path("never.json") +
                                     "\n"
                                     "click 80 70\n");
    ASSERT_TRUE(runner.first_line_not_run());
    EXPECT_EQ(*runner.first_line_not_run(), 4);
    EXPECT_FALSE(runner.closed_program());
    EXPECT_FALSE(fs::exists(path("never.json")));
}

TEST_F(ScriptRunnerTest, AProgramThatIgnoresCloseStillEnds) {
    probe_.ignore_close = true;
    const ScriptRunner& runner = run("move 80 70\n");
    EXPECT_TRUE(runner.closed_program());
    EXPECT_EQ(mouse_log(), "close");
    EXPECT_TRUE(IsWindow(window_)); // it never closed; the loop got WM_QUIT instead
}

TEST_F(ScriptRunnerTest, ShotShowsTheWindowOverTheDesktop) {
    const std::string file = path("screen.png");
    const ScriptRunner& runner = run("shot " + file + "\n");
    ASSERT_FALSE(runner.failure()) << runner.failure()->reason;
    emu::Surface shot;
    std::string error;
    ASSERT_TRUE(read_png(file, &shot, &error)) << error;
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    const uint32_t window = emu::pixel_from_colorref(kProbeColour);
    struct Pixel {
        int x, y;
        uint32_t colour;
    };
    const Pixel pixels[] = {
        {50, 40, window},         {149, 119, window},          {49, 40, kDesktopColour},
        {50, 39, kDesktopColour}, {150, 119, kDesktopColour},  {149, 120, kDesktopColour},
        {0, 0, kDesktopColour},   {1023, 767, kDesktopColour},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(shot.at(p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;
}

TEST_F(ScriptRunnerTest, CaptureStacksWindowsInZOrder) {
    const COLORREF blue = RGB(0, 0, 255);
    HWND other = CreateWindowExA(0, "RunnerProbe", "other", WS_POPUP, 100, 100, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    SetWindowLongPtrA(other, GWLP_USERDATA, LONG_PTR(blue) + 1);
    ShowWindow(other, SW_SHOW);
    UpdateWindow(other);
    UpdateWindow(window_);
    // The newer window is on top where they overlap, (100, 100)-(150, 120).
    emu::Surface screen = capture_screen(host_.screen_rect());
    EXPECT_EQ(screen.at(120, 110), emu::pixel_from_colorref(blue));
    EXPECT_EQ(screen.at(90, 110), emu::pixel_from_colorref(kProbeColour));
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(window_);
    screen = capture_screen(host_.screen_rect());
    EXPECT_EQ(screen.at(120, 110), emu::pixel_from_colorref(kProbeColour));
    EXPECT_EQ(screen.at(160, 110), emu::pixel_from_colorref(blue));
}

TEST_F(ScriptRunnerTest, MinimisedAndHiddenWindowsAreNotDrawn) {
    UpdateWindow(window_);
    ASSERT_EQ(capture_screen(host_.screen_rect()).at(100, 80),
              emu::pixel_from_colorref(kProbeColour));
    CloseWindow(window_);
    emu::Surface screen = capture_screen(host_.screen_rect());
    EXPECT_EQ(screen.at(100, 80), kDesktopColour);
    OpenIcon(window_);
    ShowWindow(window_, SW_HIDE);
    screen = capture_screen(host_.screen_rect());
    EXPECT_EQ(screen.at(100, 80), kDesktopColour);
}

TEST_F(ScriptRunnerTest, DumpDescribesTheWindowTreeAtThatStep) {
    probe_.capture_on_button_down = true;
    const std::string file = path("tree.json");
    const ScriptRunner& runner = run("move 80 70\ndown\ndump " + file + "\nup\n");
    ASSERT_FALSE(runner.failure()) << runner.failure()->reason;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const std::string hwnd = std::to_string(reinterpret_cast<uintptr_t>(window_));
    const std::string child = std::to_string(reinterpret_cast<uintptr_t>(child_));
    // Top-level windows always get WS_CLIPSIBLINGS, as on Windows.
    const std::string expected[] = {
        "\"screen\": [1024, 768]",
        "\"workarea\": [0, 0, 1024, 738]",
        "\"cursor\": [80, 70]",
        "\"capture\": " + hwnd + ",",
        "\"hwnd\": " + hwnd +
            ",\n      \"owner\": null,\n      \"class\": \"RunnerProbe\",\n"
            "      \"text\": \"probe \\\"one\\\"\",\n      \"id\": 0,\n"
            "      \"style\": \"0x94000000\",\n      \"rect\": [50, 40, 150, 120],\n"
            "      \"visible\": true,\n      \"enabled\": true,\n      \"topmost\": false,\n"
            "      \"minimized\": false,\n      \"children\": [",
        "\"hwnd\": " + child + ",",
        "\"id\": 7,",
        "\"style\": \"0x50000000\"",
        "\"rect\": [55, 46, 75, 56]",
    };
    for (const std::string& piece : expected)
        EXPECT_NE(json.find(piece), std::string::npos) << "missing: " << piece << "\nin:\n" << json;
}

TEST_F(ScriptRunnerTest, AFailedStepStopsTheScriptWithItsLine) {
    const ScriptRunner& runner = run("move 80 70\n"
                                     "shot " +
                                     path("no/such/dir/a.png") +
                                     "\n"
                                     "click 80 70\n");
    ASSERT_TRUE(runner.failure());
    EXPECT_EQ(runner.failure()->line, 2);
    EXPECT_NE(runner.failure()->reason.find("No such file or directory"), std::string::npos)
        << runner.failure()->reason;
    EXPECT_EQ(mouse_log(), ""); // the click never came
}

// What the desktop did in a recorded session reaches the same window as it did there.
TEST_F(ScriptRunnerTest, DesktopChangesReachTheWindowByItsHandle) {
    const std::string hwnd = std::to_string(reinterpret_cast<uintptr_t>(window_));
    probe_.ignore_close = true;
    const ScriptRunner& runner =
        run("desktop-place " + hwnd + " 10 20 210 170\n" + "desktop-minimize " + hwnd + "\n" +
            "dump " + path("min.json") + "\n" + "desktop-restore " + hwnd + "\n" +
            "desktop-close " + hwnd + "\n" + "dump " + path("tree.json") + "\n");
    EXPECT_FALSE(runner.failure()) << runner.failure()->reason;
    std::ifstream in(path("tree.json"));
    std::stringstream json;
    json << in.rdbuf();
    EXPECT_NE(json.str().find("\"rect\": [10, 20, 210, 170]"), std::string::npos) << json.str();
    EXPECT_NE(json.str().find("\"minimized\": false"), std::string::npos) << json.str();
    std::ifstream min_in(path("min.json"));
    std::stringstream min_json;
    min_json << min_in.rdbuf();
    EXPECT_NE(min_json.str().find("\"minimized\": true"), std::string::npos) << min_json.str();
    int closes = 0;
    for (const std::string& entry : probe_.log)
        closes += entry == "close";
    EXPECT_EQ(closes, 2) << "the desktop's close, then the runner's at the end";
}

TEST_F(ScriptRunnerTest, ADesktopChangeToAWindowThatIsNotThereFails) {
    const ScriptRunner& runner = run("move 80 70\ndesktop-minimize 4\nclick 80 70\n");
    ASSERT_TRUE(runner.failure());
    EXPECT_EQ(runner.failure()->line, 2);
    EXPECT_EQ(runner.failure()->reason,
              "no window 4 (the run has gone another way than the recorded one)");
    EXPECT_EQ(mouse_log(), "");
}

} // namespace
} // namespace headless
