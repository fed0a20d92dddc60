// CStatic and CButton: the standard static and button controls behind the framework's
// classes. Create makes the control as a child; the other members are its messages.
#pragma once

#include "afx/afx_wnd.h"

class CStatic : public CWnd {
public:
    CStatic() {}
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xffff);
};

class CButton : public CWnd {
public:
    CButton() {}
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const { return int(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, WPARAM(nCheck), 0); }
    UINT GetState() const { return UINT(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0)); }
    void SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, WPARAM(bHighlight), 0); }
    // The whole style's low word, as BM_SETSTYLE sets only the kind.
    UINT GetButtonStyle() const { return UINT(::GetWindowLong(m_hWnd, GWL_STYLE)) & 0xffff; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) {
        ::SendMessage(m_hWnd, BM_SETSTYLE, WPARAM(nStyle), LPARAM(bRedraw));
    }
};
