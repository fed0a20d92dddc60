// The caption bar's buttons: which are created where, and the state machine of its
// toggles, the lock and the dialog's z-order, walked as sequences of clicks.
#include "kit/caption_bar_fixture.h"

using namespace caption_bar_test;

namespace {

// ---- creation ---------------------------------------------------------------------------

struct CreationCase {
    const char* name;
    UINT nStyle;
    bool bSizable;
    std::vector<UINT> ids; // in button order: cell 0, 1, ...
};

const char* GlyphOf(UINT nID) {
    static const char* const glyphs[] = {"X", "O", "^", "J", "@"};
    return glyphs[nID - ID_CAPTION_CLOSE];
}

// Cell k in the dialog's client coordinates, for a client area of W x H.
RECT ExpectedCell(UINT nStyle, bool s, int W, int H, int k) {
    const int d = 16 * k;
    if (nStyle & CBS_TOP)
        return s ? RECT{W - 23 - d, 6, W - 7 - d, 22} : RECT{W - 18 - d, 2, W - 2 - d, 18};
    if (nStyle & CBS_BOTTOM)
        return s ? RECT{W - 23 - d, H - 22, W - 7 - d, H - 6}
                 : RECT{W - 18 - d, H - 18, W - 2 - d, H - 2};
    if (nStyle & CBS_LEFT) return s ? RECT{6, 6 + d, 22, 22 + d} : RECT{2, 2 + d, 18, 18 + d};
    if (nStyle & CBS_RIGHT)
        return s ? RECT{W - 22, 6 + d, W - 6, 22 + d} : RECT{W - 18, 2 + d, W - 2, 18 + d};
    // No edge: the bar is the client area, the buttons go down its left side.
    return RECT{1, 1 + d, W - 1, 17 + d};
}

TEST_F(CaptionBarTest, CreatesItsButtonsInButtonOrderInTheirCells) {
    const CreationCase cases[] = {
        {"test dialog's 0x09F", 0x09F, true, {1025, 1026, 1027, 1028, 1029}},
        {"random window's 0x117", 0x117, false, {1025, 1026, 1027, 1028}},
        {"left, pin before top-most",
         CBS_LEFT | CBS_TOPMOSTBOX | CBS_PINBOX | CBS_CLOSEBOX,
         true,
         {1025, 1028, 1029}},
        {"right, gaps packed", CBS_RIGHT | CBS_MINIMIZEBOX | CBS_TOPMOSTBOX, false, {1027, 1029}},
        {"no edge bit", CBS_CLOSEBOX | CBS_MAXIMIZEBOX, false, {1025, 1026}},
        {"no buttons", CBS_TOP, true, {}},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.nStyle, c.bSizable, 0, 0, /*bPlace=*/false);
        Then([&] {
            RECT rcClient;
            ::GetClientRect(Dialog(), &rcClient);
            EXPECT_EQ(int(c.ids.size()), Bar()->GetButtonCount());
            EXPECT_EQ(c.nStyle, Bar()->GetStyle());
            EXPECT_FALSE(Bar()->IsLocked());
            for (UINT nID = ID_CAPTION_CLOSE; nID <= ID_CAPTION_TOPMOST; nID++) {
                bool bWanted = false;
                for (UINT id : c.ids)
                    bWanted |= id == nID;
                EXPECT_EQ(bWanted, ButtonWnd(nID) != NULL) << "button " << nID;
            }
            for (size_t k = 0; k < c.ids.size(); k++) {
                SCOPED_TRACE("button " + std::to_string(c.ids[k]));
                HWND hButton = ButtonWnd(c.ids[k]);
                if (hButton == NULL) continue;
                char text[8] = "";
                ::GetWindowText(hButton, text, sizeof text);
                EXPECT_STREQ(GlyphOf(c.ids[k]), text);
                EXPECT_FALSE(Button(c.ids[k])->IsChecked());
                EXPECT_FALSE(kit_test::IsDisabled(Button(c.ids[k])));
                const RECT want =
                    ExpectedCell(c.nStyle, c.bSizable, rcClient.right, rcClient.bottom, int(k));
                const RECT got = InDialog(hButton);
                EXPECT_TRUE(got.left == want.left && got.top == want.top &&
                            got.right == want.right && got.bottom == want.bottom)
                    << "cell " << k << ": want (" << want.left << ", " << want.top << ", "
                    << want.right << ", " << want.bottom << "), got (" << got.left << ", "
                    << got.top << ", " << got.right << ", " << got.bottom << ")";
            }
        });
        Run();
        dlg.reset();
    }
}

// ---- the state machine ------------------------------------------------------------------------

enum { ABSENT = -1 };

// What a click sequence should leave; toggles the bar lacks are ABSENT.
struct BarState {
    int nPin, nTopMost, nMaximize; // checked, or ABSENT
    bool bMaximized, bLocked, bTopMostZ, bSizeButtonsEnabled, bIconic;
};

