#include "afx/afx_ddx_lists.h"

#include <string>

namespace {

CString ItemText(HWND hWnd, UINT lenMsg, UINT textMsg, int index) {
    const LRESULT n = ::SendMessage(hWnd, lenMsg, static_cast<WPARAM>(index), 0);
    if (index < 0 || n < 0) return CString();
    std::string text(static_cast<size_t>(n) + 1, '\0');
    ::SendMessage(hWnd, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    return CString(text.c_str());
}

} // namespace

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const int index = static_cast<int>(::SendMessage(hWnd, LB_GETCURSEL, 0, 0));
        value = ItemText(hWnd, LB_GETTEXTLEN, LB_GETTEXT, index);
    } else {
        ::SendMessage(hWnd, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // WM_GETTEXT answers for the edit, or for a drop-down list's selected item.
        const int n = ::GetWindowTextLength(hWnd);
        std::string text(static_cast<size_t>(n) + 1, '\0');
        ::GetWindowText(hWnd, &text[0], n + 1);
        value = text.c_str();
    } else if (::SendMessage(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == CB_ERR) {
        // A drop-down list ignores a text of its own.
        ::SetWindowText(hWnd, value);
    }
}
