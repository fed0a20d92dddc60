// A button in a popup parent on the headless host, driven by injected mouse input, with
// the state, capture, posted commands and repaint requests of each step read back; and
// pixel checks against a reference drawn on a scratch surface.
#pragma once

#include "afx/afxwin.h"
#include "emu/common/region.h"
#include "emu/gdi_internal.h"
#include "kit/kit_state.h"
#include "skin/FlatButton.h"
#include "skin/SkinScheme.h"
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit_test {

// What one step left behind.
struct StepResult {
    int tracking, pressed, capture, commands, repaint, checked;
};

inline bool operator==(const StepResult& a, const StepResult& b) {
    return a.tracking == b.tracking && a.pressed == b.pressed && a.capture == b.capture &&
           a.commands == b.commands && a.repaint == b.repaint && a.checked == b.checked;
}

inline std::ostream& operator<<(std::ostream& os, const StepResult& r) {
    return os << "{tracking " << r.tracking << ", pressed " << r.pressed << ", capture "
              << r.capture << ", commands " << r.commands << ", repaint " << r.repaint
              << ", checked " << r.checked << "}";
}

class ButtonFixture : public ::testing::Test {
protected:
    static constexpr int kParentX = 100, kParentY = 100;
    static constexpr UINT kButtonID = 1025;

    void SetUp() override {
        m_parent.CreateEx(0, AfxGetDefaultWndClass(), "parent", WS_POPUP | WS_VISIBLE, kParentX,
                          kParentY, 300, 200, NULL, NULL);
        ASSERT_TRUE(::IsWindow(m_parent.m_hWnd));
        ::UpdateWindow(m_parent.m_hWnd);
    }

    void TearDown() override {
        delete m_pButton;
        m_pButton = NULL;
        m_parent.DestroyWindow();
    }

    // Creates (and paints) the button in the parent's client rectangle rc.
    template <class Button = CFlatButton>
    Button* MakeButton(UINT nStyle, int nScheme, LPCTSTR lpszText, RECT rc = {20, 20, 140, 50}) {
        Button* p = new Button(nStyle, nScheme);
        m_pButton = p;
        EXPECT_TRUE(p->Create(NULL, lpszText, WS_CHILD | WS_VISIBLE, rc, &m_parent, kButtonID));
        ::UpdateWindow(p->m_hWnd);
        Settle();
        return p;
    }

    HWND Button() const { return m_pButton->m_hWnd; }

    // A point in the button's client coordinates, moved to on the screen.
    void MoveTo(int x, int y) {
        POINT pt = {x, y};
        ::ClientToScreen(Button(), &pt);
        emu::inject_mouse_move(pt);
        PumpInput();
    }
    void Press(bool bDown) {
        emu::inject_mouse_button(emu::MouseButton::left, bDown);
        PumpInput();
    }
    // Lets go of the button but holds back the mouse move that the platform queues when
    // the capture is released (Windows tells the window under the pointer where it is).
    void Release() {
        emu::inject_mouse_button(emu::MouseButton::left, false);
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
            ::DispatchMessage(&msg);
            if (msg.message == WM_LBUTTONUP) break;
        }
    }
    // The next queued left-button message, before it is dispatched.
    UINT PeekButtonMessage() {
        MSG msg;
        if (!::PeekMessage(&msg, NULL, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_NOREMOVE)) return 0;
        return msg.message;
    }
    // Dispatches the queued mouse input only: paints wait, so repaint requests stay
    // visible as update regions.
    void PumpInput() {
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE))
            ::DispatchMessage(&msg);
    }

    // Reads what the last step did, then paints and drops the commands it posted.
    StepResult Observe() {
        StepResult r;
        r.tracking = m_pButton->*FlatButtonState::Tracking();
        r.pressed = m_pButton->*FlatButtonState::Pressed();
        r.capture = ::GetCapture() == Button();
        r.checked = m_pButton->IsChecked();
        r.commands = 0;
        MSG msg;
        while (::PeekMessage(&msg, m_parent.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
            EXPECT_EQ((WPARAM)kButtonID, msg.wParam) << "command id, notification code 0";
            EXPECT_EQ((LPARAM)Button(), msg.lParam) << "the button's own handle";
            ++r.commands;
        }
        r.repaint = ::GetUpdateRect(Button(), NULL, FALSE) ? 1 : 0;
        ::UpdateWindow(Button());
        return r;
    }

    // Lets every pending message and paint through, so the next step starts clean.
    void Settle() {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }

    // The button's client pixel as 0x00RRGGBB.
    COLORREF Pixel(int x, int y) {
        HDC hdc = ::GetDC(Button());
        COLORREF c = ::GetPixel(hdc, x, y);
        ::ReleaseDC(Button(), hdc);
        return c;
    }

    test_support::HeadlessSession m_session;
    test_support::StepDriver& host_ = m_session.host;
    CWnd m_parent;
    CFlatButton* m_pButton = NULL;
};

