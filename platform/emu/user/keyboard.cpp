// Keyboard input from the host. A key event becomes WM_KEYDOWN/WM_KEYUP, or
// WM_SYSKEYDOWN/WM_SYSKEYUP while Alt is held (Ctrl not) and for F10, and goes to the focus
// window; with no focus it goes to the active window, always as a WM_SYS* message.
// lParam: repeat count 1, the scan code, KF_EXTENDED for the keys of the extended block,
// KF_ALTDOWN while Alt is down (not on Alt's own release), KF_REPEAT when the key was
// already down, KF_UP on a release. Alt released with no other key pressed since it went
// down gives WM_SYSKEYUP, after another key WM_KEYUP (observed under Wine).
// TranslateMessage posts WM_CHAR/WM_SYSCHAR for the text a key typed: what the host's
// layout made of it when the host says (a real keyboard), else the US layout's character.
// Text is UTF-8, the ANSI code page here: as Windows does with a multi-byte code page, a
// character of several bytes comes as one WM_CHAR per byte, lead byte first.
#include "emu/common/utf8.h"
#include "emu/host.h"
#include "emu/user/user_state.h"

namespace emu::user {

namespace {

struct ScanCode {
    BYTE code;
    bool extended;
};

// The PC keyboard's scan codes (set 1) of the keys a host reports; 0 for others.
ScanCode scan_code_of(UINT vk) {
    static const char rows[] = "QWERTYUIOP"
                               "ASDFGHJKL"
                               "ZXCVBNM";
    static const BYTE row_start[] = {0x10, 0x1E, 0x2C};
    if (vk >= 'A' && vk <= 'Z') {
        for (int i = 0, row = 0, col = 0; rows[i]; ++i, ++col) {
            if (i == 10 || i == 19) ++row, col = 0;
            if (UINT(rows[i]) == vk) return {BYTE(row_start[row] + col), false};
        }
    }
    if (vk >= '1' && vk <= '9') return {BYTE(0x02 + vk - '1'), false};
    if (vk >= VK_F1 && vk <= VK_F10) return {BYTE(0x3B + vk - VK_F1), false};
    switch (vk) {
    case '0':
        return {0x0B, false};
    case VK_ESCAPE:
        return {0x01, false};
    case VK_BACK:
        return {0x0E, false};
    case VK_TAB:
        return {0x0F, false};
    case VK_RETURN:
        return {0x1C, false};
    case VK_CONTROL:
    case VK_LCONTROL:
        return {0x1D, false};
    case VK_RCONTROL:
        return {0x1D, true};
    case VK_SHIFT:
    case VK_LSHIFT:
        return {0x2A, false};
    case VK_RSHIFT:
        return {0x36, false};
    case VK_MENU:
    case VK_LMENU:
        return {0x38, false};
    case VK_RMENU:
        return {0x38, true};
    case VK_SPACE:
        return {0x39, false};
    case VK_CAPITAL:
        return {0x3A, false};
    case VK_F11:
        return {0x57, false};
    case VK_F12:
        return {0x58, false};
    case VK_HOME:
        return {0x47, true};
    case VK_UP:
        return {0x48, true};
    case VK_PRIOR:
        return {0x49, true};
    case VK_LEFT:
        return {0x4B, true};
    case VK_RIGHT:
        return {0x4D, true};
    case VK_END:
        return {0x4F, true};
    case VK_DOWN:
        return {0x50, true};
    case VK_NEXT:
        return {0x51, true};
    case VK_INSERT:
        return {0x52, true};
    case VK_DELETE:
        return {0x53, true};
    }
    return {0, false};
}

// Messages carry the generic code of a left or right modifier.
UINT generic_vk(UINT vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    }
    return vk;
}

bool down_in(const BYTE* keys, UINT vk) {
    return (keys[vk & 0xFF] & 0x80) != 0;
}

void set_down(BYTE* keys, UINT vk, bool down) {
    BYTE& k = keys[vk & 0xFF];
    if (down && !(k & 0x80)) k ^= 0x01; // each press flips the toggle
    k = down ? BYTE(k | 0x80) : BYTE(k & ~0x80);
}

UINT system_variant(UINT message) {
    return message == WM_KEYDOWN ? WM_SYSKEYDOWN : message == WM_KEYUP ? WM_SYSKEYUP : message;
}

// The character a key types with the given shift, control and caps-lock state; 0 for none.
char char_of(UINT vk, bool shift, bool control, bool caps) {
    if (vk >= 'A' && vk <= 'Z') {
        if (control) return char(vk - 'A' + 1);
        return (shift != caps) ? char(vk) : char(vk - 'A' + 'a');
    }
    if (vk >= '0' && vk <= '9') {
        static const char shifted[] = ")!@#$%^&*(";
        if (control) return 0;
        return shift ? shifted[vk - '0'] : char(vk);
    }
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return control ? '\n' : '\r';
    case VK_ESCAPE:
        return 0x1B;
    case VK_BACK:
        return 0x08;
    case VK_TAB:
        return control ? 0 : '\t';
    }
    return 0;
}

} // namespace

