// CTestDialog: its seven buttons and commands, driven through real clicks on the
// program's own start-up, with the generator in its start state as in every run.
#include "demo_fixture.h"

#include <cstring>
#include <set>
#include <string>

namespace {

using kit_test::DemoFixture;
using kit_test::RandModel;

std::string WindowText(HWND h) {
    char text[256] = "";
    ::GetWindowText(h, text, sizeof text);
    return text;
}

class TestDialog : public DemoFixture {};

TEST_F(TestDialog, CreatesTheSevenButtons) {
    const struct {
        UINT nID;
        const char* text;
        int hover, toggle, still, scheme;
        RECT rc;
    } rows[] = {
        {1025, "Change Dlg Color", 0, 0, 0, 5, {10, 40, 130, 70}},
        {1026, "Disable Blue Button", 1, 1, 1, 0, {140, 40, 270, 70}},
        {1027, "Change Caption", 1, 0, 1, 1, {115, 90, 260, 130}},
        {1028, "2 States", 1, 1, 1, 3, {10, 80, 100, 110}},
        {1029, "Change Btn Color", 1, 0, 0, 2, {280, 40, 440, 120}},
        {1030, "Create Random Colored Window", 1, 0, 0, 4, {20, 140, 440, 165}},
        {1031, "Random Colors", 0, 0, 0, 5, {20, 170, 440, 195}},
    };
    bool bRan = false;
    Step([&] {
        bRan = true;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.text);
            CFlatButton* p = Button(row.nID);
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(::GetDlgItem(Dialog()->m_hWnd, row.nID), p->m_hWnd);
            EXPECT_EQ(row.text, WindowText(p->m_hWnd));
            EXPECT_EQ(row.hover, p->*kit_test::FlatButtonState::Hover());
            EXPECT_EQ(row.toggle, p->*kit_test::FlatButtonState::Toggle());
            EXPECT_EQ(row.still, p->*kit_test::FlatButtonState::StillText());
            EXPECT_EQ(row.scheme, SchemeOf(p));
            EXPECT_FALSE(p->IsChecked());
            EXPECT_EQ(0, IsDisabled(p));
            EXPECT_EQ((LONG)(WS_CHILD | WS_VISIBLE), ::GetWindowLong(p->m_hWnd, GWL_STYLE));
            CRect rc;
            p->GetWindowRect(&rc);
            Dialog()->ScreenToClient(&rc);
            EXPECT_EQ(CRect(row.rc), rc);
        }
        EXPECT_EQ("This is a test window", WindowText(Dialog()->m_hWnd));
        EXPECT_EQ(3, DialogScheme(Dialog()));
    });
    RunProgram();
    EXPECT_TRUE(bRan);
}

// Each first command of a run, from the generator's start state (its first number is 41).
TEST_F(TestDialog, FirstChangeDlgColorIsBlue) {
    Step([&] { ClickButton(ID_TEST_DLGCOLOR); });
    Step([&] {
        EXPECT_EQ(5, DialogScheme(Dialog()));
        EXPECT_EQ(5, BarScheme(Dialog()));
        for (UINT nID = ID_CAPTION_CLOSE; nID <= ID_CAPTION_TOPMOST; ++nID)
            EXPECT_EQ(5, SchemeOf(CaptionButton(Dialog(), nID))) << nID;
        EXPECT_EQ(2, SchemeOf(Button(ID_TEST_BTNCOLOR))) << "flat buttons keep theirs";
    });
    RunProgram();
}