inline std::string Rgb(COLORREF c) {
    char buf[32];
    snprintf(buf, sizeof buf, "(%u,%u,%u)", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Draws the expected caption on a scratch surface of the button's size: the face, then
// the shadow copy and (unless bNoMain) the black main copy at the given corners.
inline emu::Surface ReferenceCaption(int cx, int cy, const SKINSCHEME& s, LPCTSTR lpszFace,
                                     LPCTSTR lpszText, POINT ptShadow, POINT ptMain, bool bNoMain) {
    emu::Surface surface(cx, cy, emu::pixel_from_colorref(s.face));
    HDC hdc = emu::gdi::create_surface_dc(&surface, POINT{0, 0}, emu::Region(RECT{0, 0, cx, cy}));
    HFONT hFont =
        ::CreateFont(14, 8, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, lpszFace);
    HGDIOBJ hOld = ::SelectObject(hdc, hFont);
    ::SetBkMode(hdc, TRANSPARENT);
    int n = (int)strlen(lpszText);
    ::SetTextColor(hdc, s.shadow);
    ::TextOut(hdc, ptShadow.x, ptShadow.y, lpszText, n);
    if (!bNoMain) {
        ::SetTextColor(hdc, RGB(0, 0, 0));
        ::TextOut(hdc, ptMain.x, ptMain.y, lpszText, n);
    }
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hFont);
    emu::gdi::destroy_surface_dc(hdc);
    return surface;
}

// Compares the button's pixels inside rc with the reference; reports the first
// difference and returns the number of differing pixels.
inline int CompareWithReference(HWND hButton, const emu::Surface& ref, RECT rc,
                                std::string* pFirst = nullptr) {
    HDC hdc = ::GetDC(hButton);
    int nDiff = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            COLORREF actual = ::GetPixel(hdc, x, y);
            COLORREF expected = emu::colorref_from_pixel(ref.at(x, y));
            if (actual != expected && nDiff++ == 0 && pFirst)
                *pFirst = "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") expected " +
                          Rgb(expected) + " actual " + Rgb(actual);
        }
    ::ReleaseDC(hButton, hdc);
    return nDiff;
}

// Pixels of colour c in the reference inside rc: proves a comparison has text to compare.
inline int CountColour(const emu::Surface& ref, RECT rc, COLORREF c) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += ref.at(x, y) == emu::pixel_from_colorref(c);
    return n;
}

// ---- event tables ------------------------------------------------------------------------------

namespace events {
enum Event {
    kMoveIn,
    kMoveIn2,
    kMoveOut,
    kMoveOut2,
    kDown,
    kDblClk,
    kUp,
    kAfterUp, // the mouse move the platform queues after a release of the capture
    kDisable,
    kEnable,
    kSteal
};
}

