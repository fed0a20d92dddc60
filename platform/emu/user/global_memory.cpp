// GlobalAlloc and its kin, for the clipboard's data: each block a handle with a lock
// count. A fixed block's handle is its address, as on Windows; a moveable one's is not.
#include "emu/win32.h"

#include <cstring>
#include <map>
#include <memory>

namespace {

struct Block {
    std::unique_ptr<char[]> bytes;
    SIZE_T size = 0;
    int locks = 0;
};

// Moveable handles count up from here, clear of any address a fixed block could have.
uintptr_t g_next_moveable = 0x4;
std::map<HGLOBAL, Block>& blocks() {
    static std::map<HGLOBAL, Block> b;
    return b;
}

// The largest block handed out: a size beyond it is refused, not attempted.
constexpr SIZE_T kMaxBlock = SIZE_T(1) << 30;

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size) {
    if (size > kMaxBlock) return nullptr;
    Block block;
    block.bytes.reset(new (std::nothrow) char[size ? size : 1]);
    if (!block.bytes) return nullptr;
    if (flags & GMEM_ZEROINIT) std::memset(block.bytes.get(), 0, size);
    block.size = size;
    HGLOBAL handle = (flags & GMEM_MOVEABLE) ? reinterpret_cast<HGLOBAL>(g_next_moveable += 8)
                                             : static_cast<HGLOBAL>(block.bytes.get());
    blocks()[handle] = std::move(block);
    return handle;
}

LPVOID GlobalLock(HGLOBAL mem) {
    auto it = blocks().find(mem);
    if (it == blocks().end()) return nullptr;
    ++it->second.locks;
    return it->second.bytes.get();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    auto it = blocks().find(mem);
    if (it == blocks().end() || it->second.locks == 0) return FALSE;
    // Nonzero while still locked, as on Windows.
    return --it->second.locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    // NULL on success, the handle back on failure.
    return blocks().erase(mem) ? nullptr : mem;
}

SIZE_T GlobalSize(HGLOBAL mem) {
    auto it = blocks().find(mem);
    return it == blocks().end() ? 0 : it->second.size;
}
