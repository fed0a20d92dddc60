// The X11 host against a real X server (xvfb_run.sh gives it a private one, with no
// window manager): emulated windows must stand on the real screen where the emulation
// says, with the pixels it painted, in its z-order; the real pointer must come back as
// emulated input; and what another client does to the real windows (as a window manager
// would) must come back to the emulation.
#include <cstddef> // before the emulation's headers, which use size_t

#include "host/x11/cursor_library.h"
#include "host/x11/desktop_monitors.h"
#include "host/x11/key_map.h"
#include "host/x11/placement_tracker.h"
#include "host/x11/startup_notification.h"
#include "host/x11/upload_box.h"
#include "host/x11/window_icon.h"
#include "host/x11/window_image.h"
#include "host/x11/x11_host.h"
#include "support/box_text.h"
#include "support/library_loader_cases.h"
#include "x11_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <thread>
#include <vector>

namespace {

// ---- what needs no display ---------------------------------------------------------------

TEST(UploadBoxes, AreWhatWasDrawnAndWhatTheServerLostClippedToBothSurfaces) {
    struct Case {
        const char* what;
        std::vector<emu::Box> dirty, lost;
        int win_w, win_h;
        const char* boxes;
    };
    const emu::Box all{0, 0, 0x7FFF, 0x7FFF};
    const Case cases[] = {
        {"nothing drawn or lost", {}, {}, 70, 50, ""},
        {"drawn box", {{2, 1, 5, 4}}, {}, 70, 50, "(2,1,5,4) "},
        {"lost box", {}, {{1, 2, 3, 5}}, 70, 50, "(1,2,3,5) "},
        {"drawn and lost apart",
         {{20, 1, 50, 2}},
         {{0, 30, 1, 40}},
         70,
         50,
         "(20,1,50,2) (0,30,1,40) "},
        {"a corner resize's strips",
         {{66, 0, 70, 50}, {0, 46, 70, 50}},
         {},
         70,
         50,
         "(66,0,70,50) (0,46,70,50) "},
        {"everything lost", {{2, 1, 5, 4}}, {all}, 70, 50, "(0,0,70,50) "},
        {"window still smaller", {}, {all}, 40, 30, "(0,0,40,30) "},
        {"box beyond the surface", {{50, 30, 200, 200}}, {}, 90, 90, "(50,30,70,50) "},
        {"box beyond the window", {{50, 30, 70, 50}}, {}, 40, 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::Surface surface(70, 50);
        for (const emu::Box& b : c.dirty)
            surface.mark_dirty(b.left, b.top, b.right, b.bottom);
        emu::DirtyBoxes lost;
        for (const emu::Box& b : c.lost)
            lost.add(b);
        EXPECT_EQ(box_text::text(emu::x11::upload_boxes(surface, lost, c.win_w, c.win_h)), c.boxes);
    }
}

TEST(KeyMap, KeysymsBecomeVirtualKeys) {
    struct Case {
        uint32_t keysym;
        unsigned vk;
    };
    const Case cases[] = {
        {'a', 'A'},     {'z', 'Z'},     {'Q', 'Q'},     {'0', '0'},     {'9', '9'},
        {0xFF1B, 0x1B}, {0xFF0D, 0x0D}, {0xFF09, 0x09}, {0xFE20, 0x09}, {0xFF51, 0x25},
        {0xFF52, 0x26}, {0xFF53, 0x27}, {0xFF54, 0x28}, {0xFFBE, 0x70}, {0xFFC9, 0x7B},
        {0xFFE1, 0xA0}, {0xFFE2, 0xA1}, {0xFFE3, 0xA2}, {0xFFE4, 0xA3}, {0xFFE9, 0xA4},
        {0xFFEA, 0xA5}, {0xFFCA, 0},    {0xFFBD, 0},    {'{', 0},       {0x1008FF11, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(emu::x11::virtual_key_for(c.keysym), c.vk) << std::hex << "keysym 0x" << c.keysym;
}

bool same(const std::optional<RECT>& got, const RECT& want) {
    return got && EqualRect(&*got, &want);
}

constexpr RECT kCreated{20, 100, 620, 400};
constexpr DWORD kT0 = 5000, kLate = kT0 + emu::x11::PlacementTracker::kAnswerMs;

// A drag asks faster than the desktop answers: answers to older requests are no news,
// or the window would jump back and forth.
TEST(PlacementTracker, AnswersToRequestsAreNoNews) {
    emu::x11::PlacementTracker t(kCreated);
    EXPECT_FALSE(t.request(kCreated, kT0)) << "where it stands: nothing to ask";
    const RECT a{30, 110, 630, 410}, b{40, 120, 640, 420}, c{50, 130, 650, 430};
    EXPECT_TRUE(t.request(a, kT0));
    EXPECT_TRUE(t.request(b, kT0));
    EXPECT_TRUE(t.request(c, kT0));
    EXPECT_FALSE(t.reported(a));
    EXPECT_FALSE(t.reported(c)) << "an answer acknowledges the requests before it too";
    EXPECT_FALSE(t.awaiting());
    EXPECT_FALSE(t.expire(kLate));
    const RECT by_window_manager{200, 50, 800, 350};
    EXPECT_TRUE(same(t.reported(by_window_manager), by_window_manager));
}

TEST(PlacementTracker, AnswerThatDiffersIsTheTruthOnceRequestsHaveHadTheirTime) {
    struct Case {
        const char* what;
        std::optional<RECT> answer; // none: the desktop says nothing
        RECT truth;
    };
    const Case cases[] = {
        {"moved elsewhere", RECT{22, 118, 622, 418}, RECT{22, 118, 622, 418}},
        {"refused, said so", kCreated, kCreated},
        {"refused silently", std::nullopt, kCreated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::x11::PlacementTracker t(kCreated);
        ASSERT_TRUE(t.request(RECT{300, 300, 900, 600}, kT0));
        if (c.answer) {
            EXPECT_FALSE(t.reported(*c.answer)) << "a late answer may still come";
        }
        EXPECT_FALSE(t.expire(kLate - 1));
        EXPECT_TRUE(same(t.expire(kLate), c.truth));
        EXPECT_FALSE(t.awaiting());
        EXPECT_FALSE(t.expire(kLate + 1000)) << "said once";
    }
}

// i3 puts a new floating window where its decorations would have put it, and honours a
// move asked afterwards: the first placement after the map is asked back once, unless it
// is an answer, comes late, or the program has asked for another place since.
TEST(PlacementTracker, FirstPlacementElsewhereAfterTheMapIsAskedBackOnce) {
    const RECT elsewhere{22, 118, 622, 418}, earlier{10, 10, 610, 310}, later{300, 300, 900, 600};
    struct Case {
        const char* what;
        std::optional<RECT> asked_before_map, asked_after_map;
        DWORD report_at;
        RECT report;
        bool asks_again;
    };
    const Case cases[] = {
        {"placed elsewhere", std::nullopt, std::nullopt, kT0 + 10, elsewhere, true},
        {"placed where asked", std::nullopt, std::nullopt, kT0 + 10, kCreated, false},
        {"placed too late", std::nullopt, std::nullopt,
         kT0 + emu::x11::PlacementTracker::kMapAnswerMs, elsewhere, false},
        {"program moved since", std::nullopt, later, kT0 + 10, elsewhere, false},
        {"answer to a request", earlier, std::nullopt, kT0 + 10, earlier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::x11::PlacementTracker t(kCreated);
        RECT at_map = kCreated;
        if (c.asked_before_map) {
            ASSERT_TRUE(t.request(*c.asked_before_map, kT0));
            at_map = *c.asked_before_map;
        }
        t.mapped(at_map, kT0);
        if (c.asked_after_map) {
            ASSERT_TRUE(t.request(*c.asked_after_map, kT0));
        }
        const std::optional<RECT> again = t.ask_again(c.report, c.report_at);
        EXPECT_EQ(again.has_value(), c.asks_again);
        if (again) {
            EXPECT_TRUE(same(again, at_map));
        }
    }

    // After asking back: the answer is no news; a refusal leaves the window manager's
    // place the truth; and it is asked once only.
    for (const bool honoured : {true, false}) {
        SCOPED_TRACE(honoured ? "honoured" : "refused");
        emu::x11::PlacementTracker t(kCreated);
        t.mapped(kCreated, kT0);
        ASSERT_TRUE(same(t.ask_again(elsewhere, kT0 + 10), kCreated));
        EXPECT_FALSE(t.reported(elsewhere)) << "the place asked back is awaited";
        EXPECT_FALSE(t.ask_again(elsewhere, kT0 + 20)) << "asked once only";
        if (honoured) {
            EXPECT_FALSE(t.reported(kCreated));
            EXPECT_FALSE(t.awaiting());
        } else {
            EXPECT_TRUE(
                same(t.expire(kT0 + 10 + emu::x11::PlacementTracker::kAnswerMs), elsewhere));
        }
    }
}

// Weston keeps a window where it stands and gives it the size asked: a maximise would reach
// past the screen's edges. What can be had of such a request is asked for once its time is
// up, and only then (a window manager that honours it may answer the size before the place).
TEST(PlacementTracker, SizeGivenWherePlaceWasRefusedAsksForTheFarEdges) {
    const RECT maximised{0, 0, 1024, 768};
    struct Case {
        const char* what;
        RECT asked;
        std::optional<RECT> answer; // none: the desktop says nothing
        std::optional<RECT> edges;  // what is then asked for, if anything
    };
    const Case cases[] = {
        {"maximise, place refused", maximised, RECT{20, 100, 1044, 868}, RECT{20, 100, 1024, 768}},
        {"maximise, answered in full", maximised, maximised, std::nullopt},
        {"maximise, refused outright", maximised, kCreated, std::nullopt},
        {"move, refused silently", RECT{300, 300, 900, 600}, std::nullopt, std::nullopt},
        {"far edges above and left of where it stands", RECT{0, 0, 10, 10}, RECT{20, 100, 30, 110},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::x11::PlacementTracker t(kCreated);
        ASSERT_TRUE(t.request(c.asked, kT0));
        if (c.answer) {
            EXPECT_FALSE(t.reported(*c.answer));
        }
        EXPECT_FALSE(t.ask_for_edges(kLate - 1)) << "asked before the request's time is up";
        const std::optional<RECT> edges = t.ask_for_edges(kLate);
        ASSERT_EQ(edges.has_value(), c.edges.has_value());
        if (!edges) continue;
        EXPECT_TRUE(same(edges, *c.edges));
        EXPECT_FALSE(t.expire(kLate)) << "the far edges are awaited as a request";
        EXPECT_FALSE(t.reported(*c.edges)) << "their answer is no news";
        EXPECT_FALSE(t.awaiting());
    }
}

TEST(CursorLibrary, AMissingOrWrongLibraryIsRefusedWithItsName) {
    emu::x11::CursorApi api{};
    ExpectLoaderCases(
        "libxcb-cursor.so.0", "xcb_cursor_context_new",
        [&api](const char* soname, std::string& error) {
            return emu::x11::load_cursor_library(soname, api, error);
        },
        [] {});
}

// ---- cursors and images on a real X server ------------------------------------------------

const emu::x11::CursorApi* NoCursorLibrary() {
    return nullptr;
}

TEST(SystemCursors, WithoutTheCursorLibraryTheDesktopsDefaultShapeStays) {
    if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    ASSERT_TRUE(x) << error;
    auto* screen = const_cast<xcb_screen_t*>(&x->screen());
    emu::x11::SystemCursors themed(x->conn(), screen);
    emu::x11::SystemCursors plain(x->conn(), screen, &NoCursorLibrary);
    for (int id : {32512, 32645, 32649}) {
        SCOPED_TRACE(id);
        EXPECT_NE(xcb_cursor_t(XCB_CURSOR_NONE), themed.cursor_for(id));
        EXPECT_EQ(xcb_cursor_t(XCB_CURSOR_NONE), plain.cursor_for(id));
    }
    // The invisible pointer needs no theme.
    EXPECT_NE(xcb_cursor_t(XCB_CURSOR_NONE), plain.cursor_for(0));
    x11_screen::close();
}

TEST(WindowImage, ReachesTheWindowThroughSharedMemoryAndPlainRequests) {
    if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    ASSERT_TRUE(x) << error;
    EXPECT_TRUE(x->shared_memory()) << "Xvfb on this machine takes shared memory";
    xcb_connection_t* c = x->conn();
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t override_redirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x->root(), 10, 20, 64, 48, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x->screen().root_visual,
                      XCB_CW_OVERRIDE_REDIRECT, &override_redirect);
    xcb_map_window(c, window);
    // Every pixel differs, so a wrong row, column or channel order shows.
    emu::Surface surface(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            surface.row(y)[x] = uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | 0x90;
    for (bool shm : {true, false}) {
        SCOPED_TRACE(shm ? "shared memory" : "plain requests");
        emu::Surface blank(64, 48, 0x123456);
        emu::x11::WindowImage image(c, window, shm && x->shared_memory());
        image.put(blank, emu::Box{0, 0, 64, 48});
        image.put(surface, emu::Box{5, 6, 40, 30});
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        for (POINT p : {POINT{5, 6}, POINT{39, 29}, POINT{20, 7}})
            EXPECT_EQ(x11_screen::pixel(10 + p.x, 20 + p.y), surface.at(p.x, p.y))
                << "(" << p.x << "," << p.y << ")";
        for (POINT p : {POINT{4, 6}, POINT{40, 29}, POINT{5, 30}})
            EXPECT_EQ(x11_screen::pixel(10 + p.x, 20 + p.y), 0x123456u)
                << "outside the box (" << p.x << "," << p.y << ")";
    }
    xcb_destroy_window(c, window);
    xcb_flush(c);
    x11_screen::close();
}

// Puts go out before the server has carried out the ones before them (nothing waits):
// none may change the pixels of another still to be done, whatever the surfaces' widths.
// A put that finds the ring full sends nothing and says so; once the server's completions
// are handed over, it goes.
TEST(WindowImage, PutsInARowEachShowTheirOwnPixels) {
    if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    ASSERT_TRUE(x) << error;
    ASSERT_TRUE(x->shared_memory()) << "Xvfb on this machine takes shared memory";
    xcb_connection_t* c = x->conn();
    constexpr int kW = 700, kH = 500; // 1.4 MB a whole put: a few fill the ring
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t override_redirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x->root(), 0, 0, kW, kH, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x->screen().root_visual,
                      XCB_CW_OVERRIDE_REDIRECT, &override_redirect);
    xcb_map_window(c, window);
    auto pattern = [](int round, int px, int py) {
        return uint32_t(round * 16) << 16 | uint32_t(px % 256) << 8 | uint32_t(py % 256);
    };
    emu::x11::WindowImage image(c, window, true);
    auto hand_over_completions = [&] {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == x->shm_completion_event())
                image.completed(*reinterpret_cast<xcb_shm_completion_event_t*>(e));
            std::free(e);
        }
    };
    constexpr int kRounds = 8;
    int refused = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // Whole pictures, then a narrower surface's left half over them: its rows lie
        // closer together than the whole picture's.
        emu::Surface whole(kW, kH), narrow(kW - 100, kH);
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                whole.row(py)[px] = pattern(round, px, py);
                if (px < kW - 100) narrow.row(py)[px] = pattern(round + 1, px, py);
            }
        for (auto [surface, box] : {std::pair{&whole, emu::Box{0, 0, kW, kH}},
                                    std::pair{&narrow, emu::Box{0, 0, kW / 2, kH}}}) {
            if (image.put(*surface, box)) continue;
            ++refused;
            hand_over_completions();
            ASSERT_EQ(image.puts_in_flight(), 0u) << "completions not matched to their puts";
            ASSERT_TRUE(image.put(*surface, box)) << "refused with the ring free";
        }
    }
    EXPECT_GT(refused, 0) << "the ring never filled";
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (POINT p : {POINT{0, 0}, POINT{349, 499}, POINT{350, 0}, POINT{699, 499}, POINT{650, 250},
                    POINT{399, 123}}) {
        const uint32_t want = pattern(p.x < kW / 2 ? kRounds + 1 : kRounds, p.x, p.y);
        EXPECT_EQ(x11_screen::pixel(p.x, p.y), want) << "(" << p.x << "," << p.y << ")";
    }
    xcb_destroy_window(c, window);
    xcb_flush(c);
    x11_screen::close();
}

// ---- the host on a real X server ---------------------------------------------------------

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0;

std::vector<UINT> g_mouse;                   // mouse button messages the test window received
std::vector<std::pair<UINT, WPARAM>> g_keys; // key messages and their virtual keys
std::string g_typed;                         // the bytes of WM_CHAR
POINT g_last_press{};
int g_moves = 0; // WM_MOVE messages

LRESULT CALLBACK paint_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOVE:
        ++g_moves;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        g_keys.emplace_back(msg, wp);
        return 0;
    case WM_CHAR:
        g_typed += char(wp);
        return 0;
    case WM_LBUTTONDOWN:
        g_last_press = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        [[fallthrough]];
    case WM_LBUTTONUP:
        g_mouse.push_back(msg);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

bool have_xdotool() {
    return std::system("command -v xdotool >/dev/null") == 0;
}

class X11HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
        std::string error, note;
        host_ = emu::x11::X11Host::open(error, note);
        ASSERT_TRUE(host_) << error;
        emu::set_host(host_.get());
        WNDCLASSA wc{};
        wc.lpfnWndProc = paint_proc;
        wc.lpszClassName = "X11HostTest";
        RegisterClassA(&wc);
        g_mouse.clear();
        g_keys.clear();
        g_moves = 0;
    }
    void TearDown() override {
        if (!host_) return;
        emu::reset_window_system();
        emu::set_host(nullptr);
        host_.reset();
        x11_screen::close();
    }

