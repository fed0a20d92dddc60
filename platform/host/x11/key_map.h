// Keys from the X server as Windows virtual-key codes.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emu::x11 {

// The virtual-key code (VK_ESCAPE 0x1B, 'A' 0x41 ...) of an X keysym, by the key it
// names regardless of shift state; 0 for keys the kit has no use for.
unsigned virtual_key_for(uint32_t keysym);

// The text of a key that types the same in every layout (Escape, Return, Tab, BackSpace)
// pressed with no modifier that could change it (Shift, Control, Alt, Super, AltGr), so the
// layout need not be loaded for it; none for any other key.
std::optional<std::string> layout_free_text(uint32_t keysym, uint16_t state);

// The server's keyboard mapping, asked for when a key first comes (a round trip, once)
// and again when the server says it changed.
class KeyboardMap {
public:
    explicit KeyboardMap(xcb_connection_t* conn) : conn_(conn) {}
    // The keysym of a key's unshifted level, 0 when it has none.
    uint32_t keysym(xcb_keycode_t key);
    void forget() { keysyms_.clear(); }

private:
    xcb_connection_t* conn_;
    xcb_keycode_t first_ = 0;
    int per_key_ = 0;
    std::vector<uint32_t> keysyms_;
};

} // namespace emu::x11
