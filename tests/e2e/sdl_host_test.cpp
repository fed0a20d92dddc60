// The SDL host against a real X server (xvfb_run.sh gives it a private one): emulated
// windows must stand on the real screen where the emulation says, with the pixels it
// painted, in its z-order, and the real pointer must come back as emulated input.
#include <cstddef> // before the emulation's headers, which use size_t

#include "host/sdl/framebuffer_upload.h"
#include "host/sdl/sdl_host.h"
#include "sdl_wakeups.h"
#include "x11_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// ---- framebuffer upload: no display needed --------------------------------------------------

uint32_t read_rgb(SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = s->format->BytesPerPixel == 4 ? *reinterpret_cast<const Uint32*>(p)
                                                 : *reinterpret_cast<const Uint16*>(p);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// What a colour becomes after a trip through the framebuffer's format.
uint32_t through(SDL_Surface* s, uint32_t rgb) {
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(s->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), s->format, &r, &g,
               &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(FramebufferUpload, CopiesTheBoxToTheSamePlaceInEveryFormat) {
    // Every pixel of the source differs, so a wrong row, column or channel order shows.
    emu::Surface source(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            source.row(y)[x] = uint32_t(x * 36) << 16 | (y * 60) << 8 | 0x90;
    const SDL_Rect box{2, 1, 3, 3};
    for (Uint32 format :
         {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* fb = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, format);
        ASSERT_NE(fb, nullptr) << SDL_GetError();
        SDL_FillRect(fb, nullptr, SDL_MapRGB(fb->format, 0, 255, 0));
        emu::sdl::upload_rect(source, fb, box);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
                const uint32_t expected =
                    inside ? through(fb, source.at(x, y)) : through(fb, 0x00FF00);
                EXPECT_EQ(read_rgb(fb, x, y), expected) << "pixel (" << x << "," << y << ")";
            }
        SDL_FreeSurface(fb);
    }
}

TEST(FramebufferUpload, BoxIsWhatWasDrawnClippedToBothSurfaces) {
    struct Case {
        const char* what;
        RECT dirty;
        bool everything;
        int fb_w, fb_h;
        bool any;
        SDL_Rect box;
    };
    const Case cases[] = {
        {"nothing drawn", {0, 0, 0, 0}, false, 7, 5, false, {}},
        {"drawn box", {2, 1, 5, 4}, false, 7, 5, true, {2, 1, 3, 3}},
        {"everything asked for", {2, 1, 5, 4}, true, 7, 5, true, {0, 0, 7, 5}},
        {"framebuffer still smaller", {0, 0, 0, 0}, true, 4, 3, true, {0, 0, 4, 3}},
        {"box beyond the surface", {5, 3, 20, 20}, false, 9, 9, true, {5, 3, 2, 2}},
        {"box beyond the framebuffer", {5, 3, 7, 5}, false, 4, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emu::Surface surface(7, 5);
        surface.mark_dirty(c.dirty.left, c.dirty.top, c.dirty.right, c.dirty.bottom);
        SDL_Rect box{-1, -1, -1, -1};
        ASSERT_EQ(emu::sdl::upload_box(surface, c.everything, c.fb_w, c.fb_h, box), c.any);
        if (!c.any) continue;
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
    }
}

// ---- the host on a real X server ----------------------------------------------------------------

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0;

std::vector<UINT> g_mouse; // mouse button messages the test window received
POINT g_last_press{};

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
    case WM_LBUTTONDOWN:
        g_last_press = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        [[fallthrough]];
    case WM_LBUTTONUP:
        g_mouse.push_back(msg);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

class SdlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
        std::string error, note;
        host_ = emu::sdl::SdlHost::open(error, note);
        ASSERT_TRUE(host_) << error;
        emu::set_host(host_.get());
        WNDCLASSA wc{};
        wc.lpfnWndProc = paint_proc;
        wc.lpszClassName = "SdlHostTest";
        RegisterClassA(&wc);
        g_mouse.clear();
    }
    void TearDown() override {
        if (!host_) return;
        emu::reset_window_system();
        emu::set_host(nullptr);
        host_.reset();
        x11_screen::close();
    }

    HWND window(int x, int y, int w, int h, uint32_t rgb) {
        HWND hwnd = CreateWindowExA(0, "SdlHostTest", "", WS_POPUP | WS_VISIBLE, x, y, w, h,
                                    nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, LONG_PTR(emu::colorref_from_pixel(rgb)));
        InvalidateRect(hwnd, nullptr, TRUE);
        settle();
        return hwnd;
    }
    // Runs the queue dry and shows the result, as the message loop does before it waits.
    void settle() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        host_->present();
        SDL_PumpEvents(); // the server's answers (focus, exposure) reach SDL
    }
    uint32_t at(int x, int y) { return x11_screen::pixel(x, y); }

    std::unique_ptr<emu::sdl::SdlHost> host_;
};

