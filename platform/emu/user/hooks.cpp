// Window hooks: only WH_CBT, which the class library uses to attach its window objects
// while a window is being created.
#include "emu/user/user_state.h"

#include <algorithm>

namespace emu::user {

namespace {

LRESULT call_from(size_t index, int code, WPARAM wParam, LPARAM lParam) {
    auto& hooks = state().hooks;
    for (size_t i = index; i < hooks.size(); ++i)
        if (hooks[i].id == WH_CBT) return hooks[i].proc(code, wParam, lParam);
    return 0;
}

} // namespace

LRESULT call_cbt_hooks(int code, WPARAM wParam, LPARAM lParam) {
    return call_from(0, code, wParam, lParam);
}

} // namespace emu::user

using namespace emu;
using namespace emu::user;

HHOOK SetWindowsHookExA(int id, HOOKPROC proc, HINSTANCE, DWORD) {
    if (id != WH_CBT || !proc) return nullptr;
    State& s = state();
    s.next_hook += 4;
    HHOOK h = reinterpret_cast<HHOOK>(s.next_hook);
    s.hooks.insert(s.hooks.begin(), Hook{h, id, proc});
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = state().hooks;
    auto it =
        std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == hook; });
    if (it == hooks.end()) return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    auto& hooks = state().hooks;
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].handle == hook) return call_from(i + 1, code, wParam, lParam);
    return 0;
}
