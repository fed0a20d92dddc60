// The same drag and frame-resize steps, built natively (the emulation on the headless
// host, or with SIDE_BY_SIDE_X11 on the real-window host) and as a Win32 program (run
// under Wine): one skinned dialog, mouse messages sent to it as the pointer would, each
// step timed from its message until the queue is empty (everything handled and painted;
// on the real-window host also presented, as the message loop does before it waits).
// Steps come one per SIDE_BY_SIDE_PACE_MS milliseconds (default 1, a 1000 Hz mouse; 0 sends
// them back to back), the wait outside the timed step, so that neither build is judged by
// how it copes with a backlog no hand makes. Prints one line per scenario:
//   NAME steps=N p50_us=... p99_us=... max_us=...
// bench/side_by_side.sh runs both builds and prints the ratios.
#include "afx/afxwin.h"
#include "skin/CaptionBar.h"
#include "skin/CaptionBarLayout.h"
#include "skin/SkinDialog.h"
#include "skin/SkinTemplate.h"

#if defined(SIDE_BY_SIDE_X11)
#include "host/x11/x11_host.h"
#elif !defined(_WIN32)
#include "host/headless/headless_host.h"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const UINT kCaptionStyle =
    CBS_TOP | CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;
const int kLeft = 40, kTop = 40, kWidth = 600, kHeight = 300;
const int kSteps = 400, kSwing = 48;
const UINT WM_RUN_SCENARIOS = WM_APP + 1;

int PaceMs() {
    const char* pace = std::getenv("SIDE_BY_SIDE_PACE_MS");
    return pace ? std::atoi(pace) : 1;
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    size_t rank = size_t(std::ceil(q * double(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

void Pump() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
#ifndef _WIN32
    // What GetMessage does when the queue runs dry: the step's pixels go to the screen.
    emu::host().present();
#endif
}

class CDriverDialog : public CSkinDialog {
public:
    CDriverDialog() : CSkinDialog("Side by side", 2, TRUE, 0, kCaptionStyle, 0) {}

    virtual BOOL OnInitDialog() {
        // Exact pixels whatever the platform's dialog units, before the bar is laid out.
        ::MoveWindow(m_hWnd, kLeft, kTop, kWidth, kHeight, FALSE);
        BOOL bResult = CSkinDialog::OnInitDialog();
        ::PostMessage(m_hWnd, WM_RUN_SCENARIOS, 0, 0);
        return bResult;
    }

protected:
    // One gesture: press at `press` (screen), then kSteps moves of one pixel along `dir`,
    // out kSwing steps and back again, each sent to `hTarget` in its client coordinates.
    void Gesture(const char* name, HWND hTarget, POINT press, POINT dir) {
        Pump();
        RECT rcBefore, rcAfter;
        ::GetWindowRect(m_hWnd, &rcBefore);
        ::SetCursorPos(press.x, press.y);
        POINT pt = press;
        POINT client = pt;
        ::ScreenToClient(hTarget, &client);
        ::SendMessage(hTarget, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
        Pump();
        std::vector<double> steps;
        const std::chrono::milliseconds pace(PaceMs());
        for (int i = 0; i < kSteps; i++) {
            if (pace.count() > 0) std::this_thread::sleep_for(pace);
            int sign = (i / kSwing) % 2 == 0 ? 1 : -1;
            pt.x += sign * dir.x, pt.y += sign * dir.y;
            client = pt;
            ::ScreenToClient(hTarget, &client);
            auto t0 = std::chrono::steady_clock::now();
            ::SendMessage(hTarget, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
            Pump();
            auto t1 = std::chrono::steady_clock::now();
            steps.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        client = pt;
        ::ScreenToClient(hTarget, &client);
        ::GetWindowRect(m_hWnd, &rcAfter);
        ::SendMessage(hTarget, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        Pump();
        // kSteps is no multiple of 2 * kSwing: a gesture that worked ends away from its start.
        std::printf("%s steps=%d p50_us=%.1f p99_us=%.1f max_us=%.1f worked=%d\n", name, kSteps,
                    Quantile(steps, 0.5), Quantile(steps, 0.99), Quantile(steps, 1.0),
                    ::EqualRect(&rcBefore, &rcAfter) ? 0 : 1);
        std::fflush(stdout);
    }

    LRESULT OnRunScenarios(WPARAM, LPARAM) {
        RECT bar = CaptionBarRect(kCaptionStyle, true, kWidth, kHeight);
        POINT grab = {kLeft + bar.left + 24, kTop + (bar.top + bar.bottom) / 2};
        Gesture("drag_step", ::GetDlgItem(m_hWnd, 1), grab, POINT{1, 1});
        RECT rc;
        ::GetWindowRect(m_hWnd, &rc);
        Gesture("resize_step_right", m_hWnd, POINT{rc.right - 3, (rc.top + rc.bottom) / 2},
                POINT{1, 0});
        Gesture("resize_step_bottom", m_hWnd, POINT{(rc.left + rc.right) / 2, rc.bottom - 3},
                POINT{0, 1});
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDriverDialog, CSkinDialog)
ON_MESSAGE(WM_RUN_SCENARIOS, OnRunScenarios)
END_MESSAGE_MAP()

} // namespace

int main() {
#if defined(SIDE_BY_SIDE_X11)
    std::string error, note;
    std::unique_ptr<emu::x11::X11Host> host = emu::x11::X11Host::open(error, note);
    if (!host) {
        std::fprintf(stderr, "resize_driver: %s\n", error.c_str());
        return 2;
    }
    emu::set_host(host.get());
#elif !defined(_WIN32)
    headless::HeadlessHost host;
    emu::set_host(&host);
#endif
    CDriverDialog dlg;
    SKINDLGTEMPLATE record = {};
    record.dlg.style = WS_POPUP | WS_VISIBLE;
    record.dlg.cx = 100;
    record.dlg.cy = 50;
    dlg.InitModalIndirect(&record.dlg, NULL, NULL);
    INT_PTR result = dlg.DoModal();
#ifndef _WIN32
    emu::set_host(nullptr);
#endif
    return result == IDOK ? 0 : 1;
}