HWND route_key(RawInput& e) {
    State& s = state();
    // A window disabled by a modal run hears no keys, wherever the desktop put the focus.
    if (find(s.focus)) return IsWindowEnabled(top_level_of(s.focus)) ? s.focus : nullptr;
    if (!find(s.active) || !IsWindowEnabled(s.active)) return nullptr;
    e.message = system_variant(e.message);
    return s.active;
}

void note_key_taken(const RawInput& e) {
    State& s = state();
    const bool down = e.message == WM_KEYDOWN || e.message == WM_SYSKEYDOWN;
    set_down(s.keys, e.vk, down);
    if (down) s.typed = State::TypedKey{e.vk, e.data, e.text};
}

void reset_keyboard() {
    State& s = state();
    std::fill(std::begin(s.keys), std::end(s.keys), BYTE(0));
    std::fill(std::begin(s.async_keys), std::end(s.async_keys), BYTE(0));
    s.alt_alone = false;
    s.typed = State::TypedKey{};
}

} // namespace emu::user

namespace emu {

namespace {

void queue_key(UINT vk, bool down, std::optional<std::string> text) {
    using namespace user;
    State& s = state();
    vk &= 0xFF;
    const UINT generic = generic_vk(vk);
    const ScanCode scan = scan_code_of(vk);
    const bool was_down = down_in(s.async_keys, generic);
    if (!down && !was_down) return; // a release we never saw pressed
    set_down(s.async_keys, vk, down);
    if (generic != vk) set_down(s.async_keys, generic, down);

    const bool alt = down_in(s.async_keys, VK_MENU);
    const bool control = down_in(s.async_keys, VK_CONTROL);
    UINT message;
    WORD flags = scan.code;
    if (scan.extended) flags |= KF_EXTENDED;
    if (generic == VK_MENU) {
        if (down) {
            if (!was_down) s.alt_alone = true;
            message = control ? WM_KEYDOWN : WM_SYSKEYDOWN;
            flags |= KF_ALTDOWN;
        } else {
            message = s.alt_alone && !control ? WM_SYSKEYUP : WM_KEYUP;
            s.alt_alone = false;
        }
    } else {
        if (down) s.alt_alone = false;
        const bool system = (alt && !control) || generic == VK_F10;
        message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
        if (alt) flags |= KF_ALTDOWN;
    }
    if (was_down) flags |= KF_REPEAT;
    if (!down) flags |= KF_UP;
    RawInput e{message, s.cursor_pos, host().now_ms(), 0};
    e.vk = generic;
    e.data = LPARAM(DWORD(MAKELONG(1, flags)));
    if (down && text) e.text = utf8::sanitized(*text);
    queue(e);
}

} // namespace

void inject_key(UINT vk, bool down) {
    queue_key(vk, down, std::nullopt);
}

void inject_typed_key(UINT vk, std::string_view text) {
    queue_key(vk, true, std::string(text));
}

void inject_text(std::string_view text) {
    if (text.empty()) return;
    queue_key(VK_PACKET, true, std::string(text));
    queue_key(VK_PACKET, false, std::nullopt);
}

} // namespace emu

using namespace emu;
using namespace emu::user;

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    const UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return m == WM_KEYUP || m == WM_SYSKEYUP;
    const UINT typed = m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    const State::TypedKey& key = state().typed;
    if (key.text && key.vk == msg->wParam && key.data == msg->lParam) {
        for (char byte : *key.text)
            PostMessageA(msg->hwnd, typed, WPARAM(BYTE(byte)), msg->lParam);
        return TRUE;
    }
    const BYTE* keys = state().keys;
    const bool control = down_in(keys, VK_CONTROL) && !down_in(keys, VK_MENU);
    const char c = char_of(UINT(msg->wParam), down_in(keys, VK_SHIFT), control,
                           (keys[VK_CAPITAL] & 0x01) != 0);
    if (c) PostMessageA(msg->hwnd, typed, WPARAM(BYTE(c)), msg->lParam);
    return TRUE;
}

SHORT GetKeyState(int vk) {
    const BYTE k = state().keys[vk & 0xFF];
    return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
    return SHORT((state().async_keys[vk & 0xFF] & 0x80) ? 0x8000 : 0);
}