    HWND window(int x, int y, int w, int h, uint32_t rgb) {
        HWND hwnd = CreateWindowExA(0, "X11HostTest", "", WS_POPUP | WS_VISIBLE, x, y, w, h,
                                    nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(emu::colorref_from_pixel(rgb)));
        InvalidateRect(hwnd, nullptr, TRUE);
        settle();
        return hwnd;
    }
    // Runs the queue dry and shows the result, as the message loop does before it waits,
    // then lets the server carry it out.
    void settle() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        host_->present();
        host_->round_trip();
    }
    // Moves the pointer a little later, so that the host, waiting for input meanwhile,
    // takes in what the server has sent; then settles.
    void wake_host(int x, int y) {
        std::thread later([x, y] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            x11_screen::move_pointer(x, y);
        });
        ASSERT_TRUE(host_->wait_for_input());
        later.join();
        settle();
    }
    // Waits for the host's next news, then settles.
    void next_input() {
        ASSERT_TRUE(host_->wait_for_input());
        settle();
    }
    uint32_t at(int x, int y) { return x11_screen::pixel(x, y); }
    // The xdotool command's click reaches the window as a press and a release at (x, y) of
    // its client area.
    void expect_click_lands(const char* command, LONG x, LONG y) {
        g_mouse.clear();
        ASSERT_EQ(std::system(command), 0);
        for (int i = 0; i < 6 && g_mouse.size() < 2; ++i)
            next_input();
        ASSERT_EQ(g_mouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
        EXPECT_EQ(g_last_press.x, x);
        EXPECT_EQ(g_last_press.y, y);
    }
    RECT rect_of(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }

    std::unique_ptr<emu::x11::X11Host> host_;
};

