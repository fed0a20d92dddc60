// CFlatButton: the press and hover state machine walked as tables of mouse events, the
// operations' repaints, and the painted bevel, hover frame and caption.
#include "button_fixture.h"

#include <vector>

namespace {

using kit_test::ButtonFixture;
using kit_test::FlatButtonEvents;
using kit_test::kIdle;
using kit_test::Sequence;
using kit_test::StepResult;
using namespace kit_test::events;

TEST_F(FlatButtonEvents, PressDragAndRelease) {
    const Sequence sequences[] = {
        {"click", 0, {{kMoveIn, kIdle}, {kDown, {1, 1, 1, 0, 1, 0}}, {kUp, {0, 0, 0, 1, 1, 0}}}},
        {"drag out and back in",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kMoveOut, {1, 0, 1, 0, 1, 0}},
          {kMoveIn, {1, 1, 1, 0, 1, 0}},
          {kMoveIn2, {1, 1, 1, 0, 0, 0}},
          {kUp, {0, 0, 0, 1, 1, 1}}}},
        {"checked without toggle stays checked",
         FBS_CHECKED,
         {{kMoveIn, {0, 0, 0, 0, 0, 1}}, {kDown, {1, 1, 1, 0, 1, 1}}, {kUp, {0, 0, 0, 1, 1, 1}}}},
        {"button-up without a press",
         0,
         {{kMoveOut, kIdle}, {kDown, kIdle}, {kMoveIn, kIdle}, {kUp, kIdle}}},
        {"ignored style bits 0x08 0x10 0x80",
         0x98,
         {{kMoveIn, kIdle}, {kDown, {1, 1, 1, 0, 1, 0}}, {kUp, {0, 0, 0, 1, 1, 0}}}},
    };
    for (const Sequence& seq : sequences)
        Run(seq);
    for (const Sequence& seq : kit_test::CommonPressSequences(0))
        if (!(seq.nStyle & FBS_DISABLED)) Run(seq);
}

TEST_F(FlatButtonEvents, HoverTakesAndGivesBackTheCapture) {
    const Sequence sequences[] = {
        {"hover on and off",
         FBS_HOVER,
         {{kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kMoveIn2, {0, 0, 1, 0, 0, 0}},
          {kMoveOut, {0, 0, 0, 0, 1, 0}},
          {kMoveOut2, kIdle}}},
        // Windows follows every release of the capture with a mouse move at the pointer,
        // so a hover button still under it takes the capture back at once.
        {"hover click, then hover again",
         FBS_HOVER,
         {{kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kUp, {0, 0, 0, 1, 1, 0}},
          {kAfterUp, {0, 0, 1, 0, 1, 0}},
          {kMoveIn2, {0, 0, 1, 0, 0, 0}}}},
        {"hover, drag out, release outside",
         FBS_HOVER,
         {{kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kMoveOut, {1, 0, 1, 0, 1, 0}},
          {kUp, kIdle},
          {kAfterUp, kIdle}}},
        {"hovering button-up releases without repaint",
         FBS_HOVER,
         {{kMoveOut, kIdle},
          {kDown, kIdle},
          {kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kUp, kIdle},
          {kAfterUp, {0, 0, 1, 0, 1, 0}}}},
    };
    for (const Sequence& seq : sequences)
        Run(seq);
}

TEST_F(FlatButtonEvents, DisabledIgnoresTheMouse) {
    const UINT kAll = FBS_HOVER | FBS_TOGGLE | FBS_STILLTEXT;
    const Sequence sequences[] = {
        // Disabling gives up a held capture, or it would swallow every later mouse message.
        {"disabled during a press",
         kAll,
         {{kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kDisable, {0, 0, 0, 0, 1, 0}},
          {kUp, kIdle},
          {kMoveOut, kIdle}}},
        {"disabled while hovered, enabled again",
         FBS_HOVER,
         {{kMoveIn, {0, 0, 1, 0, 1, 0}},
          {kDisable, {0, 0, 0, 0, 1, 0}},
          {kMoveIn2, kIdle},
          {kEnable, {0, 0, 0, 0, 1, 0}},
          {kMoveIn, {0, 0, 1, 0, 1, 0}}}},
        // Another window taking the capture ends the press: no stale pressed look.
        {"capture taken during a press",
         FBS_TOGGLE,
         {{kMoveIn, kIdle},
          {kDown, {1, 1, 1, 0, 1, 0}},
          {kSteal, {0, 0, 0, 0, 1, 0}},
          {kUp, kIdle}}},
    };
    for (const Sequence& seq : sequences)
        Run(seq);
    for (const Sequence& seq : kit_test::CommonPressSequences(kAll))
        if (seq.nStyle & FBS_DISABLED) Run(seq);
}

