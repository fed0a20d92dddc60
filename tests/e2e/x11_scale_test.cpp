// The X11 host on a high-DPI desktop: where it finds the desktop's scale (environment,
// XSETTINGS, the resource database) and in which order, and real windows at scale 2 on a
// real X server: twice the program's size, each program pixel a 2 x 2 square, and the
// pointer, the desktop's moves and the screen's size brought back in program pixels.
#include <cstddef> // before the emulation's headers, which use size_t

#include "host/x11/desktop_scale.h"
#include "host/x11/x11_host.h"
#include "emu/screen_scale.h"
#include "host/x11/xsettings.h"
#include "x11_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using emu::x11::ScaleSources;

// ---- what needs no display ---------------------------------------------------------------

TEST(DesktopScale, OurVariableThenGtksThenQtsThenTheDesktopsSettings) {
    struct Case {
        const char* what;
        ScaleSources sources;
        double factor;
        const char* source;
        const char* warning; // part of it; "" for none
    };
    const Case cases[] = {
        {"nothing set", {}, 1.0, "default", ""},
        {"ours over all", {"1.5", "2", "3", 2, 192 * 1024, 288.0}, 1.5, "SKINKIT_SCALE", ""},
        {"GDK_SCALE over the settings manager, as in GTK",
         {{}, "2", {}, 3, 288 * 1024, 96.0},
         2.0,
         "GDK_SCALE",
         ""},
        {"GDK_SCALE is whole in GTK",
         {{}, "1.5", "1.25", {}, {}, {}},
         1.25,
         "QT_SCALE_FACTOR",
         "GDK_SCALE='1.5' is not a whole number"},
        {"QT_SCALE_FACTOR", {{}, {}, "1.75", 2, {}, {}}, 1.75, "QT_SCALE_FACTOR", ""},
        {"window scaling factor",
         {{}, {}, {}, 2, 96 * 1024, 96.0},
         2.0,
         "Gdk/WindowScalingFactor",
         ""},
        {"a factor of 1 leaves the DPI to decide",
         {{}, {}, {}, 1, 144 * 1024, {}},
         1.5,
         "Xft/DPI",
         ""},
        {"XSETTINGS DPI over the resource",
         {{}, {}, {}, {}, 120 * 1024, 192.0},
         1.25,
         "Xft/DPI",
         ""},
        {"the resource database", {{}, {}, {}, {}, {}, 192.0}, 2.0, "Xft.dpi", ""},
        {"DPI to the nearest quarter", {{}, {}, {}, {}, {}, 110.0}, 1.25, "Xft.dpi", ""},
        {"DPI below 96", {{}, {}, {}, {}, {}, 72.0}, 1.0, "Xft.dpi", ""},
        {"unusable ours falls through",
         {"big", {}, {}, {}, {}, 192.0},
         2.0,
         "Xft.dpi",
         "SKINKIT_SCALE='big' is not a number from 1 to 8"},
        {"out of range", {"0.5", "0", "9", {}, {}, {}}, 1.0, "default", "QT_SCALE_FACTOR='9'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const emu::x11::ScaleChoice choice = emu::x11::choose_scale(c.sources);
        EXPECT_EQ(choice.factor, c.factor);
        EXPECT_EQ(choice.source, c.source);
        if (*c.warning)
            EXPECT_NE(choice.warning.find(c.warning), std::string::npos) << choice.warning;
        else
            EXPECT_EQ(choice.warning, "");
    }
}

// An XSETTINGS value as a settings manager writes it, in either byte order.
struct SettingsWriter {
    bool big_endian;
    std::string bytes;
    int count = 0;

    void u8(uint8_t v) { bytes += char(v); }
    void u16(uint16_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes += char(big_endian ? v >> (8 * (n - 1 - i)) : v >> (8 * i));
    }
    void name(uint8_t type, const std::string& n) {
        ++count;
        u8(type), u8(0), u16(uint16_t(n.size()));
        bytes += n;
        bytes.append((4 - n.size() % 4) % 4, '\0');
        u32(7); // last change serial
    }
    void integer(const std::string& n, int32_t v) { name(0, n), u32(uint32_t(v)); }
    void text(const std::string& n, const std::string& v) {
        name(1, n), u32(uint32_t(v.size()));
        bytes += v;
        bytes.append((4 - v.size() % 4) % 4, '\0');
    }
    void colour(const std::string& n) { name(2, n), u32(0x11112222), u32(0x33334444); }
    std::string value() const {
        SettingsWriter head{big_endian, ""};
        head.u8(big_endian ? 1 : 0), head.u8(0), head.u8(0), head.u8(0);
        head.u32(42), head.u32(uint32_t(count));
        return head.bytes + bytes;
    }
};

TEST(XSettings, IntegersAreReadInTheWritersByteOrderPastStringsAndColours) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MSBFirst" : "LSBFirst");
        SettingsWriter w{big, ""};
        w.text("Net/ThemeName", "Adwaita");
        w.integer("Gdk/WindowScalingFactor", 2);
        w.colour("Gtk/Colour");
        w.integer("Xft/DPI", 196608);
        w.integer("Gtk/Negative", -5);
        const auto got = emu::x11::parse_xsettings_integers(w.value());
        ASSERT_TRUE(got);
        EXPECT_EQ(got->size(), 3u);
        EXPECT_EQ(got->at("Gdk/WindowScalingFactor"), 2);
        EXPECT_EQ(got->at("Xft/DPI"), 196608);
        EXPECT_EQ(got->at("Gtk/Negative"), -5);
    }
}