TEST_F(SdlHostTest, WindowStandsAtItsPlaceWithItsPixels) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    const emu::Surface* surface = emu::window_surface(hwnd);
    EXPECT_LE(surface->dirty_right, surface->dirty_left) << "presented, yet still dirty";
    EXPECT_EQ(at(40, 50), kRed);
    EXPECT_EQ(at(159, 129), kRed);
    EXPECT_EQ(at(39, 50), kBlack);
    EXPECT_EQ(at(40, 49), kBlack);
    EXPECT_EQ(at(160, 129), kBlack);
    EXPECT_EQ(at(159, 130), kBlack);
}

TEST_F(SdlHostTest, RealWindowFollowsMoveResizeHideAndShow) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    MoveWindow(hwnd, 200, 60, 80, 40, TRUE);
    settle();
    EXPECT_EQ(at(40, 50), kBlack) << "old place";
    EXPECT_EQ(at(200, 60), kRed);
    EXPECT_EQ(at(279, 99), kRed);
    EXPECT_EQ(at(280, 99), kBlack);
    EXPECT_EQ(at(279, 100), kBlack);

    MoveWindow(hwnd, 200, 60, 300, 200, TRUE); // larger: all of it uploaded again
    settle();
    EXPECT_EQ(at(499, 259), kRed);

    ShowWindow(hwnd, SW_HIDE);
    settle();
    EXPECT_EQ(at(300, 100), kBlack);
    ShowWindow(hwnd, SW_SHOW);
    settle();
    EXPECT_EQ(at(300, 100), kRed);
}

TEST_F(SdlHostTest, RealWindowsStackInTheEmulatedOrder) {
    HWND red = window(40, 50, 100, 100, kRed);
    window(90, 100, 100, 100, kBlue);
    EXPECT_EQ(at(120, 120), kBlue) << "the later window is on top";
    SetWindowPos(red, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    settle();
    EXPECT_EQ(at(120, 120), kRed) << "raised";
    EXPECT_EQ(at(180, 180), kBlue);
}

TEST_F(SdlHostTest, PointerWarpsAndComesBackAsInput) {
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

    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    ASSERT_EQ(std::system("xdotool click 1"), 0);
    for (int i = 0; i < 4 && g_mouse.size() < 2; ++i) {
        ASSERT_TRUE(host_->wait_for_input());
        settle();
    }
    ASSERT_EQ(g_mouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(g_last_press.x, 20);
    EXPECT_EQ(g_last_press.y, 20);
}

// As on Windows, GetCursorPos tells where the pointer is now, not where the last mouse
// message said it was.
TEST_F(SdlHostTest, CursorPosIsTheRealPointerBeforeItsMotionArrives) {
    window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(250, 260);
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 250);
    EXPECT_EQ(pt.y, 260);
}

TEST_F(SdlHostTest, CapturedPointerIsFollowedOutsideTheWindows) {
    HWND hwnd = window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(60, 70);
    ASSERT_TRUE(host_->wait_for_input());
    settle();
    SetCapture(hwnd);
    x11_screen::move_pointer(600, 500);
    ASSERT_TRUE(host_->wait_for_input());
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 600);
    EXPECT_EQ(pt.y, 500);
    ReleaseCapture();
}

// While SDL_WaitEvent blocks, SDL answers every event it queues with a wakeup message to
// its newest window, sent over a second connection. The server may take that message
// after the window has been destroyed on the first, and the BadWindow error ends the
// program. The host waits for input without those messages.
TEST_F(SdlHostTest, WaitingForInputSendsNoWakeupMessages) {
    window(40, 50, 120, 80, kRed);
    x11_screen::move_pointer(60, 70);
    ASSERT_TRUE(host_->wait_for_input());
    settle();

    sdl_wakeups::start_counting();
    // The motion has to arrive while the host is blocked.
    std::thread later([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        x11_screen::move_pointer(70, 80);
    });
    const bool input = host_->wait_for_input();
    later.join();
    ASSERT_TRUE(input);
    // A wakeup comes back from the server over the other connection: let it arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    settle();
    sdl_wakeups::stop_counting();
    EXPECT_EQ(sdl_wakeups::count(), 0);
}

TEST_F(SdlHostTest, WorkAreaIsTheDisplaysUsableBounds) {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_EQ(area.left, usable.x);
    EXPECT_EQ(area.top, usable.y);
    EXPECT_EQ(area.right, usable.x + usable.w);
    EXPECT_EQ(area.bottom, usable.y + usable.h);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

} // namespace
