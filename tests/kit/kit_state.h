// What the kit's window tests share: the protected state of the kit's classes, reached
// through member pointers taken in derived classes (the one legal way in from outside),
// and the formatting of pixels and rectangles in failure messages.
#pragma once

#include "emu/common/surface.h"
#include "skin/CaptionBar.h"
#include "skin/FlatButton.h"
#include "skin/SkinDialog.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace kit_test {

struct FlatButtonState : CFlatButton {
    static BYTE CFlatButton::*Tracking() { return &FlatButtonState::m_bTracking; }
    static BYTE CFlatButton::*Pressed() { return &FlatButtonState::m_bPressed; }
    static int CFlatButton::*Scheme() { return &FlatButtonState::m_nScheme; }
    static BYTE CFlatButton::*Disabled() { return &FlatButtonState::m_bDisabled; }
    static BYTE CFlatButton::*Hover() { return &FlatButtonState::m_bHover; }
    static BYTE CFlatButton::*Toggle() { return &FlatButtonState::m_bToggle; }
    static BYTE CFlatButton::*StillText() { return &FlatButtonState::m_bStillText; }
};

inline int SchemeOf(CFlatButton* p) {
    return p->*FlatButtonState::Scheme();
}
// The kit's own disabled state, not the window's.
inline bool IsDisabled(CFlatButton* p) {
    return p->*FlatButtonState::Disabled() != 0;
}

struct SkinDialogState : CSkinDialog {
    static int CSkinDialog::*Scheme() { return &SkinDialogState::m_nScheme; }
    static CCaptionBar* CSkinDialog::*Bar() { return &SkinDialogState::m_pCaptionBar; }
};

struct CaptionBarState : CCaptionBar {
    static int CCaptionBar::*Scheme() { return &CaptionBarState::m_nScheme; }
};

} // namespace kit_test

// 0x00RRGGBB of a COLORREF, as surfaces hold them.
inline uint32_t Px(COLORREF c) {
    return emu::pixel_from_colorref(c);
}

inline std::string RectStr(const RECT& rc) {
    char buf[80];
    snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", (int)rc.left, (int)rc.top, (int)rc.right,
             (int)rc.bottom);
    return buf;
}

// "r,g,b" of a 0x00RRGGBB pixel.
inline std::string ColourStr(uint32_t pixel) {
    char buf[40];
    snprintf(buf, sizeof buf, "%u,%u,%u", (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    return buf;
}

inline RECT WindowRectOf(HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return rc;
}
