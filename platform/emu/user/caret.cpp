// The caret: one per thread, an inverted rectangle in its window's client area that
// blinks on a timer of the system's own (WM_SYSTIMER, GetCaretBlinkTime apart).
// Created hidden; each HideCaret must be undone by a ShowCaret before it shows.
#include "emu/user/caret.h"

#include "emu/user/timers.h"
#include "emu/user/user_state.h"

namespace emu::user {
namespace {

constexpr UINT_PTR kBlinkTimerId = 0xFFFF;
constexpr UINT kDefaultBlinkMs = 530;

struct Caret {
    HWND hwnd = nullptr;
    int width = 0, height = 0;
    POINT pos{};
    int hidden = 1;     // HideCaret calls not undone; created hidden
    bool drawn = false; // inverted on the window's surface now
    bool off_for_paint = false;
};

Caret g_caret;
UINT g_blink_ms = kDefaultBlinkMs;

// Inverts the caret's pixels where its window is visible.
void invert() {
    Window* w = find(g_caret.hwnd);
    if (!w) return;
    Window* top = find(top_level_of(g_caret.hwnd));
    if (!top || !top->surface || !is_visible(*w)) return;
    const POINT o = surface_origin(*w);
    Region area(RECT{o.x + g_caret.pos.x, o.y + g_caret.pos.y, o.x + g_caret.pos.x + g_caret.width,
                     o.y + g_caret.pos.y + g_caret.height});
    area.intersect(visible_region(*w));
    Surface& s = *top->surface;
    area.intersect(RECT{0, 0, s.width, s.height});
    for (const RECT& r : area.rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = s.row(y);
            for (int x = r.left; x < r.right; ++x)
                row[x] ^= 0x00FFFFFF;
        }
        s.mark_dirty(r.left, r.top, r.right, r.bottom);
    }
}

void set_drawn(bool drawn) {
    if (g_caret.drawn == drawn) return;
    invert();
    g_caret.drawn = drawn;
}

// Shown at once and blinking from now, as after every change Windows makes to it.
void restart_blink() {
    if (!g_caret.hwnd) return;
    const bool showing = g_caret.hidden == 0 && !g_caret.off_for_paint;
    set_drawn(showing);
    if (showing)
        set_system_timer(g_caret.hwnd, kBlinkTimerId, g_blink_ms);
    else
        kill_system_timer(g_caret.hwnd, kBlinkTimerId);
}

} // namespace

void caret_off_for_paint(HWND hwnd) {
    if (g_caret.hwnd != hwnd) return;
    set_drawn(false);
    g_caret.off_for_paint = true;
}

void caret_back_after_paint(HWND hwnd) {
    if (g_caret.hwnd != hwnd || !g_caret.off_for_paint) return;
    g_caret.off_for_paint = false;
    if (g_caret.hidden == 0) set_drawn(true);
}

void caret_blink(HWND hwnd, UINT_PTR id) {
    if (id != kBlinkTimerId || g_caret.hwnd != hwnd) return;
    if (g_caret.hidden == 0 && !g_caret.off_for_paint) set_drawn(!g_caret.drawn);
}

void caret_window_gone(HWND hwnd) {
    if (g_caret.hwnd == hwnd) g_caret = Caret{};
}

void reset_caret() {
    g_caret = Caret{};
    g_blink_ms = kDefaultBlinkMs;
}

} // namespace emu::user

using namespace emu::user;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!find(hwnd)) return FALSE;
    DestroyCaret();
    // A zero size is the system's border width or height: one pixel.
    g_caret.hwnd = hwnd;
    g_caret.width = width > 0 ? width : 1;
    g_caret.height = height > 0 ? height : 1;
    return TRUE;
}

BOOL DestroyCaret(void) {
    if (!g_caret.hwnd) return FALSE;
    set_drawn(false);
    kill_system_timer(g_caret.hwnd, kBlinkTimerId);
    g_caret = Caret{};
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    if (!g_caret.hwnd || (hwnd && hwnd != g_caret.hwnd) || g_caret.hidden == 0) return FALSE;
    --g_caret.hidden;
    restart_blink();
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    if (!g_caret.hwnd || (hwnd && hwnd != g_caret.hwnd)) return FALSE;
    ++g_caret.hidden;
    restart_blink();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    if (!g_caret.hwnd) return FALSE;
    if (g_caret.pos.x == x && g_caret.pos.y == y) return TRUE;
    set_drawn(false);
    g_caret.pos = POINT{x, y};
    restart_blink();
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = g_caret.pos;
    return TRUE;
}

UINT GetCaretBlinkTime(void) {
    return g_blink_ms;
}

BOOL SetCaretBlinkTime(UINT ms) {
    g_blink_ms = ms;
    return TRUE;
}
