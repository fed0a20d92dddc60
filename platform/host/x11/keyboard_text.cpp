#include "host/x11/keyboard_text.h"

// xcb's XKB header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <clocale>
#include <cstdlib>

namespace emu::x11 {
namespace {

// The compose table follows the locale the way Xlib's does: LC_ALL, LC_CTYPE, LANG.
const char* compose_locale() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "C";
}

} // namespace

KeyboardText::KeyboardText(xcb_connection_t* conn) : conn_(conn) {
    uint8_t first_error = 0;
    if (!xkb_x11_setup_xkb_extension(
            conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &first_event_, &first_error))
        return;
    device_ = xkb_x11_get_core_keyboard_device_id(conn);
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (device_ < 0 || !context_ || !load_keymap()) return;
    const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    const uint16_t parts = 0xFF; // every part of the map
    xcb_xkb_select_events(conn, xcb_xkb_device_spec_t(device_), events, 0, events, parts, parts,
                          nullptr);
    compose_table_ =
        xkb_compose_table_new_from_locale(context_, compose_locale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (compose_table_)
        compose_ = xkb_compose_state_new(compose_table_, XKB_COMPOSE_STATE_NO_FLAGS);
}

KeyboardText::~KeyboardText() {
    xkb_compose_state_unref(compose_);
    xkb_compose_table_unref(compose_table_);
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

bool KeyboardText::load_keymap() {
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(context_, conn_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) return false;
    xkb_state* state = xkb_x11_state_new_from_device(keymap, conn_, device_);
    if (!state) {
        xkb_keymap_unref(keymap);
        return false;
    }
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
    return true;
}

std::optional<std::string> KeyboardText::text_of_press(const xcb_key_press_event_t& press) {
    if (!state_) return std::nullopt;
    // The modifiers and group as the event says they were when the key went down: the
    // host needs no state events of its own.
    const xkb_mod_mask_t mods = press.state & 0xFF;
    const xkb_layout_index_t group = (press.state >> 13) & 0x3;
    xkb_state_update_mask(state_, mods, 0, 0, 0, 0, group);
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(state_, press.detail);
    char text[64] = {};
    if (compose_ && xkb_compose_state_feed(compose_, sym) == XKB_COMPOSE_FEED_ACCEPTED) {
        switch (xkb_compose_state_get_status(compose_)) {
        case XKB_COMPOSE_COMPOSING:
            return std::string();
        case XKB_COMPOSE_COMPOSED:
            xkb_compose_state_get_utf8(compose_, text, sizeof text);
            xkb_compose_state_reset(compose_);
            return std::string(text);
        case XKB_COMPOSE_CANCELLED:
            xkb_compose_state_reset(compose_);
            return std::string();
        case XKB_COMPOSE_NOTHING:
            break;
        }
    }
    xkb_state_key_get_utf8(state_, press.detail, text, sizeof text);
    return std::string(text);
}

bool KeyboardText::take_xkb_event(const xcb_generic_event_t& event) {
    if (!state_ || (event.response_type & 0x7F) != first_event_) return false;
    const uint8_t kind = reinterpret_cast<const uint8_t*>(&event)[1];
    if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) load_keymap();
    return true;
}

} // namespace emu::x11
