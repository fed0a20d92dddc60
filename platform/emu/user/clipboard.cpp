// The clipboard: one open at a time, CF_TEXT (UTF-8, the ANSI code page here) kept in a
// global block the system owns once set. A host that shares the desktop's clipboard is
// offered each change and asked for text another program holds.
#include "emu/user/clipboard.h"

#include "emu/host.h"
#include "emu/user/user_state.h"

#include <cstring>
#include <map>
#include <string>

namespace {

struct Clipboard {
    bool open = false;
    HWND opener = nullptr;
    bool changed = false;           // emptied or set since it was opened
    std::map<UINT, HANDLE> formats; // the data the system owns
    HGLOBAL foreign = nullptr;      // the last text read from another program
};

Clipboard& clipboard() {
    static Clipboard c;
    return c;
}

void free_data(Clipboard& c) {
    for (auto& [format, data] : c.formats)
        GlobalFree(data);
    c.formats.clear();
}

std::string text_of(HANDLE data) {
    const char* bytes = static_cast<const char*>(GlobalLock(data));
    if (!bytes) return {};
    const size_t size = GlobalSize(data);
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(data);
    return text;
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = clipboard();
    if (c.open) return FALSE;
    c.open = true;
    c.opener = owner;
    c.changed = false;
    return TRUE;
}

BOOL CloseClipboard(void) {
    Clipboard& c = clipboard();
    if (!c.open) return FALSE;
    c.open = false;
    if (c.changed) {
        auto it = c.formats.find(CF_TEXT);
        emu::host().offer_clipboard_text(
            it == c.formats.end() ? std::nullopt : std::optional(text_of(it->second)));
    }
    return TRUE;
}

BOOL EmptyClipboard(void) {
    Clipboard& c = clipboard();
    if (!c.open) return FALSE;
    free_data(c);
    c.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = clipboard();
    if (!c.open || !data) return nullptr;
    auto it = c.formats.find(format);
    if (it != c.formats.end() && it->second != data) GlobalFree(it->second);
    c.formats[format] = data;
    c.changed = true;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = clipboard();
    if (!c.open) return nullptr;
    if (format == CF_TEXT) {
        if (std::optional<std::string> text = emu::host().foreign_clipboard_text()) {
            GlobalFree(c.foreign);
            c.foreign = GlobalAlloc(GMEM_MOVEABLE, text->size() + 1);
            if (char* bytes = static_cast<char*>(GlobalLock(c.foreign))) {
                std::memcpy(bytes, text->c_str(), text->size() + 1);
                GlobalUnlock(c.foreign);
            }
            return c.foreign;
        }
    }
    auto it = c.formats.find(format);
    return it == c.formats.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    if (c.formats.count(format)) return TRUE;
    return format == CF_TEXT && emu::host().foreign_clipboard_text() ? TRUE : FALSE;
}

namespace emu::user {

void reset_clipboard() {
    Clipboard& c = clipboard();
    free_data(c);
    GlobalFree(c.foreign);
    c = Clipboard{};
}

} // namespace emu::user
