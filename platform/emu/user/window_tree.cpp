// The window tree: parent, owner and z-order links, and the queries that walk them.
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

// Stands for the screen; it has no Window of its own.
HWND const kDesktop = reinterpret_cast<HWND>(uintptr_t(0x0FF00));

bool topmost(HWND h) {
    Window* w = find(h);
    return w && (w->ex_style & WS_EX_TOPMOST);
}

bool contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// An owned window stays above its owner: each one found below it in the same band moves
// to just above it, until none is left (an owner moved up takes its owned windows along).
// Owners set through GWLP_HWNDPARENT may form a loop, which no order satisfies: the
// number of moves is bounded.
void keep_owned_above_owners(std::vector<HWND>& list) {
    size_t moves_left = list.size() * list.size();
    for (bool moved = true; moved && moves_left > 0; --moves_left) {
        moved = false;
        for (size_t i = 0; i < list.size() && !moved; ++i) {
            Window* w = find(list[i]);
            if (!w || !w->owner || topmost(w->owner) != topmost(w->handle)) continue;
            auto owner_at = std::find(list.begin(), list.begin() + i, w->owner);
            if (owner_at == list.begin() + i) continue;
            list.erase(list.begin() + i);
            list.insert(owner_at, w->handle);
            moved = true;
        }
    }
}

} // namespace

HWND top_level_of(HWND hwnd) {
    Window* w = find(hwnd);
    while (w && w->is_child() && find(w->parent))
        w = find(w->parent);
    return w ? w->handle : nullptr;
}

POINT window_screen_origin(const Window& w) {
    POINT p{w.rect.left, w.rect.top};
    if (Window* parent = w.is_child() ? find(w.parent) : nullptr) {
        POINT o = screen_origin(*parent);
        p.x += o.x, p.y += o.y;
    }
    return p;
}

POINT screen_origin(const Window& w) {
    POINT p = window_screen_origin(w);
    return POINT{p.x + w.frame.left, p.y + w.frame.top};
}

POINT window_surface_origin(const Window& w) {
    if (!w.is_child()) return POINT{0, 0};
    Window* parent = find(w.parent);
    POINT p = parent ? surface_origin(*parent) : POINT{0, 0};
    return POINT{p.x + w.rect.left, p.y + w.rect.top};
}

POINT surface_origin(const Window& w) {
    POINT p = window_surface_origin(w);
    return POINT{p.x + w.frame.left, p.y + w.frame.top};
}

RECT client_rect(const Window& w) {
    if (w.style & WS_MINIMIZE) return RECT{0, 0, 0, 0};
    return RECT{0, 0, std::max(0, w.width() - w.frame.left - w.frame.right),
                std::max(0, w.height() - w.frame.top - w.frame.bottom)};
}

bool is_visible(const Window& w) {
    for (const Window* a = &w; a; a = a->is_child() ? find(a->parent) : nullptr) {
        if (!(a->style & WS_VISIBLE) || (a->style & WS_MINIMIZE)) return false;
        if (!a->is_child()) return true;
    }
    return false;
}

std::vector<HWND>& siblings_of(const Window& w) {
    Window* p = w.is_child() ? find(w.parent) : nullptr;
    return p ? p->children : state().top_levels;
}

void unlink(Window& w) {
    auto& list = siblings_of(w);
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
}

static void insert_after(std::vector<HWND>& list, HWND h, HWND after) {
    if (after == HWND_BOTTOM) {
        list.push_back(h);
        return;
    }
    auto at = std::find(list.begin(), list.end(), after);
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST || at == list.end())
        list.insert(list.begin(), h);
    else
        list.insert(at + 1, h);
}

void link_child(Window& parent, HWND child, HWND after) {
    insert_after(parent.children, child, after);
}

void link_top_level(HWND hwnd, HWND after) {
    auto& list = state().top_levels;
    const bool on_top = topmost(hwnd);
    // The top-most band sits above every other top-level window.
    auto band_begin =
        on_top ? list.begin()
               : std::find_if(list.begin(), list.end(), [](HWND h) { return !topmost(h); });
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST || !find(after) ||
        topmost(after) != on_top) {
        if (after == HWND_BOTTOM && !on_top)
            list.push_back(hwnd);
        else
            list.insert(band_begin, hwnd);
    } else {
        insert_after(list, hwnd, after);
    }
    keep_owned_above_owners(list);
}

bool owner_is_topmost(const Window& w) {
    return !w.is_child() && topmost(w.owner);
}

