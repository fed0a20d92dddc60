// Process, clock, metrics and resource counts: the kernel32 and system-wide bits.
#include "emu/gdi_internal.h"
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <cstdint>

HMODULE GetModuleHandleA(LPCSTR name) {
    // Only the program itself is a module here.
    return name ? nullptr : reinterpret_cast<HMODULE>(uintptr_t(0x00400000));
}

DWORD GetCurrentThreadId(void) {
    return 1;
}
HANDLE GetCurrentProcess(void) {
    return reinterpret_cast<HANDLE>(intptr_t(-1));
}
DWORD GetTickCount(void) {
    return emu::host().now_ms();
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    int64_t product = int64_t(number) * numerator;
    // Rounds half away from zero, as Windows does.
    int64_t half = (denominator < 0 ? -int64_t(denominator) : int64_t(denominator)) / 2;
    int64_t result = ((product < 0) != (denominator < 0)) ? (product - half) / denominator
                                                          : (product + half) / denominator;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return int(result);
}

DWORD GetGuiResources(HANDLE, DWORD flags) {
    if (flags == GR_USEROBJECTS) return DWORD(emu::live_windows());
    if (flags == GR_GDIOBJECTS) return DWORD(emu::gdi::live_gdi_objects() + emu::gdi::live_dcs());
    return 0;
}

BOOL SystemParametersInfoA(UINT action, UINT, LPVOID param, UINT) {
    if (action != SPI_GETWORKAREA || !param) return FALSE;
    // The primary monitor's.
    *static_cast<RECT*>(param) = emu::host().monitors().front().work;
    return TRUE;
}

namespace {

RECT virtual_screen() {
    RECT all{};
    for (const emu::MonitorArea& m : emu::host().monitors())
        UnionRect(&all, &all, &m.rect);
    return all;
}

} // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        // The primary monitor's size.
        const RECT primary = emu::host().monitors().front().rect;
        return index == SM_CXSCREEN ? primary.right - primary.left : primary.bottom - primary.top;
    }
    case SM_XVIRTUALSCREEN:
        return virtual_screen().left;
    case SM_YVIRTUALSCREEN:
        return virtual_screen().top;
    case SM_CXVIRTUALSCREEN:
        return virtual_screen().right - virtual_screen().left;
    case SM_CYVIRTUALSCREEN:
        return virtual_screen().bottom - virtual_screen().top;
    case SM_CMONITORS:
        return int(emu::host().monitors().size());
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    // The classic caption (observed under Wine): 18 pixels of title bar and a line below.
    case SM_CYCAPTION:
        return 19;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    }
    return 0;
}
