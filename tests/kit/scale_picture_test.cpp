// The program shown at a high-DPI scale: every top-level window's picture at scale S is the
// scale-1 picture with each program pixel drawn as its block of device pixels (a square
// of S x S at whole scales), wherever no text was drawn. Text is rasterised at the scaled
// size and so differs; it is masked by the boxes the GDI reports for each text call.
#include "demo_fixture.h"

#include "emu/host.h"
#include "emu/screen_scale.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

using kit_test::DemoFixture;

struct WindowPicture {
    emu::Surface pixels;
    RECT rect;              // screen, program pixels
    std::vector<RECT> text; // program pixels of the surface
};

// The visible top-level windows, top first.
using Picture = std::vector<WindowPicture>;

class ScaledPicture : public DemoFixture {
protected:
    void TearDown() override {
        emu::set_screen_scale(emu::DeviceScale());
        emu::gdi::set_text_observer(nullptr);
        DemoFixture::TearDown();
    }

    // Runs the program at `factor` through a fixed session and returns what the screen
    // shows with a random window open over the dialog, a button under the pointer.
    Picture RunAt(double factor) {
        emu::set_screen_scale(emu::DeviceScale(factor));
        std::map<const emu::Surface*, std::vector<RECT>> text;
        emu::gdi::set_text_observer(
            [&](const emu::Surface& s, const RECT& r) { text[&s].push_back(r); });
        srand(1);
        Picture picture;
        Step([this] { ClickButton(ID_TEST_DLGCOLOR); });
        Step([this] { ClickButton(ID_TEST_RANDOMCOLORS); });
        Step([this] { ClickButton(ID_TEST_RANDOMWINDOW); });
        Step([this] {
            // A press held on the random window's caption, the pointer over the dialog.
            RECT rc;
            ::GetWindowRect(RandomWindow()->m_hWnd, &rc);
            emu::inject_mouse_move(POINT{rc.left + 40, rc.top + 12});
            emu::inject_mouse_button(emu::MouseButton::left, true);
            emu::inject_mouse_move(POINT{rc.left + 57, rc.top + 31});
        });
        Step([&] {
            emu::inject_mouse_button(emu::MouseButton::left, false);
            for (HWND h = ::GetTopWindow(NULL); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
                if (!::IsWindowVisible(h)) continue;
                WindowPicture w;
                const emu::Surface* s = emu::window_surface(h);
                w.pixels = *s;
                ::GetWindowRect(h, &w.rect);
                w.text = text[s];
                picture.push_back(std::move(w));
            }
        });
        RunProgram();
        emu::gdi::set_text_observer(nullptr);
        emu::set_screen_scale(emu::DeviceScale());
        return picture;
    }
};

bool InAny(const std::vector<RECT>& boxes, int x, int y) {
    for (const RECT& r : boxes)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

// Compares `scaled` with `base` block by block outside the text of either; reports the
// first difference and how many there are.
void ExpectBlocks(const WindowPicture& base, const WindowPicture& scaled,
                  const emu::DeviceScale& scale, int window) {
    SCOPED_TRACE("window " + std::to_string(window) + " at scale " +
                 std::to_string(scale.factor()));
    ASSERT_TRUE(EqualRect(&base.rect, &scaled.rect)) << "the program's geometry changed";
    const int w = base.rect.right - base.rect.left, h = base.rect.bottom - base.rect.top;
    ASSERT_EQ(scale.to_device(w), scaled.pixels.width);
    ASSERT_EQ(scale.to_device(h), scaled.pixels.height);
    std::vector<RECT> text = base.text;
    text.insert(text.end(), scaled.text.begin(), scaled.text.end());
    long differences = 0, compared = 0;
    char first[160] = "";
    for (int y = 0; y < scaled.pixels.height; ++y) {
        for (int x = 0; x < scaled.pixels.width; ++x) {
            const int lx = scale.to_logical(x), ly = scale.to_logical(y);
            if (InAny(text, lx, ly)) continue;
            ++compared;
            const uint32_t want = base.pixels.at(lx, ly), got = scaled.pixels.at(x, y);
            if (want == got) continue;
            if (differences++ == 0)
                std::snprintf(first, sizeof first,
                              "device (%d,%d), program (%d,%d): 0x%06X, at scale 1 0x%06X", x, y,
                              lx, ly, unsigned(got), unsigned(want));
        }
    }
    EXPECT_EQ(0, differences) << "first: " << first;
    // Text is a small part of the window: the mask must not hide the picture.
    EXPECT_GT(compared, long(scaled.pixels.width) * scaled.pixels.height / 2);
}

TEST_F(ScaledPicture, EveryScaleDrawsTheScaleOnePictureInDevicePixelsOutsideText) {
    const Picture base = RunAt(1.0);
    ASSERT_EQ(2u, base.size()) << "the random window over the dialog";
    ASSERT_FALSE(base[0].text.empty()) << "no text reported: the mask would be empty";
    for (double factor : {2.0, 3.0, 1.25, 1.5, 1.75}) {
        const emu::DeviceScale scale(factor);
        const Picture scaled = RunAt(factor);
        ASSERT_EQ(base.size(), scaled.size()) << "at scale " << factor;
        for (size_t i = 0; i < base.size(); ++i)
            ExpectBlocks(base[i], scaled[i], scale, int(i));
    }
}

TEST_F(ScaledPicture, TextIsRasterisedAtTheScaledSize) {
    // Inside the text boxes the scale-2 picture is not the doubled scale-1 one: its
    // glyphs have edges that fall between the doubled pixels.
    const Picture base = RunAt(1.0);
    const Picture scaled = RunAt(2.0);
    ASSERT_FALSE(base.empty());
    long undoubled = 0;
    for (const RECT& r : base[0].text)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                for (int d = 0; d < 4; ++d)
                    undoubled += scaled[0].pixels.at(2 * x + d % 2, 2 * y + d / 2) !=
                                 base[0].pixels.at(x, y);
    EXPECT_GT(undoubled, 100);
}

} // namespace
