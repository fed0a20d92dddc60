// CCaptionButton: the flat button's mouse behaviour unchanged, its glyph painted in a
// fixed-pitch font at the fixed origin (2, 1).
#include "skin/CaptionButton.h"

#include "button_fixture.h"

namespace {

using kit_test::CaptionCase;
using kit_test::Sequence;

class CaptionButtonEvents : public kit_test::FlatButtonEvents {};
class CaptionButtonPaint : public kit_test::FlatButtonPaint {};

const RECT kSmall = {20, 20, 36, 34}; // 16 x 14, a caption bar's cell

TEST_F(CaptionButtonEvents, KeepsTheFlatButtonsPressHandling) {
    // The caption bar never gives its buttons FBS_HOVER; a disabled toggle is its case.
    for (const Sequence& seq : kit_test::CommonPressSequences(FBS_TOGGLE))
        Run<CCaptionButton>(seq, kSmall, "O");
}

TEST_F(CaptionButtonPaint, BevelAsTheFlatButtons) {
    const SKINSCHEME& s = SkinGetScheme(3);
    MakeButton<CCaptionButton>(0, 3, "", kSmall);
    ExpectFrame(s.light, s.shadow, s.face);
    m_pButton->SetChecked(true);
    ::UpdateWindow(Button());
    ExpectFrame(s.shadow, s.light, s.face);
}

TEST_F(CaptionButtonPaint, GlyphAtTheFixedOrigin) {
    const CaptionCase cases[] = {
        {"at rest", 0, {3, 2}, {2, 1}, false},
        {"sunken", FBS_CHECKED, {4, 3}, {3, 2}, false},
        {"two-state, checked", FBS_TOGGLE | FBS_CHECKED, {4, 3}, {3, 2}, false},
        {"still, at rest", FBS_STILLTEXT, {3, 2}, {2, 1}, false},
        {"still, sunken", FBS_STILLTEXT | FBS_CHECKED, {4, 3}, {2, 1}, false},
        {"disabled", FBS_DISABLED, {3, 2}, {0, 0}, true},
        {"disabled, checked", FBS_DISABLED | FBS_CHECKED, {4, 3}, {0, 0}, true},
    };
    // Larger than a caption bar's cell so the whole glyph lies inside the bevel; the
    // origin does not depend on the size.
    const SKINSCHEME& s = SkinGetScheme(5);
    for (const CaptionCase& c : cases) {
        delete m_pButton;
        MakeButton<CCaptionButton>(c.nStyle, 5, "X", RECT{20, 20, 50, 44});
        kit_test::ExpectCaption(Button(), 30, 24, s, "Fixedsys", "X", c);
    }
}

TEST_F(CaptionButtonPaint, LongerTextStartsAtTheSameOriginAndIsClipped) {
    // 60 pixels wide: the flat button's estimate would put 4 characters at 30 - 16 - 8 = 6.
    const SKINSCHEME& s = SkinGetScheme(0);
    MakeButton<CCaptionButton>(0, 0, "WXYZ", RECT{20, 20, 80, 44});
    kit_test::ExpectCaption(Button(), 60, 24, s, "Fixedsys", "WXYZ",
                            CaptionCase{"four characters", 0, {3, 2}, {2, 1}, false});
    delete m_pButton;
    MakeButton<CCaptionButton>(0, 0, "WXYZ", kSmall);
    kit_test::ExpectCaption(Button(), 16, 14, s, "Fixedsys", "WXYZ",
                            CaptionCase{"clipped in a cell", 0, {3, 2}, {2, 1}, false});
}

} // namespace
