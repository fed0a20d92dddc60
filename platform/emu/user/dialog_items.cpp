// A dialog's controls reached by id: their texts, numbers and check marks. Each call is a
// message to the control, so a control of any class (or a program's own) answers it.
#include "emu/user/user_state.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <string>

using namespace emu;
using namespace emu::user;

namespace {

std::string text_of(HWND control) {
    const int length = int(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0));
    std::string text(size_t(std::max(length, 0)) + 1, '\0');
    const int got =
        int(SendMessageA(control, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data())));
    text.resize(size_t(std::max(got, 0)));
    return text;
}

// Leading blanks, a sign, then decimal digits up to the first other character. Observed
// under Wine: "17a" is 17; "-17" read unsigned wraps to 4294967279; a magnitude beyond
// INT_MAX (signed, so -2147483648 too) or UINT_MAX (unsigned) is not translated.
bool parse_int(const std::string& s, bool is_signed, long long& out) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    const size_t first_digit = i;
    long long magnitude = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > 0xFFFFFFFFLL) return false;
    }
    if (i == first_digit) return false;
    if (magnitude > (is_signed ? INT_MAX : UINT_MAX)) return false;
    out = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return BOOL(SendDlgItemMessageA(dialog, id, WM_SETTEXT, 0, LPARAM(text)));
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
    return UINT(SendDlgItemMessageA(dialog, id, WM_GETTEXT, WPARAM(size), LPARAM(buffer)));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    char text[16];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", int(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    if (translated) *translated = FALSE;
    HWND control = GetDlgItem(dialog, id);
    long long value = 0;
    if (!control || !parse_int(text_of(control), is_signed != FALSE, value)) return 0;
    if (translated) *translated = TRUE;
    return UINT(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) return FALSE;
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return UINT(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

// Every control whose id lies in [first, last] is set, the named one checked.
BOOL CheckRadioButton(HWND dialog, int first, int last, int checked) {
    Window* d = find(dialog);
    if (!d) return FALSE;
    const std::vector<HWND> controls = d->children;
    for (HWND h : controls) {
        const int id = GetDlgCtrlID(h);
        if (id < first || id > last) continue;
        SendMessageA(h, BM_SETCHECK, id == checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