TEST_F(ButtonFixture, MouseGoesElsewhereOnceTheDisabledButtonLetGo) {
    MakeButton(0, 0, "Button");
    MoveTo(60, 15);
    Press(true);
    m_pButton->SetEnabled(false);
    ASSERT_EQ(NULL, ::GetCapture());
    MoveTo(-10, 15); // over the parent
    MSG msg;
    EXPECT_EQ(0, ::PeekMessage(&msg, Button(), WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
}

TEST_F(ButtonFixture, ConstructorReadsStyleBitsAndReducesTheScheme) {
    struct Case {
        UINT nStyle;
        int nScheme;
        int hover, toggle, still, disabled, checked, scheme;
    } cases[] = {
        {0x00, 0, 0, 0, 0, 0, 0, 0},         {0x67, 5, 1, 1, 1, 1, 1, 5},
        {0x98, 6, 0, 0, 0, 0, 0, 0},         {0xFFFFFF98, 32767, 0, 0, 0, 0, 0, 1},
        {FBS_CHECKED, -1, 0, 0, 0, 0, 1, 5},
    };
    using S = kit_test::FlatButtonState;
    for (const Case& c : cases) {
        CFlatButton b(c.nStyle, c.nScheme);
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.nStyle);
        EXPECT_EQ(c.hover, b.*S::Hover());
        EXPECT_EQ(c.toggle, b.*S::Toggle());
        EXPECT_EQ(c.still, b.*S::StillText());
        EXPECT_EQ(c.disabled, b.*S::Disabled());
        EXPECT_EQ(c.checked, b.IsChecked());
        EXPECT_EQ(c.scheme, kit_test::SchemeOf(&b));
        EXPECT_EQ(0, b.*S::Tracking());
        EXPECT_EQ(0, b.*S::Pressed());
    }
}

TEST_F(ButtonFixture, SettersRepaintAlsoWhenDisabled) {
    struct Case {
        const char* name;
        void (*op)(CFlatButton*);
        int repaint;
    } cases[] = {
        {"SetScheme redraw", [](CFlatButton* p) { p->SetScheme(9, true); }, 1},
        {"SetScheme no redraw", [](CFlatButton* p) { p->SetScheme(10, false); }, 0},
        {"SetChecked", [](CFlatButton* p) { p->SetChecked(true); }, 1},
        {"SetText", [](CFlatButton* p) { p->SetText("Other"); }, 1},
        {"SetEnabled true", [](CFlatButton* p) { p->SetEnabled(true); }, 1},
        {"SetEnabled false", [](CFlatButton* p) { p->SetEnabled(false); }, 1},
    };
    for (UINT nStyle : {0u, (UINT)FBS_DISABLED}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (nStyle ? ", disabled" : ""));
            delete m_pButton;
            MakeButton(nStyle, 0, "Button");
            c.op(m_pButton);
            EXPECT_EQ(c.repaint, Observe().repaint);
        }
    }
    char text[32];
    ::GetWindowText(Button(), text, sizeof text);
    EXPECT_STREQ("Button", text);
    m_pButton->SetText("Other");
    ::GetWindowText(Button(), text, sizeof text);
    EXPECT_STREQ("Other", text);
    m_pButton->SetScheme(10, false);
    EXPECT_EQ(4, kit_test::SchemeOf(m_pButton)) << "10 modulo 6 was not stored";
}

TEST_F(ButtonFixture, SetTextWithoutAWindowDoesNothing) {
    CFlatButton b(0, 0);
    b.SetText("No window");
    EXPECT_EQ(NULL, b.m_hWnd);
}

// ---- painting ---------------------------------------------------------------------------------

using kit_test::FlatButtonPaint;

TEST_F(FlatButtonPaint, BevelRaisedAtRestSunkenWhenCheckedOrPressed) {
    const SKINSCHEME& s = SkinGetScheme(2);
    MakeButton(0, 2, "");
    ExpectFrame(s.light, s.shadow, s.face);
    MoveTo(60, 15);
    Press(true);
    ::UpdateWindow(Button());
    ExpectFrame(s.shadow, s.light, s.face);
    MoveTo(-10, 15); // dragged out: raised again
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.face);
    Press(false);
    delete m_pButton;
    MakeButton(FBS_CHECKED, 2, "");
    ExpectFrame(s.shadow, s.light, s.face);
}