::testing::AssertionResult RectIs(const RECT& r, LONG l, LONG t, LONG rt, LONG b) {
    if (r.left == l && r.top == t && r.right == rt && r.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rect (" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

TEST_F(X11HostTest, WindowStandsAtItsPlaceWithItsPixels) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    const emu::Surface* surface = emu::window_surface(hwnd);
    EXPECT_TRUE(surface->dirty.empty()) << "presented, yet still dirty";
    EXPECT_EQ(at(40, 50), kRed);
    EXPECT_EQ(at(159, 129), kRed);
    EXPECT_EQ(at(39, 50), kBlack);
    EXPECT_EQ(at(40, 49), kBlack);
    EXPECT_EQ(at(160, 129), kBlack);
    EXPECT_EQ(at(159, 130), kBlack);
}

TEST_F(X11HostTest, RealWindowFollowsMoveResizeHideAndShow) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    MoveWindow(hwnd, 200, 60, 80, 40, TRUE);
    settle();
    EXPECT_EQ(at(40, 50), kBlack) << "old place";
    EXPECT_EQ(at(200, 60), kRed);
    EXPECT_EQ(at(279, 99), kRed);
    EXPECT_EQ(at(280, 99), kBlack);
    EXPECT_EQ(at(279, 100), kBlack);

    MoveWindow(hwnd, 200, 60, 300, 200, TRUE); // larger: all of it sent again
    settle();
    EXPECT_EQ(at(499, 259), kRed);

    ShowWindow(hwnd, SW_HIDE);
    settle();
    EXPECT_EQ(at(300, 100), kBlack);
    ShowWindow(hwnd, SW_SHOW);
    settle();
    EXPECT_EQ(at(300, 100), kRed);
}

TEST_F(X11HostTest, RealWindowsStackInTheEmulatedOrder) {
    HWND red = window(40, 50, 100, 100, kRed);
    window(90, 100, 100, 100, kBlue);
    EXPECT_EQ(at(120, 120), kBlue) << "the later window is on top";
    SetWindowPos(red, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    settle();
    EXPECT_EQ(at(120, 120), kRed) << "raised";
    EXPECT_EQ(at(180, 180), kBlue);
}

// The server keeps the window's picture as its background: what another window covered
// is painted again by the server itself, before the host hears of the exposure.
TEST_F(X11HostTest, ExposedPartComesBackAtOnce) {
    window(40, 50, 120, 80, kRed);
    x11_screen::cover(60, 60, 50, 40);
    ASSERT_EQ(at(70, 70), 0xFFFFFFu);
    x11_screen::uncover();
    EXPECT_EQ(at(70, 70), kRed);
    EXPECT_EQ(at(109, 99), kRed);
}

// The exposure a window's map brings is reported after the map and before the picture
// that went out with it: the picture stands and is not sent again, while a later exposure
// still is. The surface is changed behind the host's back to tell a second sending.
TEST_F(X11HostTest, TheMapsOwnExposureDoesNotSendThePictureAgain) {
    x11_screen::move_pointer(300, 300); // out: each wake below brings it in elsewhere
    HWND hwnd = window(40, 50, 120, 80, kRed);
    auto& surface = const_cast<emu::Surface&>(*emu::window_surface(hwnd)); // no dirty mark
    for (int y = 0; y < surface.height; ++y)
        std::fill(surface.row(y), surface.row(y) + surface.width, kBlue);
    auto wake_later = [](int x, int y) {
        return std::thread([x, y] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            x11_screen::move_pointer(x, y); // inside the window: input that wakes the host
        });
    };
    std::thread later = wake_later(150, 120);
    ASSERT_TRUE(host_->wait_for_input());
    later.join();
    host_->round_trip();
    EXPECT_EQ(at(70, 70), kRed) << "the whole picture went out again after the map";

    x11_screen::cover(60, 60, 50, 40);
    x11_screen::uncover();
    later = wake_later(140, 110);
    ASSERT_TRUE(host_->wait_for_input());
    later.join();
    host_->round_trip();
    // The server paints what comes into view from the picture it keeps: nothing is sent
    // again, so the unmarked change does not show, and the cover's pixels do not stay.
    EXPECT_EQ(at(70, 70), kRed) << "a later exposure is painted from the kept picture";
}

TEST_F(X11HostTest, TitleReachesTheDesktopAtOnce) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    SetWindowTextA(hwnd, "Caption is on top");
    host_->present(); // the message loop's next step; no move or resize comes
    EXPECT_EQ(x11_screen::window_title(host_->real_window_of(hwnd)), "Caption is on top");
}

