// The standard cursors: one shared handle per id, and the shape shown.
#include "emu/host.h"
#include "emu/user/user_state.h"

#include <array>

namespace emu::user {

namespace {

struct Cursor {
    int id;
};

constexpr std::array<int, 12> kStandardIds = {32512, 32513, 32514, 32515, 32516, 32642,
                                              32643, 32644, 32645, 32646, 32648, 32649};

std::array<Cursor, kStandardIds.size()>& cursors() {
    static std::array<Cursor, kStandardIds.size()> table = [] {
        std::array<Cursor, kStandardIds.size()> t{};
        for (size_t i = 0; i < t.size(); ++i)
            t[i].id = kStandardIds[i];
        return t;
    }();
    return table;
}

int id_of(HCURSOR h) {
    for (Cursor& c : cursors())
        if (reinterpret_cast<HCURSOR>(&c) == h) return c.id;
    return 0;
}

} // namespace

} // namespace emu::user

namespace emu {
int current_cursor_id() {
    return user::id_of(user::state().cursor);
}
} // namespace emu

using namespace emu;
using namespace emu::user;

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    const int id = int(reinterpret_cast<uintptr_t>(name));
    for (Cursor& c : cursors())
        if (c.id == id) return reinterpret_cast<HCURSOR>(&c);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    State& s = state();
    HCURSOR old = s.cursor;
    if (cursor == old) return old;
    s.cursor = cursor;
    emu::host().cursor_shape_changed(id_of(cursor));
    return old;
}

HCURSOR GetCursor(void) {
    return state().cursor;
}
