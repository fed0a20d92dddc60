// Painting the buttons in the classic look: push buttons with raised edges (a black frame
// around the default one, a flat shadow frame while pushed), 13-pixel check boxes and
// radio buttons beside their text, group boxes as an etched frame broken by the title.
// Owner-drawn buttons ask their parent with WM_DRAWITEM.
#include "emu/user/button_state.h"
#include "emu/user/control_paint.h"
#include "emu/user/control_text.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

constexpr int kBoxSize = 13;
constexpr int kBoxTextGap = 4;

struct Look {
    HWND hwnd;
    HDC dc;
    DWORD style;
    UINT state;
    RECT client;
    std::string text;
    unsigned hidden; // UISF_ flags
};

ControlTextFormat format_for(const Look& l, bool push) {
    ControlTextFormat f;
    DWORD h = l.style & BS_CENTER;
    if (h == 0) h = push ? BS_CENTER : BS_LEFT;
    f.align = h == BS_CENTER  ? ControlTextFormat::Align::center
              : h == BS_RIGHT ? ControlTextFormat::Align::right
                              : ControlTextFormat::Align::left;
    const DWORD v = l.style & BS_VCENTER;
    f.vcenter = v == 0 || v == BS_VCENTER;
    f.bottom = v == BS_BOTTOM;
    f.wrap = (l.style & BS_MULTILINE) != 0;
    f.hide_underline = (l.hidden & UISF_HIDEACCEL) != 0;
    return f;
}

// The text in `box`; disabled text is embossed (highlight below right, shadow on top).
// Returns the rectangle the text covers, for the focus rectangle.
RECT draw_label(const Look& l, RECT box, const ControlTextFormat& f) {
    const int saved_mode = SetBkMode(l.dc, TRANSPARENT);
    if (l.style & WS_DISABLED) {
        const COLORREF old = SetTextColor(l.dc, GetSysColor(COLOR_3DHIGHLIGHT));
        RECT shifted = box;
        OffsetRect(&shifted, 1, 1);
        draw_control_text(l.dc, l.text, shifted, f);
        SetTextColor(l.dc, GetSysColor(COLOR_3DSHADOW));
        draw_control_text(l.dc, l.text, box, f);
        SetTextColor(l.dc, old);
    } else {
        draw_control_text(l.dc, l.text, box, f);
    }
    SetBkMode(l.dc, saved_mode);
    return draw_control_text(l.dc, l.text, box, f, true);
}

void paint_push(const Look& l) {
    ControlBrush b = control_brush(l.hwnd, l.dc, WM_CTLCOLORBTN);
    release_control_brush(b);
    RECT r = l.client;
    if ((l.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        frame_with_colour(l.dc, r, COLOR_WINDOWFRAME);
        InflateRect(&r, -1, -1);
    }
    const bool pushed = (l.state & BST_PUSHED) != 0;
    if (pushed) {
        frame_with_colour(l.dc, r, COLOR_3DSHADOW);
        RECT face = r;
        InflateRect(&face, -1, -1);
        fill_with_colour(l.dc, face, COLOR_3DFACE);
    } else {
        draw_edges(l.dc, r, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW);
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        draw_edges(l.dc, inner, COLOR_3DLIGHT, COLOR_3DSHADOW);
        InflateRect(&inner, -1, -1);
        fill_with_colour(l.dc, inner, COLOR_3DFACE);
    }
    RECT text = r;
    InflateRect(&text, -2, -2);
    if (pushed) OffsetRect(&text, 1, 1);
    SetTextColor(l.dc, GetSysColor(COLOR_BTNTEXT));
    draw_label(l, text, format_for(l, true));
    if ((l.state & BST_FOCUS) && !(l.hidden & UISF_HIDEFOCUS)) {
        RECT focus = r;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(l.dc, &focus);
    }
}

// The radio button's 12 x 12 circle as Wine draws it: S shadow, D dark shadow, W highlight,
// l light, w the window colour inside, K the dot when checked ('.' is left alone).
const char* const kRadio[12] = {
    "....SSSS....", "..SSDDDDSS..", ".SSDwwwwD.W.", ".SDwwwwwwlW.", "SDwwwKKwwwlW", "SDwwKKKKwwlW",
    "SDwwKKKKwwlW", "SDwwwKKwwwlW", ".SDwwwwwwlW.", ".WWlwwwwlWW.", "..WWllllWW..", "....WWWW....",
};

int radio_colour(char c, bool checked, int face) {
    switch (c) {
    case 'S':
        return COLOR_3DSHADOW;
    case 'D':
        return COLOR_3DDKSHADOW;
    case 'W':
        return COLOR_3DHIGHLIGHT;
    case 'l':
        return COLOR_3DLIGHT;
    case 'w':
        return face;
    case 'K':
        return checked ? COLOR_WINDOWTEXT : face;
    }
    return -1;
}

void draw_radio(HDC dc, const RECT& box, UINT state, int face) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int colour = radio_colour(kRadio[y][x], (state & BST_CHECKED) != 0, face);
            if (colour >= 0) SetPixel(dc, box.left + 1 + x, box.top + 1 + y, GetSysColor(colour));
        }
}

