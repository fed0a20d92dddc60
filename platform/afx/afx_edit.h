// CEdit: the framework's wrapper of the EDIT control. Each operation is the message the
// control answers; nothing is kept in the object but the window.
#pragma once

#include "afx/afx_wnd.h"

class CEdit : public CWnd {
public:
    CEdit() = default;

    // The control's own class ("EDIT"); the style should hold WS_CHILD.
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    DWORD GetSel() const { return DWORD(Send(EM_GETSEL)); }
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
        Send(EM_REPLACESEL, WPARAM(bCanUndo), LPARAM(lpszNewText));
    }

    void LimitText(int nChars = 0) { Send(EM_LIMITTEXT, WPARAM(nChars)); }
    void SetLimitText(UINT nMax) { Send(EM_SETLIMITTEXT, WPARAM(nMax)); }
    UINT GetLimitText() const { return UINT(Send(EM_GETLIMITTEXT)); }

    int GetLineCount() const { return int(Send(EM_GETLINECOUNT)); }
    int LineIndex(int nLine = -1) const { return int(Send(EM_LINEINDEX, WPARAM(nLine))); }
    int LineLength(int nLine = -1) const { return int(Send(EM_LINELENGTH, WPARAM(nLine))); }
    int LineFromChar(int nIndex = -1) const { return int(Send(EM_LINEFROMCHAR, WPARAM(nIndex))); }
    // Copies a line into lpszBuffer (no terminating NUL); returns the bytes copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    int GetFirstVisibleLine() const { return int(Send(EM_GETFIRSTVISIBLELINE)); }
    void LineScroll(int nLines, int nChars = 0) {
        Send(EM_LINESCROLL, WPARAM(nChars), LPARAM(nLines));
    }

    BOOL GetModify() const { return BOOL(Send(EM_GETMODIFY)); }
    void SetModify(BOOL bModified = TRUE) { Send(EM_SETMODIFY, WPARAM(bModified)); }
    BOOL CanUndo() const { return BOOL(Send(EM_CANUNDO)); }
    BOOL Undo() { return BOOL(Send(EM_UNDO)); }
    void EmptyUndoBuffer() { Send(EM_EMPTYUNDOBUFFER); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) {
        return BOOL(Send(EM_SETREADONLY, WPARAM(bReadOnly)));
    }
    void SetPasswordChar(TCHAR ch) { Send(EM_SETPASSWORDCHAR, WPARAM(BYTE(ch))); }
    TCHAR GetPasswordChar() const { return TCHAR(Send(EM_GETPASSWORDCHAR)); }
    void SetMargins(UINT nLeft, UINT nRight) {
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
    }

    void Cut() { Send(WM_CUT); }
    void Copy() { Send(WM_COPY); }
    void Paste() { Send(WM_PASTE); }
    void Clear() { Send(WM_CLEAR); }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
};