TEST(XSettings, MalformedValuesAreRefused) {
    SettingsWriter w{false, ""};
    w.integer("Xft/DPI", 196608);
    const std::string good = w.value();
    EXPECT_TRUE(emu::x11::parse_xsettings_integers(good));
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(emu::x11::parse_xsettings_integers(good.substr(0, cut))) << "cut at " << cut;
    std::string bad_order = good;
    bad_order[0] = 2;
    EXPECT_FALSE(emu::x11::parse_xsettings_integers(bad_order));
    std::string bad_type = good;
    bad_type[12] = 9;
    EXPECT_FALSE(emu::x11::parse_xsettings_integers(bad_type));
    std::string many = good;
    many[8] = char(0xFF); // more settings announced than there are
    EXPECT_FALSE(emu::x11::parse_xsettings_integers(many));
}

TEST(ResourceDatabase, XftDpiIsFoundAmongOtherResources) {
    struct Case {
        const char* database;
        std::optional<double> dpi;
    };
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 192.0},
        {"*background:\tgrey\nXft.antialias:\t1\nXft.dpi:\t144\nXTerm*font: fixed\n", 144.0},
        {"Xft.dpi : 120 \r\n", 120.0},
        {"Xft.dpi:\t96", 96.0},
        {"Xft.dpix:\t192\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t192 dots\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(emu::x11::resource_number(c.database, "Xft.dpi"), c.dpi) << c.database;
}

// ---- against the X server ----------------------------------------------------------------

// A connection of our own that plays the desktop: a settings manager, the resource database.
class Desktop {
public:
    Desktop() : conn_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    }
    ~Desktop() {
        xcb_delete_property(conn_, screen_->root, XCB_ATOM_RESOURCE_MANAGER);
        if (manager_) xcb_destroy_window(conn_, manager_);
        xcb_aux_sync();
        xcb_disconnect(conn_);
    }
    void set_resources(const std::string& database) {
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, screen_->root, XCB_ATOM_RESOURCE_MANAGER,
                            XCB_ATOM_STRING, 8, uint32_t(database.size()), database.data());
        xcb_aux_sync();
    }
    // Owns _XSETTINGS_S0 and keeps `value` in its window's _XSETTINGS_SETTINGS.
    void run_settings_manager(const std::string& value) {
        manager_ = xcb_generate_id(conn_);
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, manager_, screen_->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, manager_, settings, settings, 8,
                            uint32_t(value.size()), value.data());
        xcb_set_selection_owner(conn_, manager_, atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
        xcb_aux_sync();
    }

private:
    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(
            conn_, xcb_intern_atom(conn_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    void xcb_aux_sync() {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    xcb_window_t manager_ = 0;
};

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool have_display() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

TEST(DesktopScaleOnTheServer, TheResourceDatabaseThenASettingsManager) {
    if (!have_display()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
    ScopedEnv own("SKINKIT_SCALE", nullptr), gdk("GDK_SCALE", nullptr),
        qt("QT_SCALE_FACTOR", nullptr);
    std::string error;
    auto x = emu::x11::XConnection::open(error);
    ASSERT_TRUE(x) << error;
    Desktop desktop;
    EXPECT_EQ(emu::x11::choose_scale(emu::x11::read_scale_sources(*x)).source, "default");

    desktop.set_resources("Xft.antialias:\t1\nXft.dpi:\t192\n");
    emu::x11::ScaleChoice choice = emu::x11::choose_scale(emu::x11::read_scale_sources(*x));
    EXPECT_EQ(choice.factor, 2.0);
    EXPECT_EQ(choice.source, "Xft.dpi");

    SettingsWriter w{false, ""};
    w.integer("Gdk/WindowScalingFactor", 3);
    w.integer("Xft/DPI", 288 * 1024);
    desktop.run_settings_manager(w.value());
    choice = emu::x11::choose_scale(emu::x11::read_scale_sources(*x));
    EXPECT_EQ(choice.factor, 3.0);
    EXPECT_EQ(choice.source, "Gdk/WindowScalingFactor");
}

// The size of a real window, and the screen's width, as another client sees them.
std::pair<int, int> real_size(xcb_window_t window) {
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    auto* g = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), nullptr);
    const std::pair<int, int> size =
        g ? std::make_pair(int(g->width), int(g->height)) : std::make_pair(-1, -1);
    std::free(g);
    xcb_disconnect(conn);
    return size;
}

int real_screen_width() {
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    const int width = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->width_in_pixels;
    xcb_disconnect(conn);
    return width;
}

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0;
POINT g_press{-1, -1};

// Red, with a blue line across row 10 of the client area.
LRESULT CALLBACK scaled_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &r, red);
        DeleteObject(red);
        HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(dc, blue);
        MoveToEx(dc, 0, 10, nullptr);
        LineTo(dc, r.right, 10);
        SelectObject(dc, old);
        DeleteObject(blue);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        g_press = POINT{short(LOWORD(lp)), short(HIWORD(lp))};
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

