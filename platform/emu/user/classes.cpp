// Window classes: registration, look-up by name or atom, class longs, and the predefined
// dialog class.
#include "emu/user/system_classes.h"
#include "emu/user/combo_box.h"
#include "emu/user/list_box.h"
#include "emu/user/scroll_bar.h"
#include "emu/user/user_state.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace emu::user {

namespace edit {
void register_edit_class();
}

namespace {

constexpr ATOM kDialogAtom = 0x8002;

bool is_atom(LPCSTR name) {
    return IS_INTRESOURCE(name);
}

} // namespace

WindowClass* find_class(ATOM atom) {
    for (WindowClass& c : state().classes)
        if (c.atom == atom) return &c;
    return nullptr;
}

WindowClass* find_class(LPCSTR name) {
    if (!name) return nullptr;
    if (is_atom(name)) return find_class(ATOM(reinterpret_cast<uintptr_t>(name)));
    if (name[0] == '#') return find_class(ATOM(strtoul(name + 1, nullptr, 10)));
    for (WindowClass& c : state().classes)
        if (strcasecmp(c.name.c_str(), name) == 0) return &c;
    return nullptr;
}

static ATOM add_class(const WNDCLASSA& info, ATOM atom, std::string name) {
    auto& classes = state().classes;
    classes.push_back(WindowClass{atom, std::move(name), info});
    // Names live in a vector that may reallocate: point every entry at its own string.
    for (WindowClass& c : classes)
        c.info.lpszClassName = c.name.c_str();
    return atom;
}

void register_system_classes() {
    WNDCLASSA dialog{};
    dialog.style = CS_DBLCLKS | CS_SAVEBITS;
    dialog.lpfnWndProc = reinterpret_cast<WNDPROC>(DefDlgProcA);
    dialog.cbWndExtra = kDialogExtraBytes;
    dialog.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    add_class(dialog, kDialogAtom, "#32770");
    register_static_class();
    register_button_class();
    register_scroll_bar_class();
    register_list_box_class();
    register_combo_box_class();
    edit::register_edit_class();
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || is_atom(wc->lpszClassName)) return 0;
    if (find_class(wc->lpszClassName)) return 0;
    if (wc->cbWndExtra < 0 || wc->cbClsExtra < 0) return 0;
    return add_class(*wc, state().next_atom++, wc->lpszClassName);
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR name, LPWNDCLASSA out) {
    WindowClass* c = find_class(name);
    if (!c || !out) return FALSE;
    *out = c->info;
    return TRUE;
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
    WindowClass* c = find_class(name);
    if (!c) return FALSE;
    for (auto& entry : state().windows)
        if (entry.second->class_atom == c->atom) return FALSE;
    auto& classes = state().classes;
    classes.erase(classes.begin() + (c - classes.data()));
    for (WindowClass& k : classes)
        k.info.lpszClassName = k.name.c_str();
    return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
    Window* w = find(hwnd);
    WindowClass* c = w ? find_class(w->class_atom) : nullptr;
    if (!c || !buffer || size <= 0) return 0;
    int n = std::min<int>(size - 1, int(c->name.size()));
    c->name.copy(buffer, n);
    buffer[n] = '\0';
    return n;
}

static LONG_PTR* class_field(WNDCLASSA& info, int index) {
    switch (index) {
    case GCLP_HCURSOR:
        return reinterpret_cast<LONG_PTR*>(&info.hCursor);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<LONG_PTR*>(&info.hbrBackground);
    case GCLP_HICON:
        return reinterpret_cast<LONG_PTR*>(&info.hIcon);
    case GCLP_HMODULE:
        return reinterpret_cast<LONG_PTR*>(&info.hInstance);
    case GCLP_WNDPROC:
        return reinterpret_cast<LONG_PTR*>(&info.lpfnWndProc);
    default:
        return nullptr;
    }
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) {
    Window* w = find(hwnd);
    WindowClass* c = w ? find_class(w->class_atom) : nullptr;
    if (!c) return 0;
    switch (index) {
    case GCL_STYLE:
        return c->info.style;
    case GCL_CBWNDEXTRA:
        return ULONG_PTR(c->info.cbWndExtra);
    case GCL_CBCLSEXTRA:
        return ULONG_PTR(c->info.cbClsExtra);
    }
    LONG_PTR* field = class_field(c->info, index);
    return field ? ULONG_PTR(*field) : 0;
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = find(hwnd);
    WindowClass* c = w ? find_class(w->class_atom) : nullptr;
    if (!c) return 0;
    if (index == GCL_STYLE) {
        ULONG_PTR old = c->info.style;
        c->info.style = UINT(value);
        return old;
    }
    LONG_PTR* field = class_field(c->info, index);
    if (!field) return 0;
    LONG_PTR old = *field;
    *field = value;
    return ULONG_PTR(old);
}
