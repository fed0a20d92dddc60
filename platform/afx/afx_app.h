// CWinApp and the program entry. Exactly one application object exists; its constructor
// makes it the framework's application (AfxGetApp).
//
// AfxWinMain: InitInstance; if it returns TRUE, Run (the message loop until WM_QUIT, then
// ExitInstance); else ExitInstance at once. Returns the exit code. On Windows the library's
// WinMain calls it; elsewhere the program's main sets up a host and calls it.
#pragma once

#include "afx/afx_wnd.h"

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    LPCTSTR m_pszAppName;
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    // The main window; cleared by the framework when its window is destroyed.
    CWnd* m_pMainWnd;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance(); // returns the exit code (WM_QUIT's wParam)

protected:
    MSG m_msgCur;
};

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
