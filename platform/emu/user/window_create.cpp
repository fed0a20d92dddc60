// CreateWindowEx: the order Windows follows (observed under Wine):
//   HCBT_CREATEWND hook, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
//   WM_PARENTNOTIFY to the parent, then for WS_VISIBLE: WM_SHOWWINDOW,
//   WM_WINDOWPOSCHANGING, WM_ERASEBKGND, WM_WINDOWPOSCHANGED.
// A new child goes to the bottom of its siblings (a dialog's controls keep template
// order); a new top-level window goes to the top of its band.
#include "emu/host.h"
#include "emu/user/create_window.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

HWND new_handle() {
    State& s = state();
    s.next_handle += 4; // never reused, so stale handles stay invalid
    return reinterpret_cast<HWND>(s.next_handle);
}

// Tears down a window that never finished creation. Observed under Wine: a window whose
// WM_NCCREATE or WM_CREATE refused gets WM_NCDESTROY and no WM_DESTROY.
enum class Abandon { silently, with_ncdestroy };
void abandon(HWND hwnd, Abandon how) {
    Window* w = find(hwnd);
    if (!w) return;
    if (how == Abandon::with_ncdestroy) {
        w->destroying = true;
        free_window(hwnd);
        return;
    }
    unlink(*w);
    state().windows.erase(hwnd);
}

void notify_parents(HWND hwnd, UINT event) {
    for (Window* w = find(hwnd); w && w->is_child() && !(w->ex_style & WS_EX_NOPARENTNOTIFY);
         w = find(w->parent)) {
        Window* self = find(hwnd);
        if (!self) return;
        SendMessageA(w->parent, kWmParentNotify, MAKEWPARAM(event, WORD(self->id)), LPARAM(hwnd));
    }
}

} // namespace

HWND create_window(const CreateRequest& r) {
    WindowClass* cls = find_class(r.class_name);
    if (!cls) return nullptr;
    const bool child = (r.style & WS_CHILD) != 0;
    Window* parent = find(r.parent);
    if (child && !parent) return nullptr;

    auto w = std::make_unique<Window>();
    HWND hwnd = new_handle();
    w->handle = hwnd;
    w->class_atom = cls->atom;
    w->proc = cls->info.lpfnWndProc;
    w->instance = r.instance;
    w->style = r.style & ~WS_VISIBLE;
    if (!child) w->style |= WS_CLIPSIBLINGS;
    w->ex_style = r.ex_style;
    int x = r.x == CW_USEDEFAULT ? 0 : r.x, y = r.y == CW_USEDEFAULT ? 0 : r.y;
    int cx = r.cx == CW_USEDEFAULT ? 0 : r.cx, cy = r.cy == CW_USEDEFAULT ? 0 : r.cy;
    w->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
    if (child) {
        w->parent = r.parent;
        w->id = LONG_PTR(r.menu);
    } else {
        w->owner = top_level_of(r.parent);
        if (owner_is_topmost(*w)) w->ex_style |= WS_EX_TOPMOST;
        w->surface = make_window_surface(w->width(), w->height());
    }
    int extra = cls->info.cbWndExtra;
    if (r.dialog || cls->atom == 0x8002) {
        w->dialog = std::make_unique<DialogState>();
        extra = std::max(extra, kDialogExtraBytes);
    }
    w->extra.assign(size_t(extra), 0);
    state().windows[hwnd] = std::move(w);
    if (child)
        link_child(*parent, hwnd, HWND_BOTTOM);
    else
        link_top_level(hwnd, HWND_TOP);

    CREATESTRUCTA cs{};
    cs.lpCreateParams = r.param;
    cs.hInstance = r.instance;
    cs.hMenu = r.menu;
    cs.hwndParent = r.parent;
    cs.x = x, cs.y = y, cs.cx = cx, cs.cy = cy;
    cs.style = LONG(r.style);
    cs.lpszName = r.title;
    cs.lpszClass = r.class_name;
    cs.dwExStyle = r.ex_style;
    CBT_CREATEWNDA cbt{&cs, child ? HWND_BOTTOM : HWND_TOP};
    if (call_cbt_hooks(HCBT_CREATEWND, WPARAM(hwnd), LPARAM(&cbt))) {
        abandon(hwnd, Abandon::silently);
        return nullptr;
    }
    if (Window* me = find(hwnd)) { // the hook may have changed the geometry
        me->rect = RECT{cs.x, cs.y, cs.x + std::max(cs.cx, 0), cs.y + std::max(cs.cy, 0)};
        if (me->surface) resize_surface(*me);
    }

    if (!SendMessageA(hwnd, WM_NCCREATE, 0, LPARAM(&cs))) {
        abandon(hwnd, Abandon::with_ncdestroy);
        return nullptr;
    }
    if (Window* me = find(hwnd)) {
        RECT calc = me->rect;
        SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&calc));
        if ((me = find(hwnd))) take_client_rect(*me, me->rect, calc);
    }
    if (!find(hwnd) || SendMessageA(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        abandon(hwnd, Abandon::with_ncdestroy);
        return nullptr;
    }
    if (Window* me = find(hwnd)) {
        const RECT c = client_rect(*me);
        SendMessageA(hwnd, WM_SIZE, kSizeRestored, MAKELPARAM(c.right, c.bottom));
    }
    if (Window* me = find(hwnd)) {
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(me->rect.left, me->rect.top));
    }
    notify_parents(hwnd, WM_CREATE);
    if (find(hwnd) && (r.style & WS_VISIBLE)) ShowWindow(hwnd, SW_SHOW);
    if (!find(hwnd)) return nullptr;
    notify_host_if_top_level(hwnd);
    return hwnd;
}

void notify_parents_of_destroy(HWND hwnd) {
    notify_parents(hwnd, WM_DESTROY);
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y,
                     int cx, int cy, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    CreateRequest r;
    r.ex_style = ex_style, r.class_name = class_name, r.title = title, r.style = style;
    r.x = x, r.y = y, r.cx = cx, r.cy = cy;
    r.parent = parent == GetDesktopWindow() ? nullptr : parent;
    r.menu = menu, r.instance = instance, r.param = param;
    return create_window(r);
}

BOOL IsWindow(HWND hwnd) {
    return find(hwnd) || (hwnd && hwnd == GetDesktopWindow());
}
