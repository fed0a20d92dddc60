// Who hears of it when the capture ends under a resting pointer: an owner with a child
// under the pointer, an owned window that took the capture with a press, then the capture
// ends while the button is still held. Expected lines are those Wine showed with the X
// server's own input (tests/probes/user_capture_loss_probe.cpp, driven by xdotool).
#include "user/user_test_support.h"

#include <cctype>

using namespace user_test;
using emu::MouseButton;

namespace {

enum class Holder { dialog, dialog_child };
enum class End { destroy, modal_end, release, hide };

struct Case {
    const char* name;
    Holder holder;
    End end;
    bool owner_full_screen;
    bool button_held; // when the capture ends
    std::vector<std::string> expected;
};

const Case kCases[] = {
    {"destroyed holder", Holder::dialog, End::destroy, false, true, {"child WM_MOUSEMOVE"}},
    {"destroyed child holder",
     Holder::dialog_child,
     End::destroy,
     false,
     true,
     {"child WM_MOUSEMOVE"}},
    // The class library's end of a modal run: owner enabled, dialog hidden, destroyed.
    {"modal run ended", Holder::dialog, End::modal_end, false, true, {"child WM_MOUSEMOVE"}},
    {"modal run ended, child holder",
     Holder::dialog_child,
     End::modal_end,
     false,
     true,
     {"child WM_MOUSEMOVE"}},
    // A maximised owner keeps the pointer: nobody hears until the next real move.
    {"destroyed over a full-screen owner", Holder::dialog, End::destroy, true, true, {}},
    {"modal run ended over a full-screen owner", Holder::dialog, End::modal_end, true, true, {}},
    {"released", Holder::dialog, End::release, false, true, {"child WM_MOUSEMOVE"}},
    {"released over a full-screen owner",
     Holder::dialog,
     End::release,
     true,
     true,
     {"child WM_MOUSEMOVE"}},
    {"destroyed with no button held", Holder::dialog, End::destroy, false, false, {}},
    // Hiding does not end the capture.
    {"hidden holder", Holder::dialog, End::hide, false, true, {}},
};

class CaptureLoss : public UserTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CaptureLoss, WindowUnderThePointerHearsAsUnderWine) {
    const Case& c = GetParam();
    Recorder rec;
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    HWND owner = rec.Create("owner", WS_POPUP | WS_VISIBLE, 0, 0, c.owner_full_screen ? cx : 600,
                            c.owner_full_screen ? cy : 400);
    rec.Create("child", WS_CHILD | WS_VISIBLE, 20, 300, 200, 40, owner);
    const bool modal = c.end == End::modal_end;
    if (modal) EnableWindow(owner, FALSE);
    HWND dialog = rec.Create("dialog", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200, owner);
    HWND dialog_child = rec.Create("dchild", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, dialog);
    const HWND holder = c.holder == Holder::dialog ? dialog : dialog_child;
    rec.on_message = [&](HWND h, UINT m, WPARAM, LPARAM, bool&) -> LRESULT {
        if (m == WM_LBUTTONDOWN && h == holder) SetCapture(h);
        return 0;
    };
    emu::inject_mouse_move(c.holder == Holder::dialog ? POINT{300, 150} : POINT{130, 70});
    if (c.button_held) emu::inject_mouse_button(MouseButton::left, true);
    Pump();
    if (!c.button_held) SetCapture(holder);
    // The pointer leaves the dialog and rests over the owner's child.
    emu::inject_mouse_move(POINT{100, 320});
    Pump();
    ASSERT_EQ(holder, GetCapture());
    rec.Clear();

    switch (c.end) {
    case End::destroy:
        DestroyWindow(dialog);
        break;
    case End::modal_end:
        EnableWindow(owner, TRUE);
        SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        SetActiveWindow(owner);
        DestroyWindow(dialog);
        break;
    case End::release:
        ReleaseCapture();
        break;
    case End::hide:
        ShowWindow(dialog, SW_HIDE);
        break;
    }
    Pump();
    EXPECT_TRUE(SameSequence(c.expected, rec.Lines({WM_MOUSEMOVE}))) << c.name;
    EXPECT_EQ(c.end == End::hide ? holder : nullptr, GetCapture()) << c.name;
    for (const Recorded& e : rec.log)
        if (e.message == WM_MOUSEMOVE) {
            EXPECT_EQ(MAKELPARAM(80, 20), e.lParam) << c.name;
            EXPECT_EQ(WPARAM(MK_LBUTTON), e.wParam) << c.name;
        }
    if (c.button_held) emu::inject_mouse_button(MouseButton::left, false);
    Pump();
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureLoss, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

} // namespace