std::vector<HWND> owned_windows_of(HWND owner) {
    std::vector<HWND> out;
    // Each generation after the one before; a loop of owners ends where it comes round.
    for (size_t i = 0; i <= out.size(); ++i) {
        HWND of = i == 0 ? owner : out[i - 1];
        for (HWND h : state().top_levels) {
            Window* w = find(h);
            if (w && w->owner == of && h != owner &&
                std::find(out.begin(), out.end(), h) == out.end())
                out.push_back(h);
        }
    }
    return out;
}

static HWND hit_child(const Window& w, POINT client) {
    for (HWND h : w.children) {
        Window* c = find(h);
        if (!c || !(c->style & WS_VISIBLE) || !contains(c->rect, client)) continue;
        HWND deeper = hit_child(*c, POINT{client.x - c->rect.left - c->frame.left,
                                          client.y - c->rect.top - c->frame.top});
        return deeper ? deeper : h;
    }
    return nullptr;
}

HWND window_at(POINT screen) {
    for (HWND h : state().top_levels) {
        Window* w = find(h);
        if (!w || !is_visible(*w) || !contains(w->rect, screen)) continue;
        HWND child = hit_child(*w, POINT{screen.x - w->rect.left - w->frame.left,
                                         screen.y - w->rect.top - w->frame.top});
        return child ? child : h;
    }
    return nullptr;
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HWND GetDesktopWindow(void) {
    return kDesktop;
}

HWND GetParent(HWND hwnd) {
    Window* w = find(hwnd);
    if (!w) return nullptr;
    if (w->is_child()) return w->parent;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    for (Window* w = find(hwnd); w && w->is_child(); w = find(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd || hwnd == kDesktop) {
        auto& list = state().top_levels;
        return list.empty() ? nullptr : list.front();
    }
    Window* w = find(hwnd);
    return w && !w->children.empty() ? w->children.front() : nullptr;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    if (hwnd == kDesktop) return cmd == GW_CHILD ? GetTopWindow(nullptr) : nullptr;
    Window* w = find(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_CHILD) return GetTopWindow(hwnd);
    if (cmd == GW_OWNER) return w->is_child() ? nullptr : w->owner;
    auto& list = siblings_of(*w);
    auto at = std::find(list.begin(), list.end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDNEXT:
        return at + 1 < list.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:
        return at != list.begin() ? *(at - 1) : nullptr;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = find(hwnd);
    return w && w->is_child() ? int(w->id) : 0;
}

HWND GetDlgItem(HWND dlg, int id) {
    Window* w = find(dlg);
    if (!w) return nullptr;
    for (HWND h : w->children) {
        Window* c = find(h);
        if (c && int(c->id) == id) return h;
    }
    return nullptr;
}

HWND WindowFromPoint(POINT pt) {
    // A disabled child is not reported: the window it belongs to is.
    HWND h = window_at(pt);
    HWND answer = h;
    for (Window* w = find(h); w && w->is_child(); w = find(w->parent))
        if (w->style & WS_DISABLED) answer = w->parent;
    return answer;
}

BOOL GetClientRect(HWND hwnd, LPRECT out) {
    if (!out) return FALSE;
    if (hwnd == kDesktop) {
        *out = emu::host().screen_rect();
        return TRUE;
    }
    Window* w = find(hwnd);
    if (!w) return FALSE;
    *out = client_rect(*w);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT out) {
    if (!out) return FALSE;
    if (hwnd == kDesktop) {
        *out = emu::host().screen_rect();
        return TRUE;
    }
    Window* w = find(hwnd);
    if (!w) return FALSE;
    POINT o = window_screen_origin(*w);
    *out = RECT{o.x, o.y, o.x + w->width(), o.y + w->height()};
    return TRUE;
}

static bool origin_of(HWND hwnd, POINT& o) {
    if (!hwnd || hwnd == kDesktop) {
        o = POINT{0, 0};
        return true;
    }
    Window* w = find(hwnd);
    if (!w) return false;
    o = screen_origin(*w);
    return true;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT p) {
    POINT o;
    if (!p || !hwnd || !origin_of(hwnd, o)) return FALSE;
    p->x += o.x, p->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT p) {
    POINT o;
    if (!p || !hwnd || !origin_of(hwnd, o)) return FALSE;
    p->x -= o.x, p->y -= o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT a, b;
    if (!origin_of(from, a) || !origin_of(to, b)) return 0;
    const int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i)
        points[i].x += dx, points[i].y += dy;
    return MAKELONG(WORD(dx), WORD(dy));
}
