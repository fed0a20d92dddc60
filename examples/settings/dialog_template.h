// A dialog template with items, built in memory: the header, then each item's header,
// class and title. Texts are ASCII here (the template holds UTF-16).
#pragma once

#include "afx/afxwin.h"

#include <vector>

class CDialogTemplate {
public:
    // A dialog of cx x cy dialog units with DS_SETFONT (`points` of `face`).
    CDialogTemplate(DWORD style, short cx, short cy, const char* face, WORD points);

    // Predefined classes by their ordinals.
    enum Class : WORD {
        Button = 0x80,
        Edit = 0x81,
        Static = 0x82,
        ListBox = 0x83,
        ComboBox = 0x85
    };
    // An item; WS_CHILD and WS_VISIBLE are added.
    CDialogTemplate& Add(Class cls, DWORD style, WORD id, const char* text, short x, short y,
                         short cx, short cy);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(&m_words[0]); }

private:
    void Word(WORD w) { m_words.push_back(w); }
    void Text(const char* s);
    void AlignToDword();

    // Items start on 4-byte boundaries: the vector's storage is aligned wider.
    std::vector<WORD> m_words;
};
