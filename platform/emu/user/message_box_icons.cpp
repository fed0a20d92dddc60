#include "emu/user/message_box_icons.h"

#include <algorithm>
#include <cmath>

namespace emu::user {

namespace {

constexpr int kSize = 32;

void span(HDC dc, int l, int r, int y, COLORREF color) {
    if (r <= l) return;
    RECT rc{l, y, r, y + 1};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

// A disc of radius `r` centred in the square, one span per row.
void disc(HDC dc, int x, int y, double r, COLORREF color) {
    const double c = kSize / 2.0;
    for (int row = 0; row < kSize; ++row) {
        const double dy = row + 0.5 - c;
        if (std::fabs(dy) >= r) continue;
        const double half = std::sqrt(r * r - dy * dy);
        span(dc, x + int(std::lround(c - half)), x + int(std::lround(c + half)), y + row, color);
    }
}

// A triangle standing on the square's bottom, apex at the top.
void triangle(HDC dc, int x, int y, int inset, COLORREF color) {
    const int top = 2 + inset, bottom = kSize - 2 - inset;
    for (int row = top; row < bottom; ++row) {
        const double half = (row - top + 1) * (kSize / 2.0 - 1 - inset) / (bottom - top);
        span(dc, x + int(std::lround(kSize / 2.0 - half)), x + int(std::lround(kSize / 2.0 + half)),
             y + row, color);
    }
}

void glyph(HDC dc, int x, int y, const char* text, COLORREF color, int top_shift) {
    HFONT font = CreateFontA(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF was = SetTextColor(dc, color);
    RECT r{x, y + top_shift, x + kSize, y + kSize + top_shift};
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, was);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
    DeleteObject(font);
}

void cross(HDC dc, int x, int y, COLORREF color) {
    constexpr int from = 10, to = 22, stroke = 3;
    for (int i = from; i < to; ++i) {
        span(dc, x + i - 1, x + i - 1 + stroke, y + i, color);
        span(dc, x + kSize - i - 2, x + kSize - i - 2 + stroke, y + i, color);
    }
}

} // namespace

void draw_message_box_icon(HDC dc, int x, int y, UINT icon) {
    const COLORREF white = RGB(255, 255, 255);
    switch (icon & MB_ICONMASK) {
    case MB_ICONHAND:
        disc(dc, x, y, 15.5, RGB(128, 0, 0));
        disc(dc, x, y, 14.5, RGB(224, 32, 32));
        cross(dc, x, y, white);
        break;
    case MB_ICONQUESTION:
        disc(dc, x, y, 15.5, RGB(0, 40, 120));
        disc(dc, x, y, 14.5, RGB(40, 100, 200));
        glyph(dc, x, y, "?", white, 0);
        break;
    case MB_ICONEXCLAMATION:
        triangle(dc, x, y, 0, RGB(96, 64, 0));
        triangle(dc, x, y, 2, RGB(255, 208, 0));
        glyph(dc, x, y, "!", RGB(0, 0, 0), 3);
        break;
    case MB_ICONASTERISK:
        disc(dc, x, y, 15.5, RGB(0, 40, 120));
        disc(dc, x, y, 14.5, RGB(40, 100, 200));
        glyph(dc, x, y, "i", white, 0);
        break;
    }
}

} // namespace emu::user