TEST_F(X11HostTest, PointerWarpsAndComesBackAsInput) {
    window(40, 50, 120, 80, kRed);
    SetCursorPos(300, 200);
    int x = 0, y = 0;
    x11_screen::pointer(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);

    x11_screen::move_pointer(60, 70);
    ASSERT_TRUE(host_->wait_for_input());
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 60);
    EXPECT_EQ(pt.y, 70);

    if (!have_xdotool()) GTEST_SKIP() << "no xdotool";
    expect_click_lands("xdotool click 1", 20, 20);
}

TEST_F(X11HostTest, KeysOfTheFocusedWindowComeBackAsVirtualKeys) {
    if (!have_xdotool()) GTEST_SKIP() << "no xdotool";
    window(40, 50, 120, 80, kRed); // the active window: the host gives it the focus
    // xdotool releases a chord's keys in the order it pressed them.
    ASSERT_EQ(std::system("xdotool key Escape a alt+F4"), 0);
    for (int i = 0; i < 12 && g_keys.size() < 8; ++i)
        next_input();
    using K = std::pair<UINT, WPARAM>;
    EXPECT_EQ(g_keys, (std::vector<K>{{WM_KEYDOWN, 0x1B},
                                      {WM_KEYUP, 0x1B},
                                      {WM_KEYDOWN, 'A'},
                                      {WM_KEYUP, 'A'},
                                      {WM_SYSKEYDOWN, 0x12},
                                      {WM_SYSKEYDOWN, 0x73},
                                      {WM_KEYUP, 0x12},
                                      {WM_KEYUP, 0x73}}));
}

