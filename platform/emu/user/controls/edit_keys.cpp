// Keys and typed characters. Movement keys move the caret (Shift extends the selection,
// Ctrl goes by words, or to the ends of the text with Home and End); the editing keys and
// the control characters of Ctrl+letters do as Windows' edit control does:
//   Delete            delete the selection or the next character   (Shift: cut)
//   Insert            Ctrl: copy, Shift: paste
//   Backspace (0x08)  delete the selection or the previous character
//   Ctrl+C (0x03), Ctrl+X (0x18), Ctrl+V (0x16), Ctrl+Z (0x1A)  copy, cut, paste, undo
//   Return (0x0D)     a new line in a multi-line control (in a dialog only with
//                     ES_WANTRETURN: else the dialog's default button has it)
//   Tab (0x09)        a tab in a multi-line control
// Observed under Wine: Ctrl+A (0x01) is not one of them.
// A character of several UTF-8 bytes comes as several WM_CHAR, lead byte first: the
// bytes are gathered until the character is whole.
#include "emu/user/controls/edit_control.h"

#include "emu/common/utf8.h"

#include <cctype>

namespace emu::user::edit {
namespace {

bool down(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

size_t line_start_of(EditControl& e, size_t at) {
    return e.lines[line_of(e.lines, at)].start;
}

size_t line_end_of(EditControl& e, size_t at) {
    return e.lines[line_of(e.lines, at)].end;
}

// The position in the line `delta` lines away, nearest the caret's x.
size_t vertical(EditControl& e, int delta) {
    const POINT p = pos_of_char(e, e.text.caret());
    return char_at(e, POINT{p.x, p.y + delta * e.line_height + e.line_height / 2});
}

void move(EditControl& e, size_t to) {
    const bool extend = down(VK_SHIFT);
    set_selection(e, extend ? e.text.anchor() : to, to);
}

bool in_dialog(EditControl& e) {
    HWND parent = GetParent(e.hwnd);
    char name[16] = {};
    return parent && GetClassNameA(parent, name, sizeof name) && std::string(name) == "#32770";
}

std::string cased(const EditControl& e, std::string text) {
    for (char& c : text) {
        if (e.style & ES_UPPERCASE) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (e.style & ES_LOWERCASE) c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

void type(EditControl& e, std::string text) {
    if (e.read_only()) return;
    if ((e.style & ES_NUMBER) && (text.size() != 1 || text[0] < '0' || text[0] > '9')) return;
    replace_selection(e, cased(e, std::move(text)), true);
}

void delete_char(EditControl& e, bool backward) {
    if (e.read_only()) return;
    if (!e.text.has_selection()) {
        const size_t caret = e.text.caret();
        const size_t other = backward ? e.text.prev_char(caret) : e.text.next_char(caret);
        if (other == caret) return;
        e.text.select(other, caret);
    }
    replace_selection(e, "", true);
}

} // namespace

void on_key_down(EditControl& e, UINT vk) {
    const bool control = down(VK_CONTROL);
    const size_t caret = e.text.caret();
    switch (vk) {
    case VK_LEFT:
        move(e, control ? e.text.word_start(caret) : e.text.prev_char(caret));
        break;
    case VK_RIGHT:
        move(e, control ? e.text.word_end(caret) : e.text.next_char(caret));
        break;
    case VK_UP:
        move(e, e.multiline() ? vertical(e, -1) : e.text.prev_char(caret));
        break;
    case VK_DOWN:
        move(e, e.multiline() ? vertical(e, 1) : e.text.next_char(caret));
        break;
    case VK_PRIOR:
        if (e.multiline()) move(e, vertical(e, -std::max(1, visible_lines(e))));
        break;
    case VK_NEXT:
        if (e.multiline()) move(e, vertical(e, std::max(1, visible_lines(e))));
        break;
    case VK_HOME:
        move(e, control || !e.multiline() ? 0 : line_start_of(e, caret));
        break;
    case VK_END:
        move(e, control || !e.multiline() ? e.text.size() : line_end_of(e, caret));
        break;
    case VK_DELETE:
        if (down(VK_SHIFT))
            cut_selection(e);
        else
            delete_char(e, false);
        break;
    case VK_INSERT:
        if (control)
            copy_selection(e);
        else if (down(VK_SHIFT))
            paste(e);
        break;
    }
}

void on_char(EditControl& e, BYTE byte) {
    const char c = char(byte);
    // A character of several bytes is gathered until whole. What cannot begin or continue
    // one is typed as '?', Windows' default character.
    if (byte < 0x80 && !e.pending_bytes.empty()) {
        e.pending_bytes.clear();
        type(e, "?");
    }
    if (byte >= 0x80) {
        if (utf8::is_lead(c) && !e.pending_bytes.empty()) {
            e.pending_bytes.clear();
            type(e, "?");
        }
        e.pending_bytes += c;
        const auto lead = static_cast<unsigned char>(e.pending_bytes[0]);
        const size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (e.pending_bytes.size() < wanted) return;
        const bool whole = utf8::char_length(e.pending_bytes, 0) == e.pending_bytes.size();
        const std::string typed = whole ? e.pending_bytes : std::string("?");
        e.pending_bytes.clear();
        type(e, typed);
        return;
    }
    switch (byte) {
    case 0x08:
        delete_char(e, true);
        return;
    case 0x03:
        copy_selection(e);
        return;
    case 0x16:
        paste(e);
        return;
    case 0x18:
        cut_selection(e);
        return;
    case 0x1A:
        undo(e);
        return;
    case '\r':
        if (e.multiline() && ((e.style & ES_WANTRETURN) || !in_dialog(e))) type(e, "\r\n");
        return;
    case '\n':
        if (e.multiline()) type(e, "\r\n"); // Ctrl+Return
        return;
    case '\t':
        if (e.multiline()) type(e, "\t");
        return;
    }
    if (byte >= 0x20) type(e, std::string(1, c));
}

} // namespace emu::user::edit
