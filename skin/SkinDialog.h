// CSkinDialog: the kit's dialog window. Paints its own border, background and sizing
// frame in a colour scheme, owns a caption bar, maximises to the work area and is
// resized by dragging the frame it paints.
#pragma once

#include "afx/afxwin.h"

class CCaptionBar;

class CSkinDialog : public CDialog {
public:
    CSkinDialog(CString strCaption, int nScheme, BOOL bSizable, DWORD dwReserved1,
                UINT nCaptionStyle, DWORD dwReserved2);
    virtual ~CSkinDialog();

    void SetScheme(int nScheme);
    void SetCaptionScheme(int nScheme);
    void SetCaptionButtonScheme(UINT nID, int nScheme);
    BYTE IsSizable();
    CString GetCaption();
    void SetCaption(LPCTSTR lpszCaption);
    void SetMaximized(BOOL bMaximize);
    BYTE IsMaximized();

    virtual BOOL OnInitDialog();
    // Scheme, caption, frame, pin, top-most and maximised state, for dumps.
    virtual void ReportState(CStateReport& report) const;

protected:
    int m_nSizeDir;
    CString m_strCaption;
    CBrush m_brBackground;
    int m_nScheme;
    BYTE m_bSizable;
    CCaptionBar* m_pCaptionBar;
    BYTE m_bSizing;
    CPoint m_ptGrab;
    BYTE m_bMaximized;
    CRect m_rcRestore;
    // Set while the kit moves or sizes its own window: its own paths lay the bar out and
    // repaint after the move, so the size message the move sends is not theirs to answer.
    BYTE m_bSizingSelf;

    void ApplySize(CRect rcWindow);
    // MoveWindow, repainting, for the kit's own moves and sizes.
    void MoveSelf(const CRect& rcWindow);

    // The bar's window exists (it may be missing: the bar object may not have been
    // allocated, or the dialog has no window yet).
    BOOL HasCaptionBarWindow();
    // The bar's style, 0 when there is no bar: the minimum size of a vertical bar then.
    UINT GetCaptionStyle();

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMoveMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    // After a change of the screens or work areas: a maximised dialog fills its monitor's
    // work area again, and any dialog is brought back where its caption can be reached.
    void FitToDesktop(BOOL bDisplayChanged);
    // A maximised dialog that stands partly off its work area is cut to the part on it,
    // laid out and repainted. FALSE when it already lay on it, or has no part there.
    BOOL FitMaximizedToWorkArea();
    DECLARE_MESSAGE_MAP()
};
