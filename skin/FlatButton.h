// CFlatButton: an owner-painted push or two-state button in a colour scheme.
#pragma once

#include "afx/afxwin.h"

// Style bits of the constructor; other bits are ignored.
#define FBS_HOVER 0x01     // take the capture while hovered and draw a hover frame
#define FBS_TOGGLE 0x02    // two-state: a completed click flips the checked state
#define FBS_STILLTEXT 0x04 // the black caption does not move when sunken
#define FBS_DISABLED 0x20  // created disabled
#define FBS_CHECKED 0x40   // created checked (drawn sunken, also without FBS_TOGGLE)

// Press and hover states (the capture is this button's or not):
//
//   state        tracking pressed capture
//   idle             0       0      no
//   hovering         0       0      yes   (FBS_HOVER, cursor over the button)
//   pressed          1       1      yes
//   dragged out      1       0      yes
//
//   from                  event                      to           actions
//   idle                  move, hover button         hovering     capture, repaint
//   idle or hovering      down or double-click       pressed      capture, repaint
//   hovering              move outside               idle         release, repaint
//   pressed               move outside               dragged out  repaint
//   dragged out           move inside                pressed      repaint
//   pressed, dragged out  up inside                  idle         flip if two-state, post
//                                                                 the command, repaint,
//                                                                 release
//   any                   up outside, or no press    idle         release, no repaint
//   any                   SetEnabled(false)          idle         release, repaint
//   any                   capture taken elsewhere    idle         repaint
//
// A disabled button ignores every mouse message.
class CFlatButton : public CWnd {
public:
    CFlatButton(UINT nStyle, int nScheme);
    virtual ~CFlatButton();

    void SetScheme(int nScheme, bool bRedraw);
    void SetEnabled(bool bEnable);
    bool IsChecked();
    void SetChecked(bool bChecked);
    void SetText(LPCTSTR lpszText);
    // Style, press, hover and scheme, for dumps.
    virtual void ReportState(CStateReport& report) const;

protected:
    BYTE m_bHover;
    BYTE m_bTracking;
    BYTE m_bPressed;
    int m_nScheme;
    BYTE m_bToggle;
    BYTE m_bStillText;
    BYTE m_bDisabled;
    BYTE m_bChecked;

    BOOL IsSunken() const { return m_bChecked || m_bPressed; }
    void Repaint();
    // The state every flat button reports, after its class.
    void ReportButtonState(CStateReport& report) const;
    // The paint shared with CCaptionButton: bevel, face, hover frame and the caption's two
    // copies at the text origin (x0, y0), in the given face name.
    void PaintButton(LPCTSTR lpszFaceName, BOOL bFixedOrigin);

    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    BYTE m_bReleasing; // set while the button gives up the capture itself

    void ReleaseOwnCapture();
    void PostClick();
};
