// Runs a skinned dialog modally on the headless host and drives it step by step: each
// step runs when the dialog's message loop is idle (everything posted is handled and
// painted), then hands control back. The last step ends the modal run.
#pragma once

#include "kit/kit_state.h"
#include "skin/CaptionBar.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"
#include "skin/SkinTemplate.h"
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

const UINT kTopAllButtons =
    CBS_TOP | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;

// Opens the protected state to the tests.
class CProbeDialog : public CSkinDialog {
public:
    CProbeDialog(LPCTSTR lpszCaption, int nScheme, BOOL bSizable, UINT nCaptionStyle)
        : CSkinDialog(lpszCaption, nScheme, bSizable, 0, nCaptionStyle, 0) {}

    using CSkinDialog::m_bMaximized;
    using CSkinDialog::m_brBackground;
    using CSkinDialog::m_bSizable;
    using CSkinDialog::m_bSizing;
    using CSkinDialog::m_nScheme;
    using CSkinDialog::m_nSizeDir;
    using CSkinDialog::m_pCaptionBar;
    using CSkinDialog::m_ptGrab;
    using CSkinDialog::m_rcRestore;
    using CSkinDialog::m_strCaption;
};

// Puts a dialog's window at (x, y), cx x cy pixels: the system font's dialog units are
// 2 x 2 pixels.
inline void AttachTemplateAt(CDialog& dlg, SKINDLGTEMPLATE& record, int x, int y, int cx, int cy) {
    record = SKINDLGTEMPLATE();
    record.dlg.style = WS_POPUP | WS_VISIBLE;
    record.dlg.x = short(x / 2);
    record.dlg.y = short(y / 2);
    record.dlg.cx = short(cx / 2);
    record.dlg.cy = short(cy / 2);
    dlg.InitModalIndirect(&record.dlg, NULL, NULL);
}

class SkinDialogHarness {
public:
    using Step = std::function<void()>;

    test_support::StepDriver& Host() { return m_session.host; }

    // Runs dlg modally at (x, y) with size cx x cy in pixels; runs the steps, then ends
    // the run with IDCANCEL.
    void Run(CSkinDialog& dlg, int x, int y, int cx, int cy, std::vector<Step> steps) {
        AttachTemplateAt(dlg, m_template, x, y, cx, cy);
        // A dialog whose window came out elsewhere would make every check below misleading.
        m_session.host.Then([&dlg, x, y, cx, cy] {
            RECT expected = {x, y, x + cx, y + cy};
            ASSERT_EQ(RectStr(expected), RectStr(WindowRectOf(dlg.GetSafeHwnd())));
        });
        for (Step& step : steps)
            m_session.host.Then(std::move(step));
        m_session.RunModal(dlg);
    }

    // Screen-coordinate input; each call is one step of the run.
    static Step MoveTo(int x, int y) {
        return [x, y] { emu::inject_mouse_move(POINT{x, y}); };
    }
    static Step Press() {
        return [] { emu::inject_mouse_button(emu::MouseButton::left, true); };
    }
    static Step Release() {
        return [] { emu::inject_mouse_button(emu::MouseButton::left, false); };
    }

private:
    test_support::HeadlessSession m_session;
    SKINDLGTEMPLATE m_template;
};

// Compares two images of w x h pixels outside `skip` and reports the first few
// differences by pixel and colour.
inline void ExpectSameImage(const std::vector<uint32_t>& expected,
                            const std::vector<uint32_t>& actual, int w, int h, RECT skip,
                            const char* what) {
    ASSERT_EQ(size_t(w) * h, expected.size());
    ASSERT_EQ(size_t(w) * h, actual.size());
    int nBad = 0;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
            uint32_t want = expected[size_t(y) * w + x], got = actual[size_t(y) * w + x];
            if (want != got && nBad++ < 8)
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") expected "
                              << ColourStr(want) << " got " << ColourStr(got);
        }
    }
    EXPECT_EQ(0, nBad) << what << ": pixels that differ";
}

// The same for a window's pixels (client coordinates).
inline void ExpectPixels(HWND hWnd, const std::vector<uint32_t>& expected, int w, int h, RECT skip,
                         const char* what) {
    const emu::Surface* s = emu::window_surface(hWnd);
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(w, s->width);
    ASSERT_EQ(h, s->height);
    ExpectSameImage(expected, s->packed(), w, h, skip, what);
}

// Copies the window's pixels, repaints all of it and its children from scratch, and
// expects the same pixels: the strips the drag repainted left nothing stale behind.
inline void ExpectSameAsFreshPaint(HWND hWnd, const char* what) {
    const emu::Surface* s = emu::window_surface(hWnd);
    ASSERT_NE(nullptr, s);
    std::vector<uint32_t> dragged = s->packed();
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    s = emu::window_surface(hWnd);
    RECT none = {0, 0, 0, 0};
    ExpectSameImage(s->packed(), dragged, s->width, s->height, none, what);
}