TEST_F(FlatButtonPaint, SchemeRowsAfterReduction) {
    const struct { int nScheme, row; } cases[] = {{32767, 1}, {6, 0}, {5, 5}, {-1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScheme);
        delete m_pButton;
        MakeButton(0, c.nScheme, "");
        const SKINSCHEME& s = SkinGetScheme(c.row);
        EXPECT_EQ(s.face, Pixel(60, 15)) << kit_test::Rgb(Pixel(60, 15));
        EXPECT_EQ(s.light, Pixel(0, 0));
        EXPECT_EQ(s.shadow, Pixel(119, 29));
    }
    m_pButton->SetScheme(3, true);
    ::UpdateWindow(Button());
    EXPECT_EQ(SkinGetScheme(3).face, Pixel(60, 15));
}

TEST_F(FlatButtonPaint, HoverFrameWhileHoveredOrPressedInside) {
    const SKINSCHEME& s = SkinGetScheme(4);
    MakeButton(FBS_HOVER, 4, "");
    ExpectFrame(s.light, s.shadow, s.face);
    MoveTo(60, 15);
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.darkShadow);
    Press(true);
    ::UpdateWindow(Button());
    ExpectFrame(s.shadow, s.light, s.darkShadow);
    MoveTo(-10, 15); // dragged out: no frame
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.face);
    MoveTo(60, 15);
    Release(); // the click's repaint comes after the release: frame gone
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.face);
    PumpInput(); // the platform's mouse move after the release: hovered again
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.darkShadow);
    MoveTo(-10, 15);
    ::UpdateWindow(Button());
    ExpectFrame(s.light, s.shadow, s.face);
}

using kit_test::CaptionCase;
using kit_test::ExpectCaption;

TEST_F(FlatButtonPaint, CaptionCopiesAtRestSunkenStillAndDisabled) {
    // 160 x 30 with 5 characters: x0 = 80 - 20 - 8 = 52, y0 = 15 - 8 = 7.
    const CaptionCase cases[] = {
        {"at rest", 0, {53, 8}, {52, 7}, false},
        {"sunken", FBS_CHECKED, {54, 9}, {53, 8}, false},
        {"still, at rest", FBS_STILLTEXT, {53, 8}, {52, 7}, false},
        {"still, sunken", FBS_STILLTEXT | FBS_CHECKED, {54, 9}, {52, 7}, false},
        {"disabled", FBS_DISABLED, {53, 8}, {0, 0}, true},
        {"disabled, sunken", FBS_DISABLED | FBS_CHECKED, {54, 9}, {0, 0}, true},
    };
    const SKINSCHEME& s = SkinGetScheme(1);
    for (const CaptionCase& c : cases) {
        delete m_pButton;
        MakeButton(c.nStyle, 1, "Hello", RECT{20, 20, 180, 50});
        ExpectCaption(Button(), 160, 30, s, "MS Sans Serif", "Hello", c);
    }
}

TEST_F(FlatButtonPaint, NegativeOriginEstimateFallsBackTo12) {
    // 100 pixels wide: 10 characters give 50 - 40 - 8 = 2, 11 characters give -2, so 12.
    const struct {
        LPCTSTR text;
        CaptionCase expect, naive;
    } cases[] = {
        {"ABCDEFGHIJ",
         {"10 characters", 0, {3, 8}, {2, 7}, false},
         {"", 0, {13, 8}, {12, 7}, false}},
        {"ABCDEFGHIJK",
         {"11 characters", 0, {13, 8}, {12, 7}, false},
         {"", 0, {-1, 8}, {-2, 7}, false}},
    };
    const SKINSCHEME& s = SkinGetScheme(0);
    for (const auto& c : cases) {
        delete m_pButton;
        MakeButton(0, 0, c.text, RECT{20, 20, 120, 50});
        ExpectCaption(Button(), 100, 30, s, "MS Sans Serif", c.text, c.expect);
        emu::Surface wrong = kit_test::ReferenceCaption(100, 30, s, "MS Sans Serif", c.text,
                                                        c.naive.ptShadow, c.naive.ptMain, false);
        EXPECT_GT(kit_test::CompareWithReference(Button(), wrong, RECT{2, 2, 98, 28}), 0)
            << c.expect.name << ": drawn at the other origin";
    }
}

} // namespace
