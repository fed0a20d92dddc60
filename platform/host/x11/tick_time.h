// Times in milliseconds of the host's clock, which wraps around every 49 days: they are
// compared by their difference.
#pragma once

#include "emu/win32.h"

#include <optional>

namespace emu::x11 {

inline bool later_or_same(DWORD a, DWORD b) {
    return DWORD(a - b) < 0x80000000u;
}

// The earlier and the later of two times, where a missing one does not count.
inline std::optional<DWORD> earlier_of(std::optional<DWORD> a, std::optional<DWORD> b) {
    if (!a || !b) return a ? a : b;
    return later_or_same(*a, *b) ? b : a;
}

inline std::optional<DWORD> later_of(std::optional<DWORD> a, std::optional<DWORD> b) {
    if (!a || !b) return a ? a : b;
    return later_or_same(*a, *b) ? a : b;
}

} // namespace emu::x11
