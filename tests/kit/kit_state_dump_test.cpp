// The kit's own state in window-tree dumps: what each class reports for the states it can
// be in, and that a dump carries it beside what the window system knows.
#include "kit/button_fixture.h"
#include "kit/caption_bar_fixture.h"

#include "host/headless/headless_host.h"
#include "skin/CaptionButton.h"
#include "tools/skinshot/window_dump.h"

#include <map>

namespace {

// Every value as its JSON text: true, 3, "top", [close pin].
class MapReport : public CStateReport {
public:
    std::map<std::string, std::string> values;

    void Text(LPCTSTR key, LPCTSTR value) override { Put(key, std::string("\"") + value + "\""); }
    void Number(LPCTSTR key, long value) override { Put(key, std::to_string(value)); }
    void Flag(LPCTSTR key, bool value) override { Put(key, value ? "true" : "false"); }
    void BeginList(LPCTSTR key) override {
        m_list = key;
        m_items.clear();
    }
    void Item(LPCTSTR value) override {
        m_items += (m_items.empty() ? "" : " ") + std::string(value);
    }
    void EndList() override { Put(m_list.c_str(), "[" + m_items + "]"); }

private:
    void Put(LPCTSTR key, const std::string& value) {
        EXPECT_TRUE(values.emplace(key, value).second) << "reported twice: " << key;
    }
    std::string m_list, m_items;
};

using Expected = std::map<std::string, std::string>;

// Checks the listed keys only; reports every mismatch with its key.
void ExpectReport(HWND hWnd, const Expected& expected) {
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    ASSERT_NE(nullptr, pWnd);
    MapReport report;
    pWnd->ReportState(report);
    for (const auto& [key, value] : expected) {
        auto it = report.values.find(key);
        if (it == report.values.end())
            ADD_FAILURE() << "no \"" << key << "\" reported";
        else
            EXPECT_EQ(value, it->second) << "\"" << key << "\"";
    }
}

// ---- flat buttons ------------------------------------------------------------------------

class FlatButtonStateTest : public kit_test::ButtonFixture {
public:
    using ButtonFixture::m_pButton;
    using ButtonFixture::MoveTo;
    using ButtonFixture::Press;
};

struct ButtonCase {
    const char* name;
    UINT nStyle;
    int nScheme;
    std::function<void(FlatButtonStateTest&)> act;
    Expected expected;
};

TEST_F(FlatButtonStateTest, ReportsStyleStatesAndScheme) {
    using F = FlatButtonStateTest;
    const ButtonCase cases[] = {
        {"at rest",
         0,
         2,
         [](F&) {},
         {{"class", "\"CFlatButton\""},
          {"style", "[]"},
          {"enabled", "true"},
          {"checked", "false"},
          {"pressed", "false"},
          {"hovered", "false"},
          {"scheme", "2"}}},
        {"every style bit, scheme reduced",
         FBS_HOVER | FBS_TOGGLE | FBS_STILLTEXT | 0x18,
         32767,
         [](F&) {},
         {{"style", "[FBS_HOVER FBS_TOGGLE FBS_STILLTEXT]"}, {"scheme", "1"}}},
        {"created disabled and checked",
         FBS_DISABLED | FBS_CHECKED,
         0,
         [](F&) {},
         {{"enabled", "false"}, {"checked", "true"}}},
        {"disabled later",
         0,
         0,
         [](F& t) { t.m_pButton->SetEnabled(false); },
         {{"enabled", "false"}}},
        {"pressed",
         0,
         0,
         [](F& t) {
             t.MoveTo(10, 10);
             t.Press(true);
         },
         {{"pressed", "true"}, {"tracking", "true"}, {"hovered", "false"}}},
        {"dragged out",
         0,
         0,
         [](F& t) {
             t.MoveTo(10, 10);
             t.Press(true);
             t.MoveTo(-5, 10);
         },
         {{"pressed", "false"}, {"tracking", "true"}}},
        {"hovering",
         FBS_HOVER,
         0,
         [](F& t) { t.MoveTo(10, 10); },
         {{"hovered", "true"}, {"pressed", "false"}}},
        {"hover left behind",
         FBS_HOVER,
         0,
         [](F& t) {
             t.MoveTo(10, 10);
             t.MoveTo(-5, 10);
         },
         {{"hovered", "false"}}},
        {"two-state clicked",
         FBS_TOGGLE,
         0,
         [](F& t) {
             t.MoveTo(10, 10);
             t.Press(true);
             t.Press(false);
         },
         {{"checked", "true"}, {"pressed", "false"}, {"tracking", "false"}}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeButton(c.nStyle, c.nScheme, "Caption");
        c.act(*this);
        ExpectReport(Button(), c.expected);
        if (::GetCapture() == Button()) ::ReleaseCapture();
        delete m_pButton;
        m_pButton = NULL;
    }
}

TEST_F(FlatButtonStateTest, CaptionButtonNamesItsKind) {
    static_assert(kButtonID == ID_CAPTION_CLOSE, "the fixture's id is the close button's");
    MakeButton<CCaptionButton>(FBS_TOGGLE, 9, "X", RECT{0, 0, 16, 16});
    ExpectReport(Button(), {{"class", "\"CCaptionButton\""},
                            {"kind", "\"close\""},
                            {"style", "[FBS_TOGGLE]"},
                            {"scheme", "3"}});
}

// The dump writes the kit's state beside the window's own: a disabled flat button is an
// enabled window; a window without a kit object has no "kit".
TEST_F(FlatButtonStateTest, DumpCarriesTheKitStateBesideTheWindowState) {
    MakeButton(FBS_DISABLED, 0, "Off");
    headless::HeadlessHost host;
    const std::string json = headless::window_tree_json(host);
    const size_t button = json.find("\"text\": \"Off\"");
    ASSERT_NE(std::string::npos, button) << json;
    const size_t kit = json.find("\"kit\": {", button);
    ASSERT_NE(std::string::npos, kit) << json;
    EXPECT_NE(std::string::npos, json.find("\"enabled\": true", button));
    EXPECT_LT(json.find("\"enabled\": true", button), kit) << "the window's own flag";
    EXPECT_NE(std::string::npos, json.find("\"enabled\": false", kit)) << json;
    EXPECT_EQ(std::string::npos, json.substr(0, button).find("\"kit\""))
        << "the parent is a plain CWnd and reports nothing:\n"
        << json;
}

// ---- caption bar and skinned dialog ---------------------------------------------------------

using caption_bar_test::CaptionBarTest;
using caption_bar_test::kAllButtons;

struct DialogCase {
    const char* name;
    UINT nStyle;
    std::vector<UINT> clicks; // caption buttons, in order
    bool bDoubleClickBar;
    Expected dialog, bar, pin;
};

TEST_F(CaptionBarTest, DialogAndBarReportEdgeButtonsPinTopMostAndMaximised) {
    const DialogCase cases[] = {
        {"test dialog's style at rest",
         0x09F,
         {},
         false,
         {{"class", "\"CSkinDialog\""},
          {"caption", "\"Caption\""},
          {"sizable", "true"},
          {"pinned", "false"},
          {"topmost", "false"},
          {"maximized", "false"}},
         {{"class", "\"CCaptionBar\""},
          {"edge", "\"top\""},
          {"style", "\"0x09F\""},
          {"buttons", "[close maximize minimize pin topmost]"},
          {"locked", "false"}},
         {{"kind", "\"pin\""}, {"checked", "false"}, {"enabled", "true"}}},
        {"pinned",
         0x09F,
         {ID_CAPTION_PIN},
         false,
         {{"pinned", "true"}, {"topmost", "true"}, {"maximized", "false"}},
         {{"locked", "true"}, {"pinned", "true"}},
         {{"checked", "true"}}},
        {"top-most only",
         0x09F,
         {ID_CAPTION_TOPMOST},
         false,
         {{"pinned", "false"}, {"topmost", "true"}},
         {{"locked", "false"}},
         {{"checked", "false"}}},
        {"maximised by double-click",
         0x09F,
         {},
         true,
         {{"maximized", "true"}},
         {{"locked", "true"}},
         {}},
        {"random window's style, pinned without a top-most toggle",
         0x117,
         {ID_CAPTION_PIN},
         false,
         {{"pinned", "true"}, {"topmost", "true"}, {"sizable", "false"}},
         {{"edge", "\"bottom\""}, {"buttons", "[close maximize minimize pin]"}},
         {}},
        {"first of top, bottom, left, right wins",
         CBS_LEFT | CBS_BOTTOM | CBS_PINBOX,
         {},
         false,
         {},
         {{"edge", "\"bottom\""}, {"buttons", "[pin]"}},
         {}},
        {"vertical bar", CBS_RIGHT | CBS_CLOSEBOX, {}, false, {}, {{"edge", "\"right\""}}, {}},
        {"no edge bit", CBS_CLOSEBOX, {}, false, {}, {{"edge", "\"none\""}}, {}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.nStyle, (c.nStyle & 0xff) == 0x9F);
        for (UINT nID : c.clicks)
            Click(nID);
        if (c.bDoubleClickBar) DoubleClickBar();
        Then([&] {
            ExpectReport(Dialog(), c.dialog);
            ExpectReport(Bar()->m_hWnd, c.bar);
            if (!c.pin.empty()) ExpectReport(ButtonWnd(ID_CAPTION_PIN), c.pin);
        });
        Run();
    }
}

} // namespace
