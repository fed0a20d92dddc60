// A skinned dialog run modally on the headless host, for the caption bar's tests: steps
// queued on the host run one per idle turn of the dialog's loop, and input helpers that
// queue one event per step.
#pragma once

#include "skin/CaptionBar.h"
#include "skin/CaptionButton.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"
#include "skin/SkinTemplate.h"

#include "tools/skinshot/window_dump.h"
#include "kit/kit_state.h"
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace caption_bar_test {

inline const UINT kAllButtons =
    CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;
inline const int kDialogX = 100;
inline const int kDialogY = 80;

// "topmost" or "minimized" of one top-level window in the headless host's window dump.
inline bool DumpFlag(const headless::HeadlessHost& host, HWND hWnd, const char* flag) {
    const std::string json = headless::window_tree_json(host);
    const std::string key = "\"hwnd\": " + std::to_string(reinterpret_cast<uintptr_t>(hWnd));
    const size_t at = json.find(key);
    EXPECT_NE(std::string::npos, at) << "window not in the dump:\n" << json;
    if (at == std::string::npos) return false;
    const size_t field = json.find(std::string("\"") + flag + "\": ", at);
    EXPECT_NE(std::string::npos, field) << flag << " missing from the dump";
    if (field == std::string::npos) return false;
    return json.compare(field + std::strlen(flag) + 4, 4, "true") == 0;
}

// Runs one skinned dialog modally. Steps queued before Run() execute one per idle turn
// of the dialog's message loop; when they are used up the dialog is cancelled.
class CaptionBarTest : public ::testing::Test {
protected:
    test_support::HeadlessSession session;
    test_support::StepDriver& host = session.host;
    std::unique_ptr<CSkinDialog> dlg;
    SKINDLGTEMPLATE tmpl = {};

    void TearDown() override { dlg.reset(); }

    // The dialog is put at (kDialogX, kDialogY) with a W x H client area and laid out,
    // as the dialog's own size changes do, unless bPlace is false (creation as it came).
    void Open(UINT nStyle, bool bSizable, int W = 300, int H = 200, bool bPlace = true,
              const char* caption = "Caption") {
        dlg.reset(new CSkinDialog(caption, 0, bSizable, 0, nStyle, 0));
        tmpl.dlg.style = WS_POPUP | WS_VISIBLE;
        tmpl.dlg.x = 40;
        tmpl.dlg.y = 30;
        tmpl.dlg.cx = 150;
        tmpl.dlg.cy = 100;
        dlg->InitModalIndirect(&tmpl);
        if (bPlace) Then([this, W, H] { Resize(W, H, true); });
    }

    void Run() { EXPECT_TRUE(session.RunModal(*dlg)) << "the dialog ended before its steps did"; }

    void Then(std::function<void()> step) { host.Then(std::move(step)); }

    HWND Dialog() { return dlg->m_hWnd; }
    CCaptionBar* Bar() {
        return static_cast<CCaptionBar*>(CWnd::FromHandlePermanent(::GetDlgItem(Dialog(), 1)));
    }
    HWND ButtonWnd(UINT nID) { return ::GetDlgItem(Bar()->m_hWnd, nID); }
    CCaptionButton* Button(UINT nID) {
        return static_cast<CCaptionButton*>(CWnd::FromHandlePermanent(ButtonWnd(nID)));
    }

    void Resize(int W, int H, bool bLayout) {
        ::SetWindowPos(Dialog(), NULL, kDialogX, kDialogY, W, H, SWP_NOZORDER);
        if (bLayout) Bar()->RecalcLayout(TRUE);
    }

    // A rectangle of a window in the dialog's client coordinates.
    RECT InDialog(HWND hWnd) {
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        ::MapWindowPoints(NULL, Dialog(), reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }

    uint32_t Pixel(int x, int y) { return emu::window_surface(Dialog())->at(x, y); }

    // ---- input, each event its own step so the loop routes it as it comes ----
    void MoveTo(std::function<POINT()> where) {
        Then([where] { emu::inject_mouse_move(where()); });
    }
    void Mouse(emu::MouseButton b, bool bDown) {
        Then([b, bDown] { emu::inject_mouse_button(b, bDown); });
    }
    POINT CentreOf(HWND hWnd) {
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    // A point on the bar's fill, in screen coordinates.
    POINT OnBar() {
        POINT pt = {30, 9};
        ::ClientToScreen(Bar()->m_hWnd, &pt);
        return pt;
    }
    void Click(UINT nID) {
        Then([this] { host.advance_clock(1000); }); // never a double-click
        MoveTo([this, nID] { return CentreOf(ButtonWnd(nID)); });
        Mouse(emu::MouseButton::left, true);
        Mouse(emu::MouseButton::left, false);
    }
    void DoubleClickBar() {
        Then([this] { host.advance_clock(1000); });
        MoveTo([this] { return OnBar(); });
        for (int i = 0; i < 2; i++) {
            Mouse(emu::MouseButton::left, true);
            Mouse(emu::MouseButton::left, false);
        }
    }
};

} // namespace caption_bar_test