inline const char* EventName(events::Event e) {
    static const char* names[] = {"move in", "move in (2)",  "move out",     "move out (2)",
                                  "down",    "double-click", "up",           "move after release",
                                  "disable", "enable",       "capture taken"};
    return names[e];
}

struct Step {
    events::Event ev;
    StepResult expect; // tracking, pressed, capture, commands, repaint, checked
};

struct Sequence {
    const char* name;
    UINT nStyle;
    std::vector<Step> steps;
};

//                       tracking pressed capture commands repaint checked
const StepResult kIdle = {0, 0, 0, 0, 0, 0};

// The press handling that every flat button kind keeps, the caption button included: a
// double-click is two clicks, dragging out cancels, a disabled button ignores the mouse.
inline std::vector<Sequence> CommonPressSequences(UINT nDisabledStyle) {
    using namespace events;
    return {
        {"double-click, plain",
         0,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 1, 1, 0}},
          {kDblClk, {1, 1, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 1, 1, 0}}}},
        {"double-click, two-state flips twice",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 1, 1, 1}},
          {kDblClk, {1, 1, 1, 0, 1, 1}},
          {kUp, {0, 0, 0, 1, 1, 0}}}},
        {"drag out, release outside",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kMoveOut, {1, 0, 1, 0, 1, 0}},
          {kMoveOut2, {1, 0, 1, 0, 0, 0}},
          {kUp, {0, 0, 0, 0, 0, 0}}}},
        // Only a script or a lost release produces the second press. Made outside, it is
        // no press of the button until the pointer comes in (as after dragging out), and
        // the button never stays drawn pressed after the release outside.
        {"drag out, press again, release outside",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kMoveOut, {1, 0, 1, 0, 1, 0}},
          {kDown, {1, 0, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 0, 0, 0}}}},
        {"drag out, press again, come in, release inside",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kMoveOut, {1, 0, 1, 0, 1, 0}},
          {kDown, {1, 0, 1, 0, 1, 0}},
          {kMoveIn, {1, 1, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 1, 1, 1}}}},
        {"created disabled",
         FBS_DISABLED | nDisabledStyle,
         {{kMoveIn, kIdle},
          {kDown, kIdle},
          {kMoveOut, kIdle},
          {kUp, kIdle},
          {kMoveIn, kIdle},
          {kDblClk, kIdle},
          {kUp, kIdle}}},
    };
}

// Walks sequences of mouse events over a fresh button each, comparing every step.
class FlatButtonEvents : public ButtonFixture {
protected:
    void Apply(events::Event ev) {
        using namespace events;
        RECT rc;
        ::GetClientRect(Button(), &rc);
        const int w = rc.right, h = rc.bottom;
        switch (ev) {
        case kMoveIn:
            MoveTo(w / 2, h / 2);
            break;
        case kMoveIn2:
            MoveTo(2, 2);
            break;
        case kMoveOut: // over the parent, left of the button
            MoveTo(-10, h / 2);
            break;
        case kMoveOut2: // over the parent, below it
            MoveTo(w / 2, h + 10);
            break;
        case kDown:
            Press(true);
            break;
        case kDblClk:
            emu::inject_mouse_button(emu::MouseButton::left, true);
            EXPECT_EQ((UINT)WM_LBUTTONDBLCLK, PeekButtonMessage())
                << "second press is a double-click";
            PumpInput();
            break;
        case kUp:
            Release();
            break;
        case kAfterUp:
            PumpInput();
            break;
        case kDisable:
            m_pButton->SetEnabled(false);
            break;
        case kEnable:
            m_pButton->SetEnabled(true);
            break;
        case kSteal:
            ::SetCapture(m_parent.m_hWnd);
            break;
        }
    }

