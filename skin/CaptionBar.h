// CCaptionBar: the child window that stands in for the system caption of a skinned
// dialog, with up to five caption buttons.
#pragma once

#include "afx/afxwin.h"

class CCaptionButton;
class CSkinDialog;

// Which caption buttons exist.
#define CBS_CLOSEBOX 0x001
#define CBS_MAXIMIZEBOX 0x002
#define CBS_MINIMIZEBOX 0x004
#define CBS_TOPMOSTBOX 0x008
#define CBS_PINBOX 0x010
// The edge the bar lies on; with more than one, the first of top, bottom, left, right wins.
#define CBS_LEFT 0x020
#define CBS_RIGHT 0x040
#define CBS_TOP 0x080
#define CBS_BOTTOM 0x100

// Caption button command ids, in button order.
#define ID_CAPTION_CLOSE 1025
#define ID_CAPTION_MAXIMIZE 1026
#define ID_CAPTION_MINIMIZE 1027
#define ID_CAPTION_PIN 1028
#define ID_CAPTION_TOPMOST 1029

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
    // The dialog this bar belongs to, or null while the bar has no parent window.
    CSkinDialog* GetDialog();
    bool IsPinned();
    bool IsMaximizeChecked();
    void SetDialogTopMost(bool bTopMost);
    void EnableSizeButtons(bool bEnable);
};
