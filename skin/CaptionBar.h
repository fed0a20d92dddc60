// CCaptionBar: the child window that stands in for the system caption of a skinned
// dialog, with up to five caption buttons.
#pragma once

#include "afx/afxwin.h"
#include "skin/CaptionBarStyle.h"

class CCaptionButton;
class CSkinDialog;

class CCaptionBar : public CWnd {
public:
    CCaptionBar(int nScheme, UINT nStyle);
    virtual ~CCaptionBar();

    void SetScheme(int nScheme);
    void SetButtonScheme(UINT nID, int nScheme);
    UINT GetStyle();
    int GetButtonCount();
    bool IsLocked();
    void RecalcLayout(BOOL bRedraw);
    bool IsPinned() const;
    // Edge, buttons, lock and scheme, for dumps.
    virtual void ReportState(CStateReport& report) const;

protected:
    BYTE m_bLocked;
    CPoint m_ptGrab;
    int m_nScheme;
    UINT m_nStyle;
    CCaptionButton* m_pCloseButton;
    CCaptionButton* m_pMaximizeButton;
    CCaptionButton* m_pMinimizeButton;
    CCaptionButton* m_pPinButton;
    CCaptionButton* m_pTopMostButton;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCaptionClose();
    afx_msg void OnCaptionMaximize();
    afx_msg void OnCaptionMinimize();
    afx_msg void OnCaptionPin();
    afx_msg void OnCaptionTopMost();
    DECLARE_MESSAGE_MAP()

private:
    // The member holding button nIndex in button order (close, maximise, minimise, pin,
    // top-most).
    CCaptionButton*& ButtonAt(int nIndex);
    // The skinned dialog this bar belongs to; null while the bar has no parent window or
    // its parent is not a skinned dialog.
    CSkinDialog* GetDialog();
    bool IsMaximizeChecked();
    void SetDialogTopMost(bool bTopMost);
    void EnableSizeButtons(bool bEnable);
};