class X11ScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x11_screen::open()) GTEST_SKIP() << "no X display (run through xvfb_run.sh)";
        std::string error, note;
        host_ = emu::x11::X11Host::open(error, note);
        ASSERT_TRUE(host_) << error;
        ASSERT_EQ(host_->scale().factor(), 2.0) << note;
        emu::set_host(host_.get());
        WNDCLASSA wc{};
        wc.lpfnWndProc = scaled_proc;
        wc.lpszClassName = "X11ScaleTest";
        RegisterClassA(&wc);
    }
    void TearDown() override {
        if (host_) {
            x11_screen::move_pointer(1000, 700); // off the windows of the tests that follow
            emu::reset_window_system();
            emu::set_host(nullptr);
            host_.reset();
            x11_screen::close();
        }
        emu::set_screen_scale(emu::DeviceScale());
    }
    void settle() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        host_->present();
        host_->round_trip();
    }
    // Lets the host take in what the server sent, waking it a little later.
    void next_input() {
        std::thread later([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            int x, y;
            x11_screen::pointer(&x, &y);
            x11_screen::move_pointer(x, y);
        });
        host_->wait_for_input();
        later.join();
        settle();
    }

    ScopedEnv scale_{"SKINKIT_SCALE", "2"};
    std::unique_ptr<emu::x11::X11Host> host_;
};

TEST_F(X11ScaleTest, AWindowShowsAtTwiceItsSizeEachPixelASquare) {
    HWND hwnd = CreateWindowExA(0, "X11ScaleTest", "", WS_POPUP | WS_VISIBLE, 10, 20, 100, 60,
                                nullptr, nullptr, nullptr, nullptr);
    settle();
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 100) << "the program keeps its size";
    EXPECT_EQ(real_size(host_->real_window_of(hwnd)), std::make_pair(200, 120));
    const struct {
        int x, y;
        uint32_t rgb;
    } pixels[] = {{20, 40, kRed},    {219, 159, kRed}, {19, 40, kBlack}, {220, 159, kBlack},
                  {20, 160, kBlack}, {20, 59, kRed},   {20, 60, kBlue},  {219, 61, kBlue},
                  {20, 62, kRed},    {120, 61, kBlue}, {120, 62, kRed}};
    for (const auto& p : pixels)
        EXPECT_EQ(x11_screen::pixel(p.x, p.y), p.rgb) << "device pixel " << p.x << "," << p.y;
}

TEST_F(X11ScaleTest, InputAndTheDesktopComeBackInProgramPixels) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) * 2, real_screen_width());
    HWND hwnd = CreateWindowExA(0, "X11ScaleTest", "", WS_POPUP | WS_VISIBLE, 10, 20, 100, 60,
                                nullptr, nullptr, nullptr, nullptr);
    settle();
    // Device (61, 81) is in program pixel (30, 40): client (20, 20).
    g_press = POINT{-1, -1};
    x11_screen::move_pointer(61, 81);
    ASSERT_EQ(std::system("xdotool click 1"), 0);
    for (int i = 0; i < 6 && g_press.x < 0; ++i)
        next_input();
    EXPECT_EQ(g_press.x, 20);
    EXPECT_EQ(g_press.y, 20);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 30);
    EXPECT_EQ(cursor.y, 40);

    SetCursorPos(70, 50);
    settle();
    int px, py;
    x11_screen::pointer(&px, &py);
    EXPECT_EQ(px, 140);
    EXPECT_EQ(py, 100);

    // Another client (as a window manager would) moves and sizes the real window.
    x11_screen::place_window(host_->real_window_of(hwnd), 300, 200, 160, 100);
    RECT r{};
    for (int i = 0; i < 6; ++i) {
        next_input();
        GetWindowRect(hwnd, &r);
        if (r.left == 150) break;
    }
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right, 230);
    EXPECT_EQ(r.bottom, 150);
}

} // namespace
