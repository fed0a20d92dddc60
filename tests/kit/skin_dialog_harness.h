// Runs a skinned dialog modally on the headless host and drives it step by step: each
// step runs when the dialog's message loop is idle (everything posted is handled and
// painted), then hands control back. The last step ends the modal run.
#pragma once

#include "host/headless/headless_host.h"
#include "skin/CaptionBar.h"
#include "skin/SkinDialog.h"
#include "skin/SkinScheme.h"
#include "skin/SkinTemplate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

inline std::string RectStr(const RECT& rc) {
    char buf[80];
    snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", (int)rc.left, (int)rc.top, (int)rc.right,
             (int)rc.bottom);
    return buf;
}

inline std::string ColourStr(uint32_t pixel) {
    char buf[40];
    snprintf(buf, sizeof buf, "%u,%u,%u", (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    return buf;
}

// 0x00RRGGBB of a COLORREF, as surfaces hold them.
inline uint32_t Px(COLORREF c) {
    return emu::pixel_from_colorref(c);
}

inline RECT WindowRectOf(HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

class SkinDialogHarness {
public:
    using Step = std::function<void()>;

    SkinDialogHarness() {
        emu::set_host(&m_host);
        emu::reset_window_system();
    }
    ~SkinDialogHarness() {
        emu::reset_window_system();
        emu::set_host(nullptr);
    }

    headless::HeadlessHost& Host() { return m_host; }

    // Runs dlg modally from a template placing its window at (x, y) with size cx x cy in
    // pixels (the system font's dialog units are 2 x 2 pixels); runs the steps, then ends
    // the run with IDCANCEL.
    void Run(CSkinDialog& dlg, int x, int y, int cx, int cy, std::vector<Step> steps) {
        m_template = SKINDLGTEMPLATE();
        m_template.dlg.style = WS_POPUP | WS_VISIBLE;
        m_template.dlg.x = short(x / 2);
        m_template.dlg.y = short(y / 2);
        m_template.dlg.cx = short(cx / 2);
        m_template.dlg.cy = short(cy / 2);
        dlg.InitModalIndirect(&m_template.dlg, NULL, NULL);

        // A dialog whose window came out elsewhere would make every check below misleading.
        m_host.queue([&dlg, x, y, cx, cy] {
            RECT expected = {x, y, x + cx, y + cy};
            ASSERT_EQ(RectStr(expected), RectStr(WindowRectOf(dlg.GetSafeHwnd())));
        });
        for (Step& step : steps)
            m_host.queue(std::move(step));
        m_host.queue([&dlg] { dlg.EndDialog(IDCANCEL); });
        // Should a step end the run early, nothing is left waiting.
        m_host.set_out_of_steps([&dlg] {
            if (::IsWindow(dlg.GetSafeHwnd())) dlg.EndDialog(IDCANCEL);
            return ::IsWindow(dlg.GetSafeHwnd()) != FALSE;
        });
        dlg.DoModal();
        EXPECT_EQ(0u, m_host.pending_steps()) << "the modal run ended before its steps";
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
    headless::HeadlessHost m_host;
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
    ExpectSameImage(expected, s->pixels, w, h, skip, what);
}
