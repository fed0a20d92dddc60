// The "Static" class: text, filled rectangles, frames and etched lines. Text statics paint
// their whole client area with the brush WM_CTLCOLORSTATIC gives, then the text; disabled
// text is grey. Only SS_NOTIFY statics take the mouse (others answer WM_NCHITTEST with
// HTTRANSPARENT) and tell their parent of clicks (STN_CLICKED, STN_DBLCLK) and of being
// enabled or disabled.
#include "emu/user/control_paint.h"
#include "emu/user/control_text.h"
#include "emu/user/system_classes.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

constexpr int kFontSlot = 0;

DWORD style_of(HWND h) {
    return DWORD(GetWindowLongA(h, GWL_STYLE));
}

void notify_parent(HWND hwnd, WORD code) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

ControlTextFormat text_format(HWND hwnd, DWORD style) {
    ControlTextFormat f;
    const DWORD type = style & SS_TYPEMASK;
    if (type == SS_CENTER) f.align = ControlTextFormat::Align::center;
    if (type == SS_RIGHT) f.align = ControlTextFormat::Align::right;
    f.wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    f.vcenter = (style & SS_CENTERIMAGE) != 0;
    f.prefixes = !(style & SS_NOPREFIX);
    f.hide_underline = (hidden_cues(hwnd) & UISF_HIDEACCEL) != 0;
    return f;
}

void paint_text(HWND hwnd, HDC dc, const RECT& client, DWORD style) {
    HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kFontSlot));
    HGDIOBJ old_font = font ? SelectObject(dc, font) : nullptr;
    ControlBrush b = control_brush(hwnd, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, b.brush);
    if (style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    Window* w = find(hwnd);
    const std::string text = w ? w->text : std::string();
    draw_control_text(dc, text, client, text_format(hwnd, style));
    release_control_brush(b);
    if (old_font) SelectObject(dc, old_font);
}

void paint(HWND hwnd, HDC dc) {
    const DWORD style = style_of(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        paint_text(hwnd, dc, client, style);
        break;
    case SS_BLACKRECT:
        fill_with_colour(dc, client, COLOR_3DDKSHADOW);
        break;
    case SS_GRAYRECT:
        fill_with_colour(dc, client, COLOR_3DSHADOW);
        break;
    case SS_WHITERECT:
        fill_with_colour(dc, client, COLOR_3DHIGHLIGHT);
        break;
    case SS_BLACKFRAME:
        frame_with_colour(dc, client, COLOR_3DDKSHADOW);
        break;
    case SS_GRAYFRAME:
        frame_with_colour(dc, client, COLOR_3DSHADOW);
        break;
    case SS_WHITEFRAME:
        frame_with_colour(dc, client, COLOR_3DHIGHLIGHT);
        break;
    case SS_ETCHEDHORZ:
        draw_edges(dc, RECT{client.left, client.top, client.right, client.top + 2}, COLOR_3DSHADOW,
                   COLOR_3DHIGHLIGHT);
        break;
    case SS_ETCHEDVERT:
        draw_edges(dc, RECT{client.left, client.top, client.left + 2, client.bottom},
                   COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
        break;
    case SS_ETCHEDFRAME:
        draw_etched(dc, client);
        break;
    }
}

LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return (style_of(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
        if (style_of(hwnd) & SS_NOTIFY) notify_parent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (style_of(hwnd) & SS_NOTIFY) notify_parent(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        if (style_of(hwnd) & SS_NOTIFY) notify_parent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    }
    LRESULT result = 0;
    if (handle_text_and_font(hwnd, msg, wParam, lParam, kFontSlot, &result)) return result;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

void register_static_class() {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS;
    wc.lpfnWndProc = static_proc;
    wc.cbWndExtra = int(sizeof(LONG_PTR));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "Static";
    RegisterClassA(&wc);
}

} // namespace emu::user