enum Action { CLICK_MAXIMIZE, CLICK_MINIMIZE, CLICK_PIN, CLICK_TOPMOST, DOUBLE_CLICK_BAR };

struct Step {
    Action action;
    BarState after;
};

struct Sequence {
    const char* name;
    UINT nStyle;
    std::vector<Step> steps;
};

// pin, top-most, maximise toggle | maximised, lock, top-most z, max/min enabled, iconic
const BarState kIdle = {0, 0, 0, false, false, false, true, false};

const Sequence kSequences[] = {
    {"pin, then top-most off",
     0x09F,
     {{CLICK_PIN, {1, 1, 0, false, true, true, false, false}},
      // Disabled by the pin: these clicks do nothing.
      {CLICK_MAXIMIZE, {1, 1, 0, false, true, true, false, false}},
      {CLICK_MINIMIZE, {1, 1, 0, false, true, true, false, false}},
      {CLICK_TOPMOST, kIdle},
      {CLICK_TOPMOST, {0, 1, 0, false, false, true, true, false}},
      {CLICK_PIN, {1, 1, 0, false, true, true, false, false}},
      {CLICK_PIN, kIdle}}},
    {"maximise, pin on, pin off",
     0x09F,
     {{CLICK_MAXIMIZE, {0, 0, 1, true, true, false, true, false}},
      {CLICK_PIN, {1, 1, 1, true, true, true, false, false}},
      // Still maximised, so the lock stays.
      {CLICK_PIN, {0, 0, 1, true, true, false, true, false}},
      {CLICK_MAXIMIZE, kIdle}}},
    {"minimise while maximised",
     0x09F,
     {{CLICK_MAXIMIZE, {0, 0, 1, true, true, false, true, false}},
      {CLICK_MINIMIZE, {0, 0, 1, true, true, false, true, true}}}},
    {"double-click, pinned and not",
     0x09F,
     {{CLICK_PIN, {1, 1, 0, false, true, true, false, false}},
      {DOUBLE_CLICK_BAR, {1, 1, 0, false, true, true, false, false}},
      {CLICK_PIN, kIdle},
      {DOUBLE_CLICK_BAR, {0, 0, 1, true, true, false, true, false}},
      {DOUBLE_CLICK_BAR, kIdle}}},
    {"no maximise toggle",
     CBS_TOP | CBS_CLOSEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX,
     {{CLICK_PIN, {1, 1, ABSENT, false, true, true, false, false}},
      {CLICK_TOPMOST, {0, 0, ABSENT, false, false, false, true, false}},
      {DOUBLE_CLICK_BAR, {0, 0, ABSENT, true, true, false, true, false}},
      // Locked and nothing maximise-checked: minimising is refused.
      {CLICK_MINIMIZE, {0, 0, ABSENT, true, true, false, true, false}},
      {DOUBLE_CLICK_BAR, {0, 0, ABSENT, false, false, false, true, false}},
      {CLICK_MINIMIZE, {0, 0, ABSENT, false, false, false, true, true}}}},
    {"random window's 0x117: pin without a top-most toggle",
     0x117,
     {{CLICK_PIN, {1, ABSENT, 0, false, true, true, false, false}},
      {CLICK_PIN, {0, ABSENT, 0, false, false, false, true, false}}}},
    {"top-most without a pin",
     CBS_TOP | CBS_CLOSEBOX | CBS_TOPMOSTBOX,
     {{CLICK_TOPMOST, {ABSENT, 1, ABSENT, false, false, true, true, false}},
      {CLICK_TOPMOST, {ABSENT, 0, ABSENT, false, false, false, true, false}}}},
};

const char* ActionName(Action a) {
    switch (a) {
    case CLICK_MAXIMIZE:
        return "maximise";
    case CLICK_MINIMIZE:
        return "minimise";
    case CLICK_PIN:
        return "pin";
    case CLICK_TOPMOST:
        return "top-most";
    case DOUBLE_CLICK_BAR:
        return "double-click";
    default:
        return "?";
    }
}