TEST_F(TestDialog, FirstRandomColorsGivesEachPartItsNumber) {
    Step([&] { ClickButton(ID_TEST_RANDOMCOLORS); });
    Step([&] {
        EXPECT_EQ(5, DialogScheme(Dialog()));
        EXPECT_EQ(5, BarScheme(Dialog()));
        const struct {
            UINT nID;
            int scheme;
        } expect[] = {{ID_CAPTION_CLOSE, 4},
                      {ID_CAPTION_MAXIMIZE, 4},
                      {ID_CAPTION_MINIMIZE, 5},
                      {ID_CAPTION_TOPMOST, 4},
                      {ID_CAPTION_PIN, 0}};
        for (const auto& e : expect)
            EXPECT_EQ(e.scheme, SchemeOf(CaptionButton(Dialog(), e.nID))) << e.nID;
    });
    // The dialog's own scheme goes down to the bar and every caption button again.
    Step([&] { ClickButton(ID_TEST_DLGCOLOR); });
    Step([&] {
        int n = DialogScheme(Dialog()); // 11478 % 6
        EXPECT_EQ(0, n);
        EXPECT_EQ(n, BarScheme(Dialog()));
        for (UINT nID = ID_CAPTION_CLOSE; nID <= ID_CAPTION_TOPMOST; ++nID)
            EXPECT_EQ(n, SchemeOf(CaptionButton(Dialog(), nID))) << nID;
    });
    RunProgram();
}

TEST_F(TestDialog, ChangeCaptionWalksTheFiveSlots) {
    const char* slots[] = {"Quillet Corp", "Quillet", "M592"}; // then web address, copyright
    RandModel model;
    std::set<int> seen;
    for (int i = 0; i < 8; ++i) {
        int slot = model.Next() % 5;
        Step([&] { ClickButton(ID_TEST_CAPTION); });
        Step([&, slot, i] {
            std::string caption = (LPCTSTR)Dialog()->GetCaption();
            SCOPED_TRACE(testing::Message() << "click " << i << ", slot " << slot);
            if (i == 0) {
                EXPECT_EQ("Quillet", caption) << "the first caption of a run";
            }
            if (slot < 3) {
                EXPECT_EQ(slots[slot], caption);
            } else if (slot == 3) {
                EXPECT_EQ(0u, caption.find("https://")) << caption;
            } else {
                EXPECT_EQ(0u, caption.find("Copyright")) << caption;
            }
            EXPECT_LE(caption.size(), 49u);
            EXPECT_EQ(caption, WindowText(Dialog()->m_hWnd));
            seen.insert(slot);
        });
    }
    RunProgram();
    EXPECT_EQ(5u, seen.size()) << "eight clicks reach every slot";
}

TEST_F(TestDialog, BlueButtonRelabelsAndDisablesTheBlueOne) {
    Step([&] { ClickButton(ID_TEST_BLUEBUTTON); });
    Step([&] {
        EXPECT_TRUE(Button(ID_TEST_BLUEBUTTON)->IsChecked());
        EXPECT_EQ("Enable Blue Button", WindowText(Button(ID_TEST_BLUEBUTTON)->m_hWnd));
        EXPECT_EQ(1, IsDisabled(Button(ID_TEST_DLGCOLOR)));
        EXPECT_NE(Button(ID_TEST_DLGCOLOR)->m_hWnd, ::GetCapture()) << "disabled and captured";
        ClickButton(ID_TEST_DLGCOLOR); // disabled: no command, no number drawn
    });
    Step([&] {
        EXPECT_EQ(3, DialogScheme(Dialog()));
        ClickButton(ID_TEST_CAPTION);
    });
    Step([&] {
        EXPECT_EQ("Quillet", std::string(Dialog()->GetCaption())) << "41 is still the next number";
        ClickButton(ID_TEST_RANDOMCOLORS); // recolours the dialog all the same
    });
    Step([&] {
        EXPECT_EQ(18467 % 6, DialogScheme(Dialog()));
        ClickButton(ID_TEST_BLUEBUTTON);
    });
    Step([&] {
        EXPECT_FALSE(Button(ID_TEST_BLUEBUTTON)->IsChecked());
        EXPECT_EQ("Disable Blue Button", WindowText(Button(ID_TEST_BLUEBUTTON)->m_hWnd));
        EXPECT_EQ(0, IsDisabled(Button(ID_TEST_DLGCOLOR)));
        ClickButton(ID_TEST_DLGCOLOR);
    });
    Step([&] { EXPECT_EQ(26962 % 6, DialogScheme(Dialog())) << "the ninth number"; });
    RunProgram();
}

