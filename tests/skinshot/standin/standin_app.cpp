// A stand-in application for skinshot's own tests: one modal dialog at a known place, in
// a known colour, that counts the clicks it gets in its window text and ends when its
// top-left corner is clicked.
#include "afx/afxwin.h"

#include <string>

namespace {

constexpr COLORREF kFace = RGB(200, 30, 40);

class CStandInDialog : public CDialog {
protected:
    int m_nClicks = 0;
    int m_nDoubleClicks = 0;
    int m_nRightClicks = 0;

    virtual BOOL OnInitDialog() {
        CDialog::OnInitDialog();
        MoveWindow(100, 100, 200, 120);
        ShowCounts();
        return TRUE;
    }

    void ShowCounts() {
        const std::string text = "clicks " + std::to_string(m_nClicks) + ", double " +
                                 std::to_string(m_nDoubleClicks) + ", right " +
                                 std::to_string(m_nRightClicks);
        SetWindowText(text.c_str());
    }

    afx_msg void OnPaint() {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(m_hWnd, &ps);
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        HBRUSH brush = ::CreateSolidBrush(kFace);
        ::FillRect(dc, &client, brush);
        ::DeleteObject(brush);
        ::EndPaint(m_hWnd, &ps);
    }

    afx_msg void OnLButtonUp(UINT, CPoint point) {
        if (point.x < 20 && point.y < 20) {
            EndDialog(IDOK);
            return;
        }
        ++m_nClicks;
        ShowCounts();
    }

    afx_msg void OnLButtonDblClk(UINT, CPoint) {
        ++m_nDoubleClicks;
        ShowCounts();
    }

    afx_msg void OnRButtonUp(UINT, CPoint) {
        ++m_nRightClicks;
        ShowCounts();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStandInDialog, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

class CStandInApp : public CWinApp {
public:
    BOOL InitInstance() override {
        // The header, then its menu, class and title words, all zero here.
        static struct {
            DLGTEMPLATE header;
            WORD trailer[3];
        } record = {{WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 100, 60}, {0, 0, 0}};
        CStandInDialog dialog;
        dialog.InitModalIndirect(&record.header);
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

CStandInApp theStandInApp;

} // namespace
