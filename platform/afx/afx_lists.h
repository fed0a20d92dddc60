// CListBox, CComboBox and CScrollBar: thin CWnd classes over the system controls; each
// member sends the control its message and returns the answer as it comes.
#pragma once

#include "afx/afx_wnd.h"

class CListBox : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(_T("LISTBOX"), NULL, dwStyle, rect, pParentWnd, nID);
    }
    int AddString(LPCTSTR lpszItem) { return Int(LB_ADDSTRING, 0, LPARAM(lpszItem)); }
    int InsertString(int nIndex, LPCTSTR lpszItem) {
        return Int(LB_INSERTSTRING, nIndex, LPARAM(lpszItem));
    }
    int DeleteString(UINT nIndex) { return Int(LB_DELETESTRING, nIndex); }
    void ResetContent() { Int(LB_RESETCONTENT); }
    int GetCount() const { return Int(LB_GETCOUNT); }
    int GetText(int nIndex, LPTSTR lpszBuffer) const {
        return Int(LB_GETTEXT, nIndex, LPARAM(lpszBuffer));
    }
    void GetText(int nIndex, CString& rString) const {
        const int n = GetTextLen(nIndex);
        rString = _T("");
        if (n < 0) return;
        TCHAR* buffer = new TCHAR[n + 1];
        GetText(nIndex, buffer);
        rString = buffer;
        delete[] buffer;
    }
    int GetTextLen(int nIndex) const { return Int(LB_GETTEXTLEN, nIndex); }
    int FindString(int nStartAfter, LPCTSTR lpszItem) const {
        return Int(LB_FINDSTRING, nStartAfter, LPARAM(lpszItem));
    }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
        return Int(LB_FINDSTRINGEXACT, nIndexStart, LPARAM(lpszFind));
    }
    int SelectString(int nStartAfter, LPCTSTR lpszItem) {
        return Int(LB_SELECTSTRING, nStartAfter, LPARAM(lpszItem));
    }
    int GetCurSel() const { return Int(LB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Int(LB_SETCURSEL, nSelect); }
    int GetSel(int nIndex) const { return Int(LB_GETSEL, nIndex); }
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return Int(LB_SETSEL, bSelect, nIndex); }
    int GetSelCount() const { return Int(LB_GETSELCOUNT); }
    int GetSelItems(int nMaxItems, LPINT rgIndex) const {
        return Int(LB_GETSELITEMS, nMaxItems, LPARAM(rgIndex));
    }
    int GetTopIndex() const { return Int(LB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return Int(LB_SETTOPINDEX, nIndex); }
    DWORD_PTR GetItemData(int nIndex) const { return DWORD_PTR(Send(LB_GETITEMDATA, nIndex)); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) {
        return Int(LB_SETITEMDATA, nIndex, LPARAM(dwItemData));
    }
    int GetItemHeight(int nIndex) const { return Int(LB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT cyItemHeight) {
        return Int(LB_SETITEMHEIGHT, nIndex, MAKELPARAM(cyItemHeight, 0));
    }
    int GetItemRect(int nIndex, LPRECT lpRect) const {
        return Int(LB_GETITEMRECT, nIndex, LPARAM(lpRect));
    }
    // The nearest item; bOutside tells whether the point lies outside every item.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const {
        const LRESULT r = Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
        bOutside = HIWORD(r) != 0;
        return LOWORD(r);
    }
    int GetCaretIndex() const { return Int(LB_GETCARETINDEX); }
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE) {
        return Int(LB_SETCARETINDEX, nIndex, bScroll);
    }
    int GetAnchorIndex() const { return Int(LB_GETANCHORINDEX); }
    void SetAnchorIndex(int nIndex) { Int(LB_SETANCHORINDEX, nIndex); }

private:
    LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) const {
        return ::SendMessage(m_hWnd, m, w, l);
    }
    int Int(UINT m, WPARAM w = 0, LPARAM l = 0) const { return int(Send(m, w, l)); }
};

class CScrollBar : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(_T("SCROLLBAR"), NULL, dwStyle, rect, pParentWnd, nID);
    }
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) {
        return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw);
    }
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
        ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
    }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) {
        ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
    }
    void ShowScrollBar(BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH) {
        return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags);
    }
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE) {
        return ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    }
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) {
        lpScrollInfo->cbSize = sizeof(SCROLLINFO);
        lpScrollInfo->fMask = nMask;
        return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
    }
    int GetScrollLimit() {
        SCROLLINFO info;
        if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) return 0;
        const int page = info.nPage > 0 ? int(info.nPage) - 1 : 0;
        return info.nMax - page;
    }
};

class CComboBox : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(_T("COMBOBOX"), NULL, dwStyle, rect, pParentWnd, nID);
    }
    int AddString(LPCTSTR lpszString) { return Int(CB_ADDSTRING, 0, LPARAM(lpszString)); }
    int InsertString(int nIndex, LPCTSTR lpszString) {
        return Int(CB_INSERTSTRING, nIndex, LPARAM(lpszString));
    }
    int DeleteString(UINT nIndex) { return Int(CB_DELETESTRING, nIndex); }
    void ResetContent() { Int(CB_RESETCONTENT); }
    int GetCount() const { return Int(CB_GETCOUNT); }
    int GetCurSel() const { return Int(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Int(CB_SETCURSEL, nSelect); }
    int GetLBText(int nIndex, LPTSTR lpszText) const {
        return Int(CB_GETLBTEXT, nIndex, LPARAM(lpszText));
    }
    void GetLBText(int nIndex, CString& rString) const {
        const int n = GetLBTextLen(nIndex);
        rString = _T("");
        if (n < 0) return;
        TCHAR* buffer = new TCHAR[n + 1];
        GetLBText(nIndex, buffer);
        rString = buffer;
        delete[] buffer;
    }
    int GetLBTextLen(int nIndex) const { return Int(CB_GETLBTEXTLEN, nIndex); }
    int FindString(int nStartAfter, LPCTSTR lpszString) const {
        return Int(CB_FINDSTRING, nStartAfter, LPARAM(lpszString));
    }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
        return Int(CB_FINDSTRINGEXACT, nIndexStart, LPARAM(lpszFind));
    }
    int SelectString(int nStartAfter, LPCTSTR lpszString) {
        return Int(CB_SELECTSTRING, nStartAfter, LPARAM(lpszString));
    }
    void ShowDropDown(BOOL bShowIt = TRUE) { Int(CB_SHOWDROPDOWN, bShowIt); }
    BOOL GetDroppedState() const { return BOOL(Int(CB_GETDROPPEDSTATE)); }
    void GetDroppedControlRect(LPRECT lprect) const {
        Int(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(lprect));
    }
    DWORD_PTR GetItemData(int nIndex) const { return DWORD_PTR(Send(CB_GETITEMDATA, nIndex)); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) {
        return Int(CB_SETITEMDATA, nIndex, LPARAM(dwItemData));
    }
    int GetItemHeight(int nIndex) const { return Int(CB_GETITEMHEIGHT, nIndex); }
    BOOL LimitText(int nMaxChars) { return BOOL(Int(CB_LIMITTEXT, nMaxChars)); }
    BOOL SetEditSel(int nStartChar, int nEndChar) {
        return BOOL(Int(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
    }

private:
    LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) const {
        return ::SendMessage(m_hWnd, m, w, l);
    }
    int Int(UINT m, WPARAM w = 0, LPARAM l = 0) const { return int(Send(m, w, l)); }
};