    template <class Button = CFlatButton>
    void Run(const Sequence& seq, RECT rc = {20, 20, 140, 50}, LPCTSTR lpszText = "Button") {
        SCOPED_TRACE(seq.name);
        // A fresh button, the pointer over the parent, the last click long ago.
        delete m_pButton;
        m_pButton = NULL;
        ::ReleaseCapture();
        host_.advance_clock(2000);
        POINT pt = {kParentX + 250, kParentY + 150};
        emu::inject_mouse_move(pt);
        Settle();
        MakeButton<Button>(seq.nStyle, 0, lpszText, rc);
        for (size_t i = 0; i < seq.steps.size(); ++i) {
            Apply(seq.steps[i].ev);
            EXPECT_EQ(seq.steps[i].expect, Observe())
                << "step " << i << " (" << EventName(seq.steps[i].ev) << ")";
        }
        ::ReleaseCapture();
        Settle();
    }
};

// ---- painting -----------------------------------------------------------------------------------

class FlatButtonPaint : public ButtonFixture {
protected:
    // Every pixel of the outer bevel and of the ring inside it.
    void ExpectFrame(COLORREF a, COLORREF b, COLORREF ring) {
        RECT rc;
        ::GetClientRect(Button(), &rc);
        const int w = rc.right, h = rc.bottom;
        int nBad = 0;
        auto expect = [&](int x, int y, COLORREF c, const char* what) {
            COLORREF actual = Pixel(x, y);
            if (actual != c && nBad++ < 3)
                ADD_FAILURE() << what << " pixel (" << x << "," << y << ") expected " << Rgb(c)
                              << " actual " << Rgb(actual);
        };
        for (int x = 0; x < w; ++x)
            expect(x, 0, a, "top row");
        for (int y = 0; y < h; ++y)
            expect(0, y, a, "left column");
        for (int y = 1; y < h; ++y)
            expect(w - 1, y, b, "right column");
        for (int x = 1; x < w; ++x)
            expect(x, h - 1, b, "bottom row");
        for (int x = 1; x < w - 1; ++x) {
            expect(x, 1, ring, "ring top");
            expect(x, h - 2, ring, "ring bottom");
        }
        for (int y = 1; y < h - 1; ++y) {
            expect(1, y, ring, "ring left");
            expect(w - 2, y, ring, "ring right");
        }
    }
};

struct CaptionCase {
    const char* name;
    UINT nStyle;
    POINT ptShadow, ptMain;
    bool bNoMain;
};

// Checks the drawn caption against the reference inside the bevel and hover ring, and
// proves that the comparison sees a one-pixel shift of either copy.
inline void ExpectCaption(HWND hButton, int cx, int cy, const SKINSCHEME& s, LPCTSTR lpszFace,
                          LPCTSTR lpszText, const CaptionCase& c) {
    SCOPED_TRACE(c.name);
    const RECT rcInner = {2, 2, cx - 2, cy - 2};
    emu::Surface ref =
        ReferenceCaption(cx, cy, s, lpszFace, lpszText, c.ptShadow, c.ptMain, c.bNoMain);
    ASSERT_GT(CountColour(ref, rcInner, s.shadow), 0) << "no shadow text drawn";
    if (!c.bNoMain) {
        ASSERT_GT(CountColour(ref, rcInner, RGB(0, 0, 0)), 0) << "no black text drawn";
    }
    std::string first;
    EXPECT_EQ(0, CompareWithReference(hButton, ref, rcInner, &first)) << first;

    POINT shadowShifted = {c.ptShadow.x + 1, c.ptShadow.y};
    emu::Surface off =
        ReferenceCaption(cx, cy, s, lpszFace, lpszText, shadowShifted, c.ptMain, c.bNoMain);
    EXPECT_GT(CompareWithReference(hButton, off, rcInner), 0) << "shadow shifted right";
    if (!c.bNoMain) {
        POINT mainShifted = {c.ptMain.x, c.ptMain.y + 1};
        off = ReferenceCaption(cx, cy, s, lpszFace, lpszText, c.ptShadow, mainShifted, false);
        EXPECT_GT(CompareWithReference(hButton, off, rcInner), 0) << "main copy shifted down";
    }
}

} // namespace kit_test
