// MessageBoxA: a dialog of the "#32770" class made from a template in memory, laid out
// once its font is known, run modally until a button ends it.
// Observed under Wine: the box has WS_CAPTION, WS_SYSMENU, DS_MODALFRAME and DS_SETFONT
// ("MS Shell Dlg", 8 points) with WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE |
// WS_EX_CONTROLPARENT; its buttons are BUTTON controls with the answers as ids, the first
// starting the group, the default one BS_DEFPUSHBUTTON and focused; the text is a STATIC
// (id 0xFFFF, SS_NOPREFIX, WS_GROUP) after them; the box is centred on the screen.
// Escape follows the documentation rather than Wine (which answers IDCANCEL whatever the
// buttons): IDCANCEL with a Cancel button, IDOK for a lone OK, nothing otherwise.
#include "emu/user/message_box_icons.h"
#include "emu/user/message_box_layout.h"
#include "emu/user/user_state.h"

#include <string>
#include <vector>

namespace emu::user {

namespace {

constexpr WORD kTextId = 0xFFFF;
constexpr WORD kButtonOrdinal = 0x80, kStaticOrdinal = 0x82;

struct Button {
    int id;
    const char* label;
};

std::vector<Button> buttons_of(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE:
        return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default:
        return {{IDOK, "OK"}};
    }
}

struct Run {
    std::string text;
    UINT type = 0;
    std::vector<Button> buttons;
    size_t default_index = 0;
    MessageBoxLayout layout;
};

// A template in memory: the box and its items, texts empty (set as UTF-8 afterwards).
class TemplateWriter {
public:
    void Dialog(DWORD style, DWORD ex_style, WORD items) {
        const DLGTEMPLATE head{style, ex_style, items, 0, 0, 100, 50};
        Raw(&head, sizeof head);
        Word(0), Word(0), Word(0); // no menu, the dialog class, no title
        Word(8);
        for (const char* c = "MS Shell Dlg"; *c; ++c)
            Word(WORD(*c));
        Word(0);
    }
    void Item(WORD ordinal, DWORD style, WORD id) {
        if (words_.size() % 2) Word(0);
        const DWORD styles[2] = {DWORD(style | WS_CHILD | WS_VISIBLE), 0};
        Raw(styles, sizeof styles);
        for (WORD v : {0, 0, 10, 10})
            Word(v);
        Word(id);
        Word(0xFFFF), Word(ordinal);
        Word(0); // no title
        Word(0); // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Raw(const void* p, size_t bytes) {
        const auto* w = static_cast<const WORD*>(p);
        words_.insert(words_.end(), w, w + bytes / 2);
    }
    std::vector<WORD> words_;
};

SIZE measure(HDC dc, const std::string& text, int width, UINT flags) {
    if (text.empty()) return SIZE{0, 0};
    RECT r{0, 0, width, 0};
    DrawTextA(dc, text.c_str(), -1, &r, DT_CALCRECT | flags);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void lay_out(HWND box, Run& run) {
    RECT window, client;
    GetWindowRect(box, &window);
    GetClientRect(box, &client);
    MessageBoxMeasures m;
    m.buttons = int(run.buttons.size());
    m.icon = (run.type & MB_ICONMASK) != 0;
    m.frame_width = (window.right - window.left) - client.right;
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    m.text =
        measure(dc, run.text, kMessageBoxTextWidth, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    for (const Button& b : run.buttons) {
        const SIZE s = measure(dc, b.label, 0, DT_SINGLELINE);
        m.widest_label = std::max<int>(m.widest_label, s.cx);
        m.label_height = std::max<int>(m.label_height, s.cy);
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);

    run.layout = layout_message_box(m);
    const MessageBoxLayout& l = run.layout;
    auto place = [](HWND h, const RECT& r) {
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(GetDlgItem(box, kTextId), l.text);
    for (size_t i = 0; i < run.buttons.size(); ++i)
        place(GetDlgItem(box, run.buttons[i].id), l.buttons[i]);
    const int w = l.client.cx + (window.right - window.left) - client.right;
    const int h = l.client.cy + (window.bottom - window.top) - client.bottom;
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    SetWindowPos(box, nullptr, area.left + (area.right - area.left - w) / 2,
                 area.top + (area.bottom - area.top - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool has_button(const Run& run, int id) {
    for (const Button& b : run.buttons)
        if (b.id == id) return true;
    return false;
}

INT_PTR CALLBACK message_box_proc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<Run*>(GetWindowLongPtrA(box, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        run = reinterpret_cast<Run*>(lParam);
        SetWindowLongPtrA(box, DWLP_USER, lParam);
        SetDlgItemTextA(box, kTextId, run->text.c_str());
        for (const Button& b : run->buttons)
            SetDlgItemTextA(box, b.id, b.label);
        lay_out(box, *run);
        const int def = run->buttons[run->default_index].id;
        SendMessageA(box, DM_SETDEFID, WPARAM(def), 0);
        SetFocus(GetDlgItem(box, def));
        return FALSE;
    }
    case WM_PAINT: {
        if (!run) return FALSE;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(box, &ps);
        if (run->type & MB_ICONMASK)
            draw_message_box_icon(dc, run->layout.icon.left, run->layout.icon.top, run->type);
        EndPaint(box, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        if (!run || HIWORD(wParam) != BN_CLICKED) return FALSE;
        const int id = LOWORD(wParam);
        if (has_button(*run, id))
            EndDialog(box, id);
        else if (id == IDCANCEL && (run->type & MB_TYPEMASK) == MB_OK)
            EndDialog(box, IDOK);
        return TRUE;
    }
    }
    return FALSE;
}

bool ended(HWND box) {
    Window* w = find(box);
    return !w || !w->dialog || w->dialog->ended;
}

} // namespace

} // namespace emu::user

using namespace emu::user;

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    if (hWnd && !IsWindow(hWnd)) return 0;
    Run run;
    run.text = lpText ? lpText : "";
    run.type = uType;
    run.buttons = buttons_of(uType);
    run.default_index = std::min<size_t>((uType & MB_DEFMASK) >> 8, run.buttons.size() - 1);

    TemplateWriter t;
    DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
    if (uType & (MB_TOPMOST | MB_SYSTEMMODAL)) ex_style |= WS_EX_TOPMOST;
    t.Dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_NOIDLEMSG | DS_SETFONT |
                 DS_3DLOOK,
             ex_style, WORD(run.buttons.size() + 1));
    for (size_t i = 0; i < run.buttons.size(); ++i)
        t.Item(kButtonOrdinal,
               WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                   (i == run.default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
               WORD(run.buttons[i].id));
    t.Item(kStaticOrdinal, WS_GROUP | SS_NOPREFIX | SS_LEFT, kTextId);

    const HWND owner = hWnd ? top_level_of(hWnd) : nullptr;
    HWND box = CreateDialogIndirectParamA(nullptr, t.Get(), owner, message_box_proc,
                                          reinterpret_cast<LPARAM>(&run));
    if (!box) return 0;
    SetWindowTextA(box, lpCaption ? lpCaption : "Error");
    const bool disabled_owner = owner && IsWindowEnabled(owner);
    if (disabled_owner) EnableWindow(owner, FALSE);
    ShowWindow(box, SW_SHOWNORMAL);

    int result = 0;
    MSG msg;
    while (!ended(box)) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            // The application is quitting: the box ends and the quit goes on outwards.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (!IsDialogMessageA(box, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (Window* w = find(box); w && w->dialog && w->dialog->ended) result = int(w->dialog->result);
    if (disabled_owner && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(box)) DestroyWindow(box);
    return result;
}