TEST_F(TestDialog, TwoStatesAndChangeBtnColor) {
    Step([&] { ClickButton(ID_TEST_TWOSTATES); });
    Step([&] {
        EXPECT_TRUE(Button(ID_TEST_TWOSTATES)->IsChecked());
        EXPECT_EQ(3, DialogScheme(Dialog()));
        ClickButton(ID_TEST_BTNCOLOR);
    });
    Step([&] {
        EXPECT_EQ(41 % 6, SchemeOf(Button(ID_TEST_BTNCOLOR))) << "no number drawn by 2 States";
        EXPECT_EQ(3, DialogScheme(Dialog()));
        ClickButton(ID_TEST_TWOSTATES);
    });
    Step([&] { EXPECT_FALSE(Button(ID_TEST_TWOSTATES)->IsChecked()); });
    RunProgram();
}

TEST_F(TestDialog, CloseEndsTheRunWithZero) {
    // By the close message itself, and by the caption bar's close button.
    for (int by = 0; by < 2; ++by) {
        SCOPED_TRACE(by ? "close button" : "WM_CLOSE");
        Step([&, by] {
            if (by) {
                Click(::GetDlgItem(Bar(Dialog())->m_hWnd, ID_CAPTION_CLOSE));
            } else {
                Dialog()->PostMessage(WM_CLOSE);
            }
        });
        SKINDLGTEMPLATE tmpl = {{WS_POPUP | WS_VISIBLE, 0, 0, 10, 50, 300, 150}, 0, 0, 0};
        CTestDialog dlg("This is a test window", 3, TRUE, 0, CBS_TOP | CBS_CLOSEBOX, 0);
        dlg.InitModalIndirect(&tmpl.dlg, NULL, NULL);
        theApp.m_pMainWnd = &dlg;
        EXPECT_EQ(0, dlg.DoModal());
        EXPECT_EQ(0u, host_.pending_steps());
    }
}

TEST_F(TestDialog, MissingButtonsAreSkipped) {
    // The second (1026) and fifth (1029) buttons cannot be allocated.
    kit_test::FailNothrowAllocations(sizeof(CFlatButton), (1u << 1) | (1u << 4));
    Step([&] {
        kit_test::StopFailingAllocations();
        EXPECT_EQ(nullptr, Button(ID_TEST_BLUEBUTTON));
        EXPECT_EQ(nullptr, Button(ID_TEST_BTNCOLOR));
        EXPECT_EQ(NULL, ::GetDlgItem(Dialog()->m_hWnd, ID_TEST_BLUEBUTTON));
        ASSERT_NE(nullptr, Button(ID_TEST_TWOSTATES));
        // Their commands can still arrive (from anywhere): nothing to relabel or recolour.
        Dialog()->PostMessage(WM_COMMAND, ID_TEST_BLUEBUTTON, 0);
        Dialog()->PostMessage(WM_COMMAND, ID_TEST_BTNCOLOR, 0);
    });
    Step([&] {
        EXPECT_EQ(0, IsDisabled(Button(ID_TEST_DLGCOLOR)));
        ClickButton(ID_TEST_DLGCOLOR);
    });
    // "Change Btn Color" drew its number all the same: the dialog got the second one.
    Step([&] { EXPECT_EQ(18467 % 6, DialogScheme(Dialog())); });
    RunProgram();
}

TEST_F(TestDialog, NoButtonAtAll) {
    kit_test::FailNothrowAllocations(sizeof(CFlatButton), 0x7f);
    Step([&] {
        kit_test::StopFailingAllocations();
        // Every command but the random window, which needs no button of its own.
        for (UINT nID = ID_TEST_DLGCOLOR; nID <= ID_TEST_RANDOMCOLORS; ++nID) {
            EXPECT_EQ(nullptr, Button(nID));
            if (nID != ID_TEST_RANDOMWINDOW) Dialog()->PostMessage(WM_COMMAND, nID, 0);
        }
        EXPECT_NE(nullptr, CaptionButton(Dialog(), ID_CAPTION_CLOSE)) << "the bar keeps its own";
    });
    Step([&] { EXPECT_TRUE(::IsWindowEnabled(Dialog()->m_hWnd)); });
    RunProgram();
}

} // namespace