// The layout the server has, read again when it changes, types the text: a French é,
// and ê through the dead circumflex and the compose table.
TEST_F(X11HostTest, TypedTextComesFromTheServersLayout) {
    if (!have_xdotool() || std::system("command -v setxkbmap >/dev/null") != 0)
        GTEST_SKIP() << "no xdotool or setxkbmap";
    window(40, 50, 120, 80, kRed);
    const auto type = [&](const char* command, size_t bytes) {
        g_typed.clear();
        ASSERT_EQ(std::system(command), 0);
        for (int i = 0; i < 20 && g_typed.size() < bytes; ++i) {
            ASSERT_TRUE(host_->wait_for_input());
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    };
    type("xdotool key shift+a", 1); // the US layout loaded at the first key
    EXPECT_EQ(g_typed, "A");
    ASSERT_EQ(std::system("setxkbmap -layout fr"), 0);
    type("xdotool key eacute", 2);
    EXPECT_EQ(g_typed, "\xC3\xA9") << "UTF-8, one WM_CHAR per byte";
    type("xdotool key dead_circumflex e", 2);
    EXPECT_EQ(g_typed, "\xC3\xAA");
    std::system("setxkbmap -layout us");
}

// Escape, Return, Tab and BackSpace type before the layout is loaded what they type after
// it (they go without it until a key needs it).
TEST_F(X11HostTest, KeysThatTypeTheSameInEveryLayoutTypeTheSameBeforeItLoads) {
    if (!have_xdotool()) GTEST_SKIP() << "no xdotool";
    window(40, 50, 120, 80, kRed);
    const auto typed = [&](const char* command, size_t bytes) {
        g_typed.clear();
        EXPECT_EQ(std::system(command), 0);
        for (int i = 0; i < 20 && g_typed.size() < bytes; ++i) {
            if (!host_->wait_for_input()) break;
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        return g_typed;
    };
    const char* keys = "xdotool key Escape Return Tab BackSpace";
    EXPECT_EQ(typed(keys, 4), "\x1b\r\t\b");
    EXPECT_EQ(typed("xdotool key shift+a", 1), "A"); // loads the layout
    EXPECT_EQ(typed(keys, 4), "\x1b\r\t\b");
}

bool have_xclip() {
    return std::system("command -v xclip >/dev/null") == 0;
}

std::string run_output(const char* command) {
    std::string out;
    if (FILE* p = popen(command, "r")) {
        char buf[256];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Text copied by the program pastes in another client, with the desktop's line ends, and
// the other way round.
TEST_F(X11HostTest, ClipboardTextGoesToAndComesFromAnotherClient) {
    if (!have_xclip()) GTEST_SKIP() << "no xclip";
    window(40, 50, 120, 80, kRed);
    const std::string copied = "h\xC3\xA9llo\r\nworld";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, copied.size() + 1);
    std::memcpy(GlobalLock(data), copied.c_str(), copied.size() + 1);
    GlobalUnlock(data);
    SetClipboardData(CF_TEXT, data);
    CloseClipboard();

    std::atomic<bool> done{false};
    std::string pasted, targets;
    std::thread other([&] {
        targets = run_output("xclip -selection clipboard -o -t TARGETS");
        pasted = run_output("xclip -selection clipboard -o");
        done = true;
    });
    for (int i = 0; i < 40 && !done; ++i)
        wake_host(60, 70 + i % 2); // the host answers the requests while it waits
    other.join();
    EXPECT_EQ(pasted, "h\xC3\xA9llo\nworld");
    EXPECT_NE(targets.find("UTF8_STRING"), std::string::npos) << targets;
    EXPECT_NE(targets.find("STRING"), std::string::npos) << targets;

    ASSERT_EQ(std::system("printf 'from\\nxclip \\342\\202\\254' | xclip -selection clipboard -i"),
              0);
    // xclip's parent returns before its child has taken the selection over.
    const unsigned long ours = x11_screen::clipboard_owner();
    for (int i = 0; i < 100 && x11_screen::clipboard_owner() == ours; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    HANDLE got = GetClipboardData(CF_TEXT);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "from\r\nxclip \xE2\x82\xAC");
    GlobalUnlock(got);
    CloseClipboard();
}

// As on Windows, GetCursorPos tells where the pointer is now, not where the last mouse
// message said it was.
TEST_F(X11HostTest, CursorPosIsTheRealPointerBeforeItsMotionArrives) {
    window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(250, 260);
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 250);
    EXPECT_EQ(pt.y, 260);
}

TEST_F(X11HostTest, CapturedPointerIsFollowedOutsideTheWindows) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(60, 70);
    next_input();
    SetCapture(hwnd);
    settle();
    x11_screen::move_pointer(600, 500);
    ASSERT_TRUE(host_->wait_for_input());
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 600);
    EXPECT_EQ(pt.y, 500);
    ReleaseCapture();
}

