// Runs the program's start-up on the headless host: the queued steps run one at a time
// whenever the (possibly nested) modal loop is idle. Gives the tests the test dialog, its
// buttons and the state of its caption bar, and a model of the runtime's generator.
#pragma once

#include "afx/afxwin.h"
#include "app/SkinApp.h"
#include "demo/TestDialog.h"
#include "emu/gdi_internal.h"
#include "kit/alloc_failure.h"
#include "kit/kit_state.h"
#include "skin/CaptionBar.h"
#include "skin/CaptionButton.h"
#include "skin/FlatButton.h"
#include "skin/SkinDialog.h"
#include "skin/SkinTemplate.h"
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>

namespace kit_test {

// Protected state reached through member pointers taken in derived classes.
struct TestDialogState : CTestDialog {
    static CFlatButton* CTestDialog::*Button(UINT nID) {
        static CFlatButton* CTestDialog::*const members[] = {
            &TestDialogState::m_pBtnDlgColor,    &TestDialogState::m_pBtnBlueButton,
            &TestDialogState::m_pBtnCaption,     &TestDialogState::m_pBtnTwoStates,
            &TestDialogState::m_pBtnBtnColor,    &TestDialogState::m_pBtnRandomWindow,
            &TestDialogState::m_pBtnRandomColors};
        return members[nID - ID_TEST_DLGCOLOR];
    }
};
// The C runtime's generator, as documented, for expected values of longer runs.
struct RandModel {
    uint32_t state = 1;
    int Next() {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7fff);
    }
};

class DemoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Every run of the program starts from the generator's initial state.
        srand(1);
        host_.set_out_of_steps([this] { return CloseWhatIsOpen(); });
    }
    void TearDown() override { StopFailingAllocations(); }

    // Start-up as the program does it: returns when the main window's modal run ends.
    void RunProgram() {
        theApp.InitInstance();
        EXPECT_EQ(NULL, theApp.m_pMainWnd) << "main-window pointer outlived the dialog";
        EXPECT_EQ(0u, host_.pending_steps()) << "the run ended before its steps";
    }

    void Step(std::function<void()> step) { host_.queue(std::move(step)); }

    CTestDialog* Dialog() { return static_cast<CTestDialog*>(theApp.m_pMainWnd); }
    CFlatButton* Button(UINT nID) { return Dialog()->*TestDialogState::Button(nID); }
    int DialogScheme(CSkinDialog* p) { return p->*SkinDialogState::Scheme(); }
    CCaptionBar* Bar(CSkinDialog* p) { return p->*SkinDialogState::Bar(); }
    int BarScheme(CSkinDialog* p) { return Bar(p)->*CaptionBarState::Scheme(); }
    CFlatButton* CaptionButton(CSkinDialog* p, UINT nID) {
        return static_cast<CFlatButton*>(
            CWnd::FromHandlePermanent(::GetDlgItem(Bar(p)->m_hWnd, nID)));
    }
    static int SchemeOf(CFlatButton* p) { return kit_test::SchemeOf(p); }
    static int IsDisabled(CFlatButton* p) { return kit_test::IsDisabled(p); }

    // A click in the middle of a window, long after the previous one.
    void Click(HWND hWnd) {
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        ClickAt(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    }
    void ClickAt(POINT screen) {
        host_.advance_clock(1000);
        emu::inject_mouse_move(screen);
        emu::inject_mouse_button(emu::MouseButton::left, true);
        emu::inject_mouse_button(emu::MouseButton::left, false);
    }
    // Clicks a test dialog button through the mouse, as a user does.
    void ClickButton(UINT nID) { Click(::GetDlgItem(Dialog()->m_hWnd, nID)); }

    // The random window open over the test dialog (the popup it owns), or NULL.
    CSkinDialog* RandomWindow() {
        if (Dialog() == NULL) return NULL;
        for (HWND h = ::GetTopWindow(NULL); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
            if (::GetWindow(h, GW_OWNER) == Dialog()->m_hWnd)
                return static_cast<CSkinDialog*>(CWnd::FromHandlePermanent(h));
        return NULL;
    }

    // When the steps run out: close the random window, then the test dialog.
    bool CloseWhatIsOpen() {
        if (CSkinDialog* p = RandomWindow()) {
            p->PostMessage(WM_CLOSE);
            return true;
        }
        if (Dialog() != NULL && ::IsWindow(Dialog()->m_hWnd)) {
            Dialog()->PostMessage(WM_CLOSE);
            return true;
        }
        return false;
    }

    test_support::HeadlessSession m_session;
    test_support::StepDriver& host_ = m_session.host;
};

} // namespace kit_test