void draw_check_box(HDC dc, RECT box, UINT state, bool radio, bool grey_face) {
    const int face = grey_face ? COLOR_3DFACE : COLOR_WINDOW;
    if (radio) {
        draw_radio(dc, box, state, face);
        return;
    }
    draw_edges(dc, box, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    draw_edges(dc, inner, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    InflateRect(&inner, -1, -1);
    const UINT check = state & 3;
    if (check == BST_INDETERMINATE) {
        // A checkerboard of highlight and face, x + y odd in highlight.
        const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT), dark = GetSysColor(COLOR_3DFACE);
        for (int y = inner.top; y < inner.bottom; ++y)
            for (int x = inner.left; x < inner.right; ++x)
                SetPixel(dc, x, y, (x + y) & 1 ? light : dark);
    } else {
        fill_with_colour(dc, inner, face);
    }
    if (!check) return;
    // The tick: seven columns three pixels tall, down then up to the right.
    const COLORREF ink =
        GetSysColor(check == BST_INDETERMINATE ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
    static const int tops[7] = {3, 4, 4, 3, 2, 1, 0};
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 3; ++y)
            SetPixel(dc, inner.left + 1 + x, inner.top + 1 + tops[x] + y, ink);
}

void paint_check(const Look& l, bool radio) {
    ControlBrush b = control_brush(l.hwnd, l.dc, WM_CTLCOLORSTATIC);
    FillRect(l.dc, &l.client, b.brush);
    release_control_brush(b);
    const bool left_text = (l.style & BS_LEFTTEXT) != 0;
    RECT box{0, 0, kBoxSize, kBoxSize};
    const int top = l.client.top + (l.client.bottom - l.client.top - kBoxSize) / 2;
    const int left = left_text ? l.client.right - kBoxSize : l.client.left;
    OffsetRect(&box, left, top);
    const bool grey = (l.state & BST_PUSHED) || (l.style & WS_DISABLED);
    draw_check_box(l.dc, box, l.state, radio, grey);
    RECT text = l.client;
    if (left_text)
        text.right -= kBoxSize + kBoxTextGap;
    else
        text.left += kBoxSize + kBoxTextGap;
    const RECT covered = draw_label(l, text, format_for(l, false));
    if ((l.state & BST_FOCUS) && !(l.hidden & UISF_HIDEFOCUS) && !l.text.empty()) {
        RECT focus = covered;
        InflateRect(&focus, 1, 1);
        IntersectRect(&focus, &focus, &l.client);
        DrawFocusRect(l.dc, &focus);
    }
}

// The etched frame starts half a line down; the title, from 8 pixels in, clears the frame
// one pixel either side of it (observed under Wine).
void paint_group(const Look& l) {
    ControlBrush b = control_brush(l.hwnd, l.dc, WM_CTLCOLORSTATIC);
    FillRect(l.dc, &l.client, b.brush);
    TEXTMETRICA tm{};
    GetTextMetricsA(l.dc, &tm);
    RECT frame = l.client;
    frame.top += tm.tmHeight / 2;
    draw_etched(l.dc, frame);
    if (!l.text.empty()) {
        ControlTextFormat f = format_for(l, false);
        f.vcenter = false;
        RECT text{l.client.left + 8, l.client.top, l.client.right - 8, l.client.top + tm.tmHeight};
        const RECT covered = draw_control_text(l.dc, l.text, text, f, true);
        RECT clear{covered.left - 1, covered.top, covered.right + 1, covered.bottom};
        FillRect(l.dc, &clear, b.brush);
        RECT at{covered.left, text.top, covered.right + 1, text.bottom};
        draw_label(l, at, f);
    }
    release_control_brush(b);
}

void paint_owner(const Look& l, UINT action) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(GetDlgCtrlID(l.hwnd));
    dis.itemAction = action;
    if (l.state & BST_PUSHED) dis.itemState |= ODS_SELECTED;
    if (l.state & BST_FOCUS) dis.itemState |= ODS_FOCUS;
    if (l.style & WS_DISABLED) dis.itemState |= ODS_DISABLED;
    if (l.hidden & UISF_HIDEACCEL) dis.itemState |= ODS_NOACCEL;
    if (l.hidden & UISF_HIDEFOCUS) dis.itemState |= ODS_NOFOCUSRECT;
    dis.hwndItem = l.hwnd;
    dis.hDC = l.dc;
    dis.rcItem = l.client;
    SendMessageA(GetParent(l.hwnd), WM_DRAWITEM, WPARAM(dis.CtlID), LPARAM(&dis));
}

} // namespace

void paint_button(HWND hwnd, HDC dc, UINT action) {
    Window* w = find(hwnd);
    if (!w) return;
    Look l{hwnd, dc, w->style, button_state(hwnd), client_rect(*w), w->text, hidden_cues(hwnd)};
    HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kButtonFontSlot));
    const int saved = SaveDC(dc);
    if (font) SelectObject(dc, font);
    switch (l.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_USERBUTTON:
    case BS_PUSHBOX:
        paint_push(l);
        break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        paint_check(l, false);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        paint_check(l, true);
        break;
    case BS_GROUPBOX:
        paint_group(l);
        break;
    case BS_OWNERDRAW:
        paint_owner(l, action);
        break;
    }
    RestoreDC(dc, saved);
}

void repaint_button(HWND hwnd, UINT action) {
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    paint_button(hwnd, dc, action);
    ReleaseDC(hwnd, dc);
}

} // namespace emu::user