// While the pointer is ours (captured here), GetCursorPos answers from the events that
// have come, without asking the server; a place an event gave before the program's own
// warp is old news, however late it is read.
TEST_F(X11HostTest, CapturedCursorPosIsTheWarpNotTheMotionsBeforeIt) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(60, 70);
    next_input();
    SetCapture(hwnd);
    settle();
    x11_screen::move_pointer(100, 90); // its motion is on its way to the host
    SetCursorPos(300, 200);
    for (int read = 0; read < 2; ++read) {
        POINT pt{};
        GetCursorPos(&pt);
        EXPECT_EQ(pt.x, 300) << (read ? "after the events" : "at once");
        EXPECT_EQ(pt.y, 200) << (read ? "after the events" : "at once");
        settle();
    }
    x11_screen::move_pointer(500, 400); // and away, out of the next test's windows
    ASSERT_TRUE(host_->wait_for_input());
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 500);
    EXPECT_EQ(pt.y, 400);
    ReleaseCapture();
}

TEST_F(X11HostTest, WorkAreaIsTheDesktopsOrTheWholeScreen) {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_TRUE(RectIs(area, 0, 0, 1024, 768)) << "no window manager: the whole screen";
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);

    window(40, 50, 120, 80, kRed);
    x11_screen::set_work_area(0, 24, 1024, 714);
    // The change is news only when the host reads its events: have it do so.
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x11_screen::move_pointer(70, 80);
    });
    ASSERT_TRUE(host_->wait_for_input());
    later.join();
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_TRUE(RectIs(area, 0, 24, 1024, 738));
}

// A launcher that set DESKTOP_STARTUP_ID shows "starting" until the program says it is up:
// the first window shown sends the "remove" message, split into 20-byte messages, once;
// the id is not handed on to programs this one starts.
TEST_F(X11HostTest, TheFirstWindowShownEndsTheLaunchFeedback) {
    setenv("DESKTOP_STARTUP_ID", "launcher-7_TIME4242", 1);
    x11_screen::listen_for_startup_info();
    window(40, 50, 120, 80, kRed);
    wake_host(70, 80);
    window(200, 50, 120, 80, kRed);
    wake_host(250, 80);
    EXPECT_EQ(x11_screen::startup_info(), "remove: ID=\"launcher-7_TIME4242\"\n");
    EXPECT_EQ(getenv("DESKTOP_STARTUP_ID"), nullptr);
    x11_screen::move_pointer(1000, 700); // off the windows of the tests that follow
}

// The icon: three sizes one after the other, each a small skinned dialog in the kit's
// colours, fully opaque: raised border, dark caption bar, red close box, khaki face.
TEST(WindowIcon, ThreeSizesOfASkinnedDialog) {
    const std::vector<uint32_t> icon = emu::x11::window_icon();
    size_t at = 0;
    for (uint32_t size : {16u, 32u, 48u}) {
        SCOPED_TRACE(size);
        ASSERT_LE(at + 2 + size * size, icon.size());
        EXPECT_EQ(icon[at], size);
        EXPECT_EQ(icon[at + 1], size);
        const uint32_t* p = &icon[at + 2];
        auto px = [&](uint32_t x, uint32_t y) { return p[y * size + x]; };
        EXPECT_TRUE(std::all_of(p, p + size * size, [](uint32_t v) { return v >> 24 == 0xFF; }));
        EXPECT_EQ(px(0, 0), 0xFFB0A88Fu);                   // light border
        EXPECT_EQ(px(size - 1, size - 1), 0xFF60502Fu);     // shadow border
        EXPECT_EQ(px(size / 2, size / 8 + 1), 0xFF402F0Fu); // caption bar
        EXPECT_EQ(px(size - 4, 2), 0xFFD07F7Fu);            // close box
        EXPECT_EQ(px(size / 2, size * 3 / 4), 0xFF8F7F60u); // face
        at += 2 + size * size;
    }
    EXPECT_EQ(at, icon.size());
}

TEST(StartupNotification, TheRemoveMessageQuotesTheId) {
    EXPECT_EQ("remove: ID=\"skindemo-1-host_TIME123\"",
              emu::x11::startup_remove_message("skindemo-1-host_TIME123"));
    EXPECT_EQ("remove: ID=\"a \\\"b\\\\c\"", emu::x11::startup_remove_message("a \"b\\c"));
}

