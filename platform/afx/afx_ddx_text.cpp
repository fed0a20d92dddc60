#include "afx/afx_ddx_text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) {
        const int n = ::GetWindowTextLength(hWnd);
        std::string text(size_t(n) + 1, '\0');
        ::GetWindowText(hWnd, &text[0], n + 1);
        text.resize(size_t(n));
        value = text.c_str();
    } else {
        ::SetWindowText(hWnd, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (!hWnd) return;
    if (!pDX->m_bSaveAndValidate) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        ::SetWindowText(hWnd, text);
        return;
    }
    char text[64] = {};
    ::GetWindowText(hWnd, text, sizeof text);
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == text || !end || *end != '\0' || errno == ERANGE || parsed < INT_MIN ||
        parsed > INT_MAX) {
        pDX->Fail();
        return;
    }
    value = int(parsed);
}
