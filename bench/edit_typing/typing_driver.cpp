// One key typed into a multi-line edit holding 64 KB of text: the key's messages (a
// WM_KEYDOWN, its WM_CHAR, the WM_KEYUP) dispatched to the control and its repaint
// finished, timed many times. The same source runs natively on the headless host and as
// a Win32 program under Wine (bench/edit_typing.sh); it prints
//   typed=N min_us=... median_us=... max_us=... text_bytes=...
#include "winapi.h"

#ifndef _WIN32
#include "host/headless/headless_host.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 400;
constexpr size_t kTextBytes = 64 * 1024;

std::string Sample() {
    std::string text;
    const char* line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    while (text.size() < kTextBytes)
        text += line;
    text.resize(kTextBytes - 2);
    return text;
}

void Dispatch(HWND hEdit, UINT message, WPARAM wParam) {
    MSG msg = {hEdit, message, wParam, 1, 0, {}};
    DispatchMessageA(&msg);
}

} // namespace

int main() {
#ifndef _WIN32
    headless::HeadlessHost host;
    emu::set_host(&host);
#endif
    HWND hParent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, NULL,
                                   NULL, NULL, NULL);
    if (!hParent) {
        // STATIC may not exist yet: any registered class does as a parent.
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "typing parent";
        RegisterClassA(&wc);
        hParent = CreateWindowExA(0, "typing parent", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480,
                                  NULL, NULL, NULL, NULL);
    }
    HWND hEdit =
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                        640, 480, hParent, HMENU(1), NULL, NULL);
    SendMessageA(hEdit, EM_LIMITTEXT, 0, 0);
    const std::string text = Sample();
    SetWindowTextA(hEdit, text.c_str());
    SetFocus(hEdit);
    // Typing in the middle: every line after the caret moves on.
    SendMessageA(hEdit, EM_SETSEL, text.size() / 2, text.size() / 2);
    UpdateWindow(hEdit);

    std::vector<double> us;
    us.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Dispatch(hEdit, WM_KEYDOWN, 'A');
        Dispatch(hEdit, WM_CHAR, 'a');
        Dispatch(hEdit, WM_KEYUP, 'A');
        UpdateWindow(hEdit);
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    const int length = GetWindowTextLengthA(hEdit);
    std::printf("typed=%d min_us=%.1f median_us=%.1f max_us=%.1f text_bytes=%d\n", kKeys,
                us.front(), us[us.size() / 2], us.back(), length);
    DestroyWindow(hParent);
    return length == int(text.size()) + kKeys ? 0 : 1;
}
