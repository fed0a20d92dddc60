// CSkinApp: the application object. Runs the test dialog modally from an in-memory
// template and ends the program when it closes.
#pragma once

#include "afx/afxwin.h"
#include "skin/SkinTemplate.h"

class CSkinApp : public CWinApp {
public:
    CSkinApp();
    virtual BOOL InitInstance();

    SKINDLGTEMPLATE m_MainTemplate;
};

extern CSkinApp theApp;
