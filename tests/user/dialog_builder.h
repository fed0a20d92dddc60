// Builds an in-memory dialog template with items, for the dialog manager's tests.
#pragma once

#include "winapi.h"

#include <cstring>
#include <string>
#include <vector>

namespace user_test {

class DialogBuilder {
public:
    // A pop-up dialog of cx x cy dialog units at (x, y); with a face, DS_SETFONT.
    DialogBuilder(DWORD style, short cx, short cy, const char* face = "MS Sans Serif",
                  WORD points = 8) {
        if (face) style |= DS_SETFONT;
        const DLGTEMPLATE head{style, 0, 0, 10, 10, cx, cy};
        Raw(&head, sizeof head);
        Word(0), Word(0); // no menu, the dialog class
        Text("dlg");
        if (face) {
            Word(points);
            Text(face);
        }
    }
    // An item of a predefined class by its ordinal (0x80 Button ... 0x85 ComboBox).
    DialogBuilder& Item(WORD ordinal, DWORD style, WORD id, const char* title, short x = 0,
                        short y = 0, short cx = 40, short cy = 12) {
        Head(style, id, x, y, cx, cy);
        Word(0xFFFF), Word(ordinal);
        Tail(title);
        return *this;
    }
    DialogBuilder& Item(const char* cls, DWORD style, WORD id, const char* title, short x = 0,
                        short y = 0, short cx = 40, short cy = 12) {
        Head(style, id, x, y, cx, cy);
        Text(cls);
        Tail(title);
        return *this;
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Head(DWORD style, WORD id, short x, short y, short cx, short cy) {
        if (words_.size() % 2) Word(0);
        const DWORD styles[2] = {DWORD(style | WS_CHILD | WS_VISIBLE), 0};
        Raw(styles, sizeof styles);
        for (short v : {x, y, cx, cy})
            Word(WORD(v));
        Word(id);
        ++reinterpret_cast<DLGTEMPLATE*>(words_.data())->cdit;
    }
    void Tail(const char* title) {
        Text(title);
        Word(0); // no creation data
    }
    void Word(WORD w) { words_.push_back(w); }
    void Raw(const void* p, size_t bytes) {
        const size_t at = words_.size();
        words_.resize(at + bytes / 2);
        std::memcpy(&words_[at], p, bytes);
    }
    void Text(const char* s) {
        do
            Word(WORD(static_cast<unsigned char>(*s)));
        while (*s++);
    }
    // Items start on 4-byte boundaries of memory: the vector's storage is aligned wider.
    std::vector<WORD> words_;
};

constexpr WORD kButtonClass = 0x80, kEditClass = 0x81, kStaticClass = 0x82;

} // namespace user_test
