#include "key_map.h"

#include <cstdlib>
#include <map>

namespace emu::x11 {

std::optional<std::string> layout_free_text(uint32_t keysym, uint16_t state) {
    constexpr uint16_t changing = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 |
                                  XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
    if (state & changing) return std::nullopt;
    switch (keysym) {
    case 0xFF1B: // Escape
        return std::string("\x1b");
    case 0xFF0D: // Return
        return std::string("\r");
    case 0xFF09: // Tab
        return std::string("\t");
    case 0xFF08: // BackSpace
        return std::string("\b");
    }
    return std::nullopt;
}

unsigned virtual_key_for(uint32_t keysym) {
    // Letters name their key in either case; digits and space are their own codes.
    if (keysym >= 'a' && keysym <= 'z') return keysym - 'a' + 'A';
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9') || keysym == ' ')
        return keysym;
    // F1 (0xFFBE) to F12 (0xFFC9) become VK_F1 (0x70) to VK_F12 (0x7B).
    if (keysym >= 0xFFBE && keysym <= 0xFFC9) return 0x70 + (keysym - 0xFFBE);
    static const std::map<uint32_t, unsigned> named = {
        {0xFF08, 0x08}, // BackSpace -> VK_BACK
        {0xFF09, 0x09}, // Tab -> VK_TAB
        {0xFE20, 0x09}, // ISO_Left_Tab (Shift+Tab) -> VK_TAB
        {0xFF0D, 0x0D}, // Return -> VK_RETURN
        {0xFF8D, 0x0D}, // KP_Enter -> VK_RETURN
        {0xFF1B, 0x1B}, // Escape -> VK_ESCAPE
        {0xFF55, 0x21}, // Prior -> VK_PRIOR
        {0xFF56, 0x22}, // Next -> VK_NEXT
        {0xFF57, 0x23}, // End -> VK_END
        {0xFF50, 0x24}, // Home -> VK_HOME
        {0xFF51, 0x25}, // Left -> VK_LEFT
        {0xFF52, 0x26}, // Up -> VK_UP
        {0xFF53, 0x27}, // Right -> VK_RIGHT
        {0xFF54, 0x28}, // Down -> VK_DOWN
        {0xFF63, 0x2D}, // Insert -> VK_INSERT
        {0xFFFF, 0x2E}, // Delete -> VK_DELETE
        {0xFFE1, 0xA0}, // Shift_L -> VK_LSHIFT
        {0xFFE2, 0xA1}, // Shift_R -> VK_RSHIFT
        {0xFFE3, 0xA2}, // Control_L -> VK_LCONTROL
        {0xFFE4, 0xA3}, // Control_R -> VK_RCONTROL
        {0xFFE9, 0xA4}, // Alt_L -> VK_LMENU
        {0xFFEA, 0xA5}, // Alt_R -> VK_RMENU
        {0xFE03, 0xA5}, // ISO_Level3_Shift (AltGr) -> VK_RMENU
    };
    auto it = named.find(keysym);
    return it == named.end() ? 0 : it->second;
}

uint32_t KeyboardMap::keysym(xcb_keycode_t key) {
    if (keysyms_.empty()) {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        first_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            conn_, xcb_get_keyboard_mapping(conn_, first_, uint8_t(count)), nullptr);
        if (!reply) return 0;
        per_key_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
        std::free(reply);
    }
    const size_t at = size_t(key - first_) * size_t(per_key_);
    if (key < first_ || per_key_ == 0 || at >= keysyms_.size()) return 0;
    return keysyms_[at];
}

} // namespace emu::x11