// Two monitors side by side, 1024 x 768 each, on a 2048 x 768 screen: what each dock's
// strut takes from each monitor's work area.
TEST(DesktopMonitorStruts, EachStrutCutsOnlyTheMonitorItLiesOn) {
    using emu::x11::DesktopMonitors;
    using Edge = DesktopMonitors::Edge;
    const RECT left{0, 0, 1024, 768}, right{1024, 0, 2048, 768};
    struct Case {
        const char* name;
        DesktopMonitors::Strut strut;
        RECT left_work, right_work;
    };
    const Case cases[] = {
        {"panel along the bottom of the left one",
         {{0, 738, 1024, 768}, Edge::bottom},
         {0, 0, 1024, 738},
         right},
        {"panel along the top of the right one",
         {{1024, 0, 2048, 24}, Edge::top},
         left,
         {1024, 24, 2048, 768}},
        {"dock at the screen's left edge",
         {{0, 0, 48, 768}, Edge::left},
         {48, 0, 1024, 768},
         right},
        {"dock at the screen's right edge",
         {{2000, 100, 2048, 600}, Edge::right},
         left,
         {1024, 0, 2000, 768}},
        // Reserving from the screen's left edge up to x 1074 covers the whole left monitor:
        // it is the right one's dock.
        {"dock at the right one's left edge",
         {{0, 0, 1074, 768}, Edge::left},
         left,
         {1074, 0, 2048, 768}},
        {"panel across both bottoms",
         {{0, 740, 2048, 768}, Edge::bottom},
         {0, 0, 1024, 740},
         {1024, 0, 2048, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT work = left;
        DesktopMonitors::cut(&work, left, c.strut);
        EXPECT_TRUE(EqualRect(&work, &c.left_work));
        work = right;
        DesktopMonitors::cut(&work, right, c.strut);
        EXPECT_TRUE(EqualRect(&work, &c.right_work));
    }
}

// A window manager moves and sizes a window (Alt+drag, maximise, tiling): the emulated
// window takes the real rectangle, so hit tests match what the user sees.
TEST_F(X11HostTest, WindowPlacedByAnotherClientIsPlacedInTheEmulation) {
    HWND hwnd = window(20, 100, 600, 300, kRed);
    g_moves = 0;
    x11_screen::place_window(host_->real_window_of(hwnd), 100, 150, 700, 350);
    next_input();
    EXPECT_TRUE(RectIs(rect_of(hwnd), 100, 150, 800, 500));
    EXPECT_EQ(g_moves, 1);
    EXPECT_EQ(at(799, 499), kRed) << "the new part painted";

    if (!have_xdotool()) GTEST_SKIP() << "no xdotool";
    expect_click_lands("xdotool mousemove 110 170 click 1", 10, 20);
}

// The server's answers to the program's own moves are no news: the window does not jump
// back to an older place while it is dragged.
TEST_F(X11HostTest, AnswersToTheProgramsOwnMovesAreNoNews) {
    HWND hwnd = window(20, 100, 200, 100, kRed);
    g_moves = 0;
    for (int step = 1; step <= 20; ++step) {
        MoveWindow(hwnd, 20 + step * 7, 100 + step * 3, 200, 100, TRUE);
        host_->present();
    }
    host_->round_trip();
    ASSERT_EQ(g_moves, 20);
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        x11_screen::move_pointer(300, 200); // inside the window: input that wakes the host
    });
    ASSERT_TRUE(host_->wait_for_input());
    later.join();
    settle();
    EXPECT_EQ(g_moves, 20);
    EXPECT_TRUE(RectIs(rect_of(hwnd), 160, 160, 360, 260));
}

// A desktop that refuses a move (weston refuses programmatic ones) and says nothing: once
// the request has had its time, the emulated window stands where the real one does.
TEST_F(X11HostTest, MoveTheDesktopRefusesIsUndone) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    x11_screen::refuse_requests();
    MoveWindow(hwnd, 300, 200, 120, 80, TRUE);
    settle();
    ASSERT_TRUE(RectIs(rect_of(hwnd), 300, 200, 420, 280));
    g_moves = 0;
    next_input();
    EXPECT_TRUE(RectIs(rect_of(hwnd), 40, 50, 160, 130));
    EXPECT_EQ(g_moves, 1);
    EXPECT_EQ(at(100, 100), kRed);
}

// Weston moves a window's frame and tells the window nothing: where the frame goes, the
// emulated window goes, and a click lands on what is under the pointer.
TEST_F(X11HostTest, WindowFollowsItsFrameMovedWithoutAWord) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    const unsigned long frame =
        x11_screen::frame_window(host_->real_window_of(hwnd), 8, 18, 32, 32);
    // Framing a shown window hides and shows it.
    next_input();
    while (IsIconic(hwnd))
        next_input();
    ASSERT_TRUE(RectIs(rect_of(hwnd), 40, 50, 160, 130));
    x11_screen::move_frame(frame, 168, 118);
    // The pointer moving over the window wakes the host now and then, should the move be
    // missed.
    std::atomic<bool> done{false};
    std::thread wake([&done] {
        for (int i = 0; !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            x11_screen::move_pointer(210 + i % 2, 170);
        }
    });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!RectIs(rect_of(hwnd), 200, 150, 320, 230) && std::chrono::steady_clock::now() < give_up)
        next_input();
    done = true;
    wake.join();
    EXPECT_TRUE(RectIs(rect_of(hwnd), 200, 150, 320, 230));
    EXPECT_EQ(at(200, 150), kRed);

    if (!have_xdotool()) GTEST_SKIP() << "no xdotool";
    expect_click_lands("xdotool mousemove 210 170 click 1", 10, 20);
}

// Under a window manager, in its frame or not, the size changes when the manager applies
// it: the server then paints the whole window from the picture kept for that size, at once
// (its new part neither black nor the frame's white, its old part not cut from the old
// size). The next size is asked only once the manager has answered, so the kept picture is
// always the one for the size it applies.
class X11HostUnderWindowManager : public X11HostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(X11HostUnderWindowManager, SizeAppliedByTheWindowManagerShowsItsPictureAtOnce) {
    GetParam() ? x11_screen::frame_windows() : x11_screen::manage_windows_in_place();
    HWND hwnd = window(40, 50, 120, 80, kRed);
    ASSERT_EQ(x11_screen::configures_waiting(), 0); // managed and shown
    wake_host(100, 90);                             // the host hears of its manager
    ASSERT_EQ(at(100, 90), kRed);

