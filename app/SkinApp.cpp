#include "app/SkinApp.h"

#include "demo/TestDialog.h"
#include "skin/CaptionBar.h"

CSkinApp theApp;

CSkinApp::CSkinApp() : CWinApp(NULL) {}

BOOL CSkinApp::InitInstance() {
    {
        CTestDialog dlg("This is a test window", 3, TRUE, 0,
                        CBS_TOP | CBS_PINBOX | CBS_TOPMOSTBOX | CBS_MINIMIZEBOX | CBS_MAXIMIZEBOX |
                            CBS_CLOSEBOX,
                        0);

        // The program has no resources: the main window comes from a record built here.
        // Menu, class and title words stay zero from static initialisation.
        m_MainTemplate.dlg.cdit = 0;
        m_MainTemplate.dlg.cx = 300;
        m_MainTemplate.dlg.cy = 150;
        m_MainTemplate.dlg.dwExtendedStyle = 0;
        m_MainTemplate.dlg.style = WS_POPUP | WS_VISIBLE;
        m_MainTemplate.dlg.x = 10;
        m_MainTemplate.dlg.y = 50;

        dlg.InitModalIndirect(&m_MainTemplate.dlg, NULL, NULL);
        m_pMainWnd = &dlg;
        dlg.DoModal();
    }
    // The modal run was the whole program: the framework's own loop must not start.
    return FALSE;
}
