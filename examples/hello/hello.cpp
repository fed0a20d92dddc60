// hello: a program of its own built on skinkit. One skinned, sizable dialog with its
// caption bar on the left edge and two flat buttons: one recolours the dialog, the other
// counts its clicks in the caption.
#include "afx/afxwin.h"
#include "skin/CaptionBar.h"
#include "skin/FlatButton.h"
#include "skin/SkinDialog.h"
#include "skin/SkinTemplate.h"

#include <cstdio>

#define ID_HELLO_RECOLOUR 1025
#define ID_HELLO_COUNT 1026

class CHelloDialog : public CSkinDialog {
public:
    CHelloDialog()
        : CSkinDialog("Hello", 2, TRUE, 0, CBS_LEFT | CBS_CLOSEBOX | CBS_MINIMIZEBOX | CBS_PINBOX,
                      0),
          m_pRecolour(NULL), m_pCount(NULL), m_nClicks(0) {}
    virtual ~CHelloDialog() {
        delete m_pRecolour;
        delete m_pCount;
    }

    // The dialog opens at a fixed place on the screen, so scripted tests know where to click.
    // Its buttons are placed in dialog units, like the dialog's own size, so they keep their
    // place in it whatever the system font's units are (8 x 16 pixels on Linux, 7 x 16 under
    // Wine): MapDialogRect turns them into pixels once the dialog knows its units.
    virtual BOOL OnInitDialog() {
        CSkinDialog::OnInitDialog();
        SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_pRecolour = new CFlatButton(FBS_HOVER, 5);
        m_pRecolour->Create(NULL, "Recolour", WS_CHILD | WS_VISIBLE, InDialogUnits(20, 10, 85, 25),
                            this, ID_HELLO_RECOLOUR);
        m_pCount = new CFlatButton(FBS_HOVER | FBS_STILLTEXT, 0);
        m_pCount->Create(NULL, "Count", WS_CHILD | WS_VISIBLE, InDialogUnits(20, 30, 85, 45), this,
                         ID_HELLO_COUNT);
        return TRUE;
    }

protected:
    CFlatButton* m_pRecolour;
    CFlatButton* m_pCount;
    int m_nClicks;

    CRect InDialogUnits(int left, int top, int right, int bottom) {
        CRect rc(left, top, right, bottom);
        ::MapDialogRect(m_hWnd, &rc);
        return rc;
    }
    afx_msg void OnRecolour() { SetScheme(m_nScheme + 1); }
    afx_msg void OnCount() {
        char text[32];
        std::snprintf(text, sizeof text, "Clicked %d", ++m_nClicks);
        SetCaption(text);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelloDialog, CSkinDialog)
ON_COMMAND(ID_HELLO_RECOLOUR, OnRecolour)
ON_COMMAND(ID_HELLO_COUNT, OnCount)
END_MESSAGE_MAP()

// The application object: runs the dialog modally from a template built in memory; the
// program ends when the dialog closes.
class CHelloApp : public CWinApp {
public:
    CHelloApp() : CWinApp(NULL) {}
    virtual BOOL InitInstance() {
        SKINDLGTEMPLATE tmpl = {};
        tmpl.dlg.style = WS_POPUP | WS_VISIBLE;
        tmpl.dlg.x = 20;
        tmpl.dlg.y = 20;
        tmpl.dlg.cx = 130;
        tmpl.dlg.cy = 80;
        CHelloDialog dlg;
        dlg.InitModalIndirect(&tmpl.dlg, NULL, NULL);
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = NULL;
        return FALSE;
    }
};

CHelloApp theApp;
