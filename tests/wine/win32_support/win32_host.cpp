#include "emu/host.h"
#include "support/driver.h"

#include <cstring>
#include <utility>

namespace emu {
namespace {

Host* g_pHost = nullptr;
UINT_PTR g_idTimer = 0;

// A thread timer's WM_TIMER is retrieved only when no sent, posted, input or paint
// message is waiting: the moment the emulation calls its host.
void CALLBACK OnIdle(HWND, UINT, UINT_PTR, DWORD) {
    if (g_pHost != nullptr && !g_pHost->wait_for_input()) ::PostQuitMessage(0);
}

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
    ++*reinterpret_cast<size_t*>(lParam);
    return TRUE;
}

// EnumChildWindows goes through every descendant, not only the direct children.
BOOL CALLBACK CountTopLevel(HWND hWnd, LPARAM lParam) {
    char cls[16] = {};
    ::GetClassNameA(hWnd, cls, sizeof(cls));
    if (std::strcmp(cls, "IME") != 0) {
        ++*reinterpret_cast<size_t*>(lParam);
        ::EnumChildWindows(hWnd, &CountChild, lParam);
    }
    return TRUE;
}

} // namespace

void set_host(Host* host) {
    g_pHost = host;
    if (host != nullptr && g_idTimer == 0)
        g_idTimer = ::SetTimer(NULL, 0, USER_TIMER_MINIMUM, &OnIdle);
    if (host == nullptr && g_idTimer != 0) {
        ::KillTimer(NULL, g_idTimer);
        g_idTimer = 0;
    }
}

void reset_window_system() {
    MSG msg;
    // Paint messages stay until their windows are valid, so only posted and input ones.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_INPUT)) {
    }
}

size_t live_windows() {
    size_t n = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountTopLevel, reinterpret_cast<LPARAM>(&n));
    return n;
}

void inject_key(UINT vk, bool down) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(vk);
    in.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof(in));
}

void advance_clock(DWORD ms) {
    ::Sleep(ms);
}

} // namespace emu

namespace test_support {

StepDriver::StepDriver() {
    emu::set_host(this);
}
StepDriver::~StepDriver() {
    emu::set_host(nullptr);
}

StepDriver& StepDriver::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

StepDriver& StepDriver::Then(std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        m_steps.push_back(step);
    return *this;
}

bool StepDriver::wait_for_input() {
    if (m_steps.empty()) {
        ++m_nDry;
        return false;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    ++m_nRun;
    step();
    return true;
}

} // namespace test_support
