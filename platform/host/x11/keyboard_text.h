// What a key press types in the X server's keyboard layout, through libxkbcommon: the
// server's keymap (loaded again when the server says it changed), the modifiers and
// group each key event carries, and dead keys and compose sequences from the locale's
// compose table.
#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct xkb_compose_table;
struct xkb_compose_state;

namespace emu::x11 {

class KeyboardText {
public:
    // Without the XKB extension the object stays unusable (text_of_press gives nothing)
    // and keys type what the US layout gives them.
    explicit KeyboardText(xcb_connection_t* conn);
    ~KeyboardText();
    KeyboardText(const KeyboardText&) = delete;
    KeyboardText& operator=(const KeyboardText&) = delete;

    // The UTF-8 text a press types: empty while a dead key or compose sequence is under
    // way or when the key types nothing; none when the layout is unknown.
    std::optional<std::string> text_of_press(const xcb_key_press_event_t& press);
    // An event of the XKB extension: a new keyboard or a changed map reloads the keymap.
    // False for any other event.
    bool take_xkb_event(const xcb_generic_event_t& event);

private:
    bool load_keymap();

    xcb_connection_t* conn_;
    int32_t device_ = -1;
    uint8_t first_event_ = 0;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    xkb_compose_table* compose_table_ = nullptr;
    xkb_compose_state* compose_ = nullptr;
};

} // namespace emu::x11