    MoveWindow(hwnd, 40, 50, 200, 120, TRUE);
    settle();
    MoveWindow(hwnd, 40, 50, 260, 150, TRUE);
    settle();
    EXPECT_EQ(x11_screen::configures_waiting(), 1) << "asked again before the answer";
    ASSERT_TRUE(x11_screen::answer_configure());
    for (POINT p : {POINT{239, 169}, POINT{159, 129}, POINT{200, 60}, POINT{60, 160}})
        EXPECT_EQ(at(p.x, p.y), kRed) << "(" << p.x << "," << p.y << ") at once";

    wake_host(110, 95); // the answer, and the next size goes
    EXPECT_EQ(x11_screen::configures_waiting(), 1);
    ASSERT_TRUE(x11_screen::answer_configure());
    EXPECT_EQ(at(299, 199), kRed);
    EXPECT_EQ(at(250, 180), kRed);
    x11_screen::move_pointer(1000, 700); // off the windows of the tests that follow
}

INSTANTIATE_TEST_SUITE_P(FramedOrInPlace, X11HostUnderWindowManager, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Framed" : "InPlace";
                         });

// A new size goes to the window manager a screen's frame after the last, and a while after
// the manager applied the last: a compositing manager shows no more, and xfwm4's, asked
// again before it has caught up, shows the picture of one size in the area of another. A
// size held back goes once its time has come.
TEST_F(X11HostTest, NewSizesWaitAScreensFrameAndTheManagersCatchingUp) {
    x11_screen::frame_windows();
    HWND hwnd = window(40, 50, 120, 80, kRed);
    ASSERT_EQ(x11_screen::configures_waiting(), 0);
    wake_host(100, 90); // the host hears of its frame
    const DWORD t = 1000000;
    // Each step: the clock, then the sizes waiting at the manager.
    int wakes = 0;
    auto at_time = [&](DWORD ms, int waiting, const char* what) {
        host_->hold_clock(t + ms);
        wake_host(++wakes % 2 ? 100 : 110, 95); // a move each time
        EXPECT_EQ(x11_screen::configures_waiting(), waiting) << what << " at " << ms << " ms";
    };
    host_->hold_clock(t);
    MoveWindow(hwnd, 40, 50, 200, 120, TRUE);
    settle();
    ASSERT_EQ(x11_screen::configures_waiting(), 1);
    ASSERT_TRUE(x11_screen::answer_configure());
    at_time(2, 0, "the answer read");
    // Each new size: held back until `sent_at` (the rule says why), answered then.
    struct Step {
        int width, height;
        DWORD sent_at, answered_at;
        const char* rule;
    };
    const Step steps[] = {{260, 150, 16, 30, "a screen's frame after the last size"},
                          {240, 140, 40, 41, "10 ms after the manager applied the last"}};
    for (const Step& step : steps) {
        MoveWindow(hwnd, 40, 50, step.width, step.height, TRUE);
        settle();
        at_time(step.sent_at - 1, 0, step.rule);
        at_time(step.sent_at, 1, step.rule);
        ASSERT_TRUE(x11_screen::answer_configure());
        at_time(step.answered_at, 0, "the answer read");
    }
    EXPECT_TRUE(RectIs(rect_of(hwnd), 40, 50, 280, 190));
    EXPECT_EQ(at(279, 189), kRed);
    x11_screen::move_pointer(1000, 700); // off the windows of the tests that follow
}

// A window manager taking over the screen may lose a map asked of it meanwhile (openbox,
// right after it announces itself): the host asks again, and the window shows.
TEST_F(X11HostTest, MapLostToAWindowManagerTakingOverIsAskedAgain) {
    x11_screen::refuse_requests(); // takes the map request and does nothing with it
    HWND hwnd = window(40, 50, 120, 80, kRed);
    ASSERT_NE(at(100, 100), kRed) << "shown although the map went to the other client";
    const unsigned long real = host_->real_window_of(hwnd);
    x11_screen::close(); // that client goes away, and its part with it
    ASSERT_TRUE(x11_screen::open());
    // The close request only wakes the waiting host once the map has had its time.
    std::thread later([real] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        x11_screen::ask_to_close(real);
    });
    ASSERT_TRUE(host_->wait_for_input());
    later.join();
    host_->round_trip();
    EXPECT_EQ(at(100, 100), kRed);
}

// Another client destroys a real window: the window is closed as by its close box; one
// disabled by a modal run ignores that, and shows again in a new real window.
TEST_F(X11HostTest, RealWindowDestroyedByAnotherClient) {
    HWND open = window(40, 50, 120, 80, kRed);
    x11_screen::destroy_window(host_->real_window_of(open));
    next_input();
    EXPECT_FALSE(IsWindow(open)) << "closed (the default processing of WM_CLOSE destroys it)";

    HWND disabled = window(200, 50, 120, 80, kRed);
    EnableWindow(disabled, FALSE);
    const unsigned long first = host_->real_window_of(disabled);
    x11_screen::destroy_window(first);
    next_input();
    ASSERT_TRUE(IsWindow(disabled));
    EXPECT_EQ(host_->real_window_of(disabled), 0u) << "not until the loop waits again";
    // The next wait shows it again; the pointer coming over it ends the wait.
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x11_screen::move_pointer(260, 90);
    });
    next_input();
    later.join();
    const unsigned long second = host_->real_window_of(disabled);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_TRUE(x11_screen::viewable(second));
    EXPECT_EQ(at(250, 100), kRed);
}

// Without a window manager (or under a tiling one) nothing minimises the window: the
// minimise is undone, so the window still takes input.
TEST_F(X11HostTest, MinimiseThatDoesNotHappenIsUndone) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    CloseWindow(hwnd);
    settle();
    ASSERT_TRUE(IsIconic(hwnd));
    next_input();
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_TRUE(RectIs(rect_of(hwnd), 40, 50, 160, 130));
    EXPECT_EQ(at(100, 100), kRed);
}

} // namespace
