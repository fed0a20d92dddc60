// The painting windows of the paint tests: each fills its client area with its colour
// and logs the rectangle it was asked to paint.
#pragma once

#include "user/user_test_support.h"

#include <map>

namespace user_test {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

// Windows that paint themselves in one colour each and log their paints.
class Paint : public UserTest {
protected:
    Paint() {
        rec.ignored = {WM_NCHITTEST, WM_SETCURSOR};
        rec.on_message = [this](HWND h, UINT m, WPARAM, LPARAM, bool& handled) -> LRESULT {
            handled = m == WM_PAINT || m == WM_ERASEBKGND;
            if (m == WM_ERASEBKGND) return 1;
            if (m != WM_PAINT) return 0;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            painted[h] = ps.rcPaint;
            auto colour = colours.find(h);
            if (colour != colours.end()) {
                HBRUSH b = CreateSolidBrush(colour->second);
                RECT all;
                GetClientRect(h, &all);
                FillRect(dc, &all, b);
                DeleteObject(b);
            }
            EndPaint(h, &ps);
            return 0;
        };
    }

    RECT Update(HWND h) {
        RECT r;
        GetUpdateRect(h, &r, FALSE);
        return r;
    }

    Recorder rec;
    std::map<HWND, COLORREF> colours;
    std::map<HWND, RECT> painted;
};

} // namespace user_test
