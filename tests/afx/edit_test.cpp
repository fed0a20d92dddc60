// CEdit over the EDIT control, and DDX_Text moving its text to and from members.
#include "afx_fixture.h"

namespace {

class EditWrapper : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_TRUE(CreatePopup(m_parent));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                                  CRect(10, 10, 250, 150), &m_parent, 200));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        m_parent.DestroyWindow();
        AfxTest::TearDown();
    }
    CWnd m_parent;
    CEdit m_edit;
};

TEST_F(EditWrapper, OperationsAreTheControlsMessages) {
    m_edit.SetWindowText("first\r\nsecond");
    EXPECT_EQ(2, m_edit.GetLineCount());
    EXPECT_EQ(7, m_edit.LineIndex(1));
    EXPECT_EQ(6, m_edit.LineLength(7));
    char line[16] = {};
    EXPECT_EQ(6, m_edit.GetLine(1, line, sizeof line));
    EXPECT_EQ(std::string("second"), std::string(line, 6));

    m_edit.SetSel(0, 5);
    int start = -1, end = -1;
    m_edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(5, end);
    m_edit.ReplaceSel("1st", TRUE);
    EXPECT_TRUE(m_edit.GetModify());
    EXPECT_TRUE(m_edit.CanUndo());
    m_edit.Undo();
    CString text;
    m_edit.GetWindowText(text);
    EXPECT_STREQ("first\r\nsecond", text);

    m_edit.SetSel(0, -1);
    m_edit.Cut();
    EXPECT_EQ(0, m_edit.GetWindowTextLength());
    m_edit.Paste();
    m_edit.Paste();
    m_edit.GetWindowText(text);
    EXPECT_STREQ("first\r\nsecondfirst\r\nsecond", text);

    m_edit.LimitText(4);
    EXPECT_EQ(4u, m_edit.GetLimitText());
    m_edit.SetReadOnly();
    EXPECT_NE(0u, m_edit.GetStyle() & ES_READONLY);
}

TEST_F(EditWrapper, DataExchangeOfTextAndNumbers) {
    CString name = "abc";
    CDataExchange out(&m_parent, FALSE);
    DDX_Text(&out, 200, name);
    EXPECT_EQ(3, m_edit.GetWindowTextLength());

    struct Case {
        const char* typed;
        bool fails;
        int value;
    } const cases[] = {
        {"42", false, 42}, {"  -7 ", false, -7},     {"12x", true, 5},
        {"", true, 5},     {"99999999999", true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_edit.SetWindowText(c.typed);
        int value = 5;
        CDataExchange in(&m_parent, TRUE);
        bool failed = false;
        try {
            DDX_Text(&in, 200, value);
        } catch (CUserException&) {
            failed = true;
        }
        EXPECT_EQ(c.fails, failed);
        EXPECT_EQ(c.value, value);
    }
    int number = 1234;
    CDataExchange back(&m_parent, FALSE);
    DDX_Text(&back, 200, number);
    CString shown;
    m_edit.GetWindowText(shown);
    EXPECT_STREQ("1234", shown);
}

} // namespace