TEST_F(CaptionBarTest, ToggleStateMachineFollowsClicks) {
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.name);
        Open(seq.nStyle, true);
        std::string trail;
        for (const Step& step : seq.steps) {
            switch (step.action) {
            case CLICK_MAXIMIZE:
                Click(ID_CAPTION_MAXIMIZE);
                break;
            case CLICK_MINIMIZE:
                Click(ID_CAPTION_MINIMIZE);
                break;
            case CLICK_PIN:
                Click(ID_CAPTION_PIN);
                break;
            case CLICK_TOPMOST:
                Click(ID_CAPTION_TOPMOST);
                break;
            default:
                DoubleClickBar();
                break;
            }
            trail += std::string(trail.empty() ? "" : ", ") + ActionName(step.action);
            Then([this, step, trail] {
                SCOPED_TRACE("after " + trail);
                const BarState& e = step.after;
                const auto checked = [this](UINT nID) {
                    return Button(nID) == NULL ? int(ABSENT) : int(Button(nID)->IsChecked());
                };
                EXPECT_EQ(e.nPin, checked(ID_CAPTION_PIN)) << "pin toggle";
                EXPECT_EQ(e.nTopMost, checked(ID_CAPTION_TOPMOST)) << "top-most toggle";
                EXPECT_EQ(e.nMaximize, checked(ID_CAPTION_MAXIMIZE)) << "maximise toggle";
                EXPECT_EQ(e.bMaximized, dlg->IsMaximized() != 0) << "maximised";
                EXPECT_EQ(e.bLocked, Bar()->IsLocked()) << "lock";
                EXPECT_EQ(e.bTopMostZ, DumpFlag(host, Dialog(), "topmost")) << "top-most z";
                EXPECT_EQ(e.bIconic, DumpFlag(host, Dialog(), "minimized")) << "minimised";
                for (UINT nID : {UINT(ID_CAPTION_MAXIMIZE), UINT(ID_CAPTION_MINIMIZE)}) {
                    if (Button(nID) == NULL) continue;
                    EXPECT_EQ(e.bSizeButtonsEnabled, !kit_test::IsDisabled(Button(nID)))
                        << "button " << nID << " enabled";
                }
            });
        }
        Run();
        dlg.reset();
    }
}

TEST_F(CaptionBarTest, RedrawFlagCountsByItsLowByte) {
    Open(CBS_TOP | kAllButtons, false);
    Then([&] {
        // 0x100: no redraw. The bar takes its new width, its buttons keep their old cells.
        Resize(340, 200, false);
        Bar()->RecalcLayout(0x100);
        EXPECT_EQ("(1, 1, 339, 19)", RectStr(InDialog(Bar()->m_hWnd)));
        EXPECT_EQ("(282, 2, 298, 18)", RectStr(InDialog(ButtonWnd(ID_CAPTION_CLOSE))));
        Bar()->RecalcLayout(0x101);
        EXPECT_EQ("(322, 2, 338, 18)", RectStr(InDialog(ButtonWnd(ID_CAPTION_CLOSE))));
    });
    Run();
}

TEST_F(CaptionBarTest, CloseButtonClosesTheDialog) {
    Open(0x09F, false);
    Click(ID_CAPTION_CLOSE);
    // Nothing after the click: a dialog still running would reach the out-of-steps end.
    bool bEnded = false;
    host.set_out_of_steps([&bEnded] {
        bEnded = true;
        return false;
    });
    EXPECT_EQ(IDCANCEL, dlg->DoModal());
    EXPECT_FALSE(bEnded) << "the close button did not end the modal run";
}

} // namespace

namespace {

// The bar asks its dialog for caption, sizing and maximise state; inside a dialog that is
// not a skinned one it must not take that window for one.
TEST_F(CaptionBarTest, InsideAPlainDialogTheBarStaysBare) {
    tmpl.dlg.style = WS_POPUP | WS_VISIBLE;
    tmpl.dlg.cx = 150;
    tmpl.dlg.cy = 100;
    CDialog plain;
    plain.InitModalIndirect(&tmpl);
    CCaptionBar bar(0, CBS_TOP | kAllButtons);
    RECT rcDialog = {};
    Then([&] {
        ASSERT_TRUE(
            bar.Create(NULL, "Bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 18), &plain, 1, NULL));
        EXPECT_EQ(0, bar.GetButtonCount());
        bar.RecalcLayout(TRUE);
        RECT rcBar;
        ::GetWindowRect(bar.m_hWnd, &rcBar);
        ::MapWindowPoints(NULL, plain.m_hWnd, reinterpret_cast<LPPOINT>(&rcBar), 2);
        EXPECT_EQ("(0, 0, 120, 18)", RectStr(rcBar)) << "the bar laid itself out";
        ::UpdateWindow(bar.m_hWnd);
        ::GetWindowRect(plain.m_hWnd, &rcDialog);
    });
    // A drag and a double-click on the bar leave the plain dialog where and as it is.
    const auto onBar = [&] {
        POINT pt = {30, 9};
        ::ClientToScreen(bar.m_hWnd, &pt);
        return pt;
    };
    MoveTo(onBar);
    Mouse(emu::MouseButton::left, true);
    MoveTo([&] { return POINT{onBar().x + 40, onBar().y + 30}; });
    Mouse(emu::MouseButton::left, false);
    Mouse(emu::MouseButton::left, true);
    Mouse(emu::MouseButton::left, false);
    Then([&] {
        RECT rc;
        ::GetWindowRect(plain.m_hWnd, &rc);
        EXPECT_EQ(RectStr(rcDialog), RectStr(rc));
    });
    EXPECT_TRUE(session.RunModal(plain));
}

} // namespace
