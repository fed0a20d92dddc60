// Shared set-up of the class library tests: a fresh window system, a scripted host, an
// application object, and a check that every window and GDI object made by a test is gone
// by its end.
#pragma once

#include "afx/afxwin.h"
#include "afx_printers.h"
#include "emu/host.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        emu::reset_window_system();
        m_nUserObjects = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
        m_nGdiObjects = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    }
    void TearDown() override {
        AfxOnIdleCleanup();
        EXPECT_EQ(m_nUserObjects, ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS))
            << "windows left alive";
        EXPECT_EQ(m_nGdiObjects, ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS))
            << "GDI objects left alive";
        emu::reset_window_system();
    }

    test_support::StepDriver m_driver;
    CWinApp m_app;
    DWORD m_nUserObjects = 0;
    DWORD m_nGdiObjects = 0;
};

// A top-level window with an object, for parents and owners.
inline BOOL CreatePopup(CWnd& wnd, int x = 100, int y = 100, int cx = 300, int cy = 200) {
    return wnd.CreateEx(0, NULL, "popup", WS_POPUP | WS_VISIBLE, x, y, cx, cy, NULL, NULL);
}

// The 24-byte in-memory template of a dialog without controls: header, then the menu,
// class and title words, all zero.
#pragma pack(push, 2)
struct TestDlgTemplate {
    DLGTEMPLATE dlg;
    WORD wMenu;
    WORD wClass;
    WORD wTitle;
};
#pragma pack(pop)

inline TestDlgTemplate MakeDlgTemplate(DWORD style = WS_POPUP | WS_VISIBLE) {
    TestDlgTemplate t = {};
    t.dlg.style = style;
    t.dlg.x = 10;
    t.dlg.y = 50;
    t.dlg.cx = 300;
    t.dlg.cy = 150;
    return t;
}
