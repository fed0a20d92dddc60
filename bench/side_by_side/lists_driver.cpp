// List speed, the same source natively (headless host) and as a Win32 program under Wine:
// adding 10,000 strings to a sorted list box, and scrolling a 10,000-item list through
// every page and back (each step painted). Each is run `kRuns` times; min, median and
// max in milliseconds are printed.
#ifdef _WIN32
#include <windows.h>
#else
#include "host/headless/headless_host.h"
#include "winapi.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 10000, kRuns = 7;

// Deterministic words in no particular order.
std::vector<std::string> words() {
    std::vector<std::string> out;
    unsigned state = 12345;
    for (int i = 0; i < kItems; ++i) {
        std::string w;
        for (int k = 0; k < 8; ++k) {
            state = state * 1103515245u + 12345u;
            w += char('a' + (state >> 16) % 26);
        }
        out.push_back(w);
    }
    return out;
}

void pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

HWND make_list(HWND parent, DWORD style) {
    return CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 0, 0, 200,
                           400, parent, nullptr, nullptr, nullptr);
}

double add_sorted(HWND parent, const std::vector<std::string>& w) {
    HWND list = make_list(parent, LBS_SORT);
    auto start = std::chrono::steady_clock::now();
    for (const std::string& s : w)
        SendMessageA(list, LB_ADDSTRING, 0, LPARAM(s.c_str()));
    pump();
    auto end = std::chrono::steady_clock::now();
    DestroyWindow(list);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double scroll_through(HWND parent, const std::vector<std::string>& w) {
    HWND list = make_list(parent, 0);
    for (const std::string& s : w)
        SendMessageA(list, LB_ADDSTRING, 0, LPARAM(s.c_str()));
    pump();
    auto start = std::chrono::steady_clock::now();
    for (int code : {SB_PAGEDOWN, SB_PAGEUP}) {
        int last = -1;
        while (SendMessageA(list, LB_GETTOPINDEX, 0, 0) != last) {
            last = int(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
            SendMessageA(list, WM_VSCROLL, code, 0);
            UpdateWindow(list);
        }
    }
    auto end = std::chrono::steady_clock::now();
    DestroyWindow(list);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s min %8.2f  median %8.2f  max %8.2f ms (%d runs)\n", what, ms.front(),
                ms[ms.size() / 2], ms.back(), int(ms.size()));
}

} // namespace

int main() {
#ifndef _WIN32
    headless::HeadlessHost host;
    emu::set_host(&host);
#endif
    HWND top = CreateWindowExA(0, "#32770", "lists", WS_POPUP | WS_VISIBLE, 0, 0, 300, 500, nullptr,
                               nullptr, nullptr, nullptr);
    const std::vector<std::string> w = words();
    std::vector<double> add, scroll;
    for (int i = 0; i < kRuns; ++i) {
        add.push_back(add_sorted(top, w));
        scroll.push_back(scroll_through(top, w));
    }
#ifdef _WIN32
    const char* where = "Wine";
#else
    const char* where = "native";
#endif
    std::printf("%s:\n", where);
    report("add 10000 sorted strings", add);
    report("scroll 10000 items by pages", scroll);
    DestroyWindow(top);
#ifndef _WIN32
    emu::set_host(nullptr);
#endif
    return 0;
}
