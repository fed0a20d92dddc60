// Runs the class library on the real Win32 API (under Wine): the creation hook, the
// default child class, one object per window and the modal dialog run. Build against the
// MinGW libafx.a and run under Wine; prints one line per check.
#include "afx/afxwin.h"

#include <cstdio>
#include <string>
#include <vector>

static std::vector<std::string> g_log;

class CProbeChild : public CWnd {
public:
    std::vector<UINT> m_first;
    HWND m_hWndInCreate = NULL;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m_first.size() < 3) m_first.push_back(m);
        return CWnd::WindowProc(m, w, l);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        m_hWndInCreate = m_hWnd;
        return CWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CProbeChild, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

class COwner : public CWnd {
protected:
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_ENABLE) g_log.push_back(w ? "owner enabled" : "owner disabled");
        return CWnd::WindowProc(m, w, l);
    }
};

class CProbeDlg : public CDialog {
public:
    UINT m_nAction = 0; // what to post to itself once initialised
    int m_nEndInInit = 0;
    BOOL m_bOwnerEnabledInLoop = -1;
    BOOL OnInitDialog() override {
        g_log.push_back("OnInitDialog");
        if (m_nEndInInit)
            EndDialog(m_nEndInInit);
        else
            PostMessage(WM_USER);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_WINDOWPOSCHANGED && (reinterpret_cast<WINDOWPOS*>(l)->flags & SWP_HIDEWINDOW))
            g_log.push_back("dialog hidden");
        if (m == WM_USER) {
            HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
            m_bOwnerEnabledInLoop = hOwner ? ::IsWindowEnabled(hOwner) : -2;
            if (m_nAction == WM_CLOSE)
                PostMessage(WM_CLOSE);
            else
                EndDialog(42);
            return 0;
        }
        return CDialog::WindowProc(m, w, l);
    }
};

#pragma pack(push, 2)
struct Tmpl {
    DLGTEMPLATE dlg;
    WORD menu, cls, title;
};
#pragma pack(pop)

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override {
        DWORD u0 = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
        DWORD g0 = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
        {
            COwner owner;
            owner.CreateEx(0, NULL, "owner", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, NULL, NULL);
            CProbeChild child;
            child.Create(NULL, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &owner, 9);
            char cls[64] = {0};
            ::GetClassName(child.m_hWnd, cls, sizeof(cls));
            std::printf("class %s style %#lx cursor-is-arrow %d brush %p\n", cls,
                        (unsigned long)::GetClassLongPtr(child.m_hWnd, GCL_STYLE),
                        (HCURSOR)::GetClassLongPtr(child.m_hWnd, GCLP_HCURSOR) ==
                            ::LoadCursor(NULL, IDC_ARROW),
                        (void*)::GetClassLongPtr(child.m_hWnd, GCLP_HBRBACKGROUND));
            std::printf("bound-in-OnCreate %d first-messages %#x %#x %#x\n",
                        child.m_hWndInCreate == child.m_hWnd && child.m_hWnd != NULL,
                        child.m_first.size() > 0 ? child.m_first[0] : 0,
                        child.m_first.size() > 1 ? child.m_first[1] : 0,
                        child.m_first.size() > 2 ? child.m_first[2] : 0);
            std::printf("one-object %d parent-is-owner %d dlgitem %d\n",
                        CWnd::FromHandle(child.m_hWnd) == &child, child.GetParent() == &owner,
                        owner.GetDlgItem(9) == &child);

            m_pMainWnd = &owner;
            Tmpl t = {};
            t.dlg.style = WS_POPUP | WS_VISIBLE;
            t.dlg.x = 10;
            t.dlg.y = 50;
            t.dlg.cx = 300;
            t.dlg.cy = 150;
            {
                CProbeDlg dlg;
                dlg.InitModalIndirect(&t.dlg);
                g_log.clear();
                INT_PTR r = dlg.DoModal();
                std::printf(
                    "EndDialog: result %d owner-enabled-in-loop %d owner-enabled-after %d\n",
                    (int)r, (int)dlg.m_bOwnerEnabledInLoop, owner.IsWindowEnabled());
                for (auto& s : g_log)
                    std::printf("  %s\n", s.c_str());
            }
            {
                CProbeDlg dlg;
                dlg.m_nAction = WM_CLOSE;
                dlg.InitModalIndirect(&t.dlg);
                std::printf("WM_CLOSE: result %d\n", (int)dlg.DoModal());
            }
            {
                CProbeDlg dlg;
                dlg.m_nEndInInit = 7;
                dlg.InitModalIndirect(&t.dlg);
                std::printf("EndDialog in OnInitDialog: result %d owner-enabled %d\n",
                            (int)dlg.DoModal(), owner.IsWindowEnabled());
            }
            m_pMainWnd = NULL;
        }
        AfxOnIdleCleanup();
        std::printf("user objects %+ld gdi objects %+ld\n",
                    (long)::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS) - (long)u0,
                    (long)::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS) - (long)g0);
        return FALSE;
    }
};

CProbeApp theApp;

int main() {
    return AfxWinMain(::GetModuleHandle(NULL), NULL, (LPSTR) "", SW_SHOW);
}
