#include "dialog_template.h"

CDialogTemplate::CDialogTemplate(DWORD style, short cx, short cy, const char* face, WORD points) {
    const DWORD header[2] = {static_cast<DWORD>(style | DS_SETFONT), 0};
    for (DWORD d : header) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    Word(0); // no items yet
    Word(0), Word(0), Word(static_cast<WORD>(cx)), Word(static_cast<WORD>(cy));
    Word(0), Word(0), Word(0); // no menu, the dialog class, no title
    Word(points);
    Text(face);
}

CDialogTemplate& CDialogTemplate::Add(Class cls, DWORD style, WORD id, const char* text, short x,
                                      short y, short cx, short cy) {
    AlignToDword();
    const DWORD head[2] = {static_cast<DWORD>(style | WS_CHILD | WS_VISIBLE), 0};
    for (DWORD d : head) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    for (short v : {x, y, cx, cy})
        Word(static_cast<WORD>(v));
    Word(id);
    Word(0xFFFF), Word(cls);
    Text(text);
    Word(0);      // no creation data
    ++m_words[4]; // the header's item count (cdit)
    return *this;
}

void CDialogTemplate::Text(const char* s) {
    do
        Word(static_cast<WORD>(static_cast<unsigned char>(*s)));
    while (*s++);
}

void CDialogTemplate::AlignToDword() {
    if (m_words.size() % 2) Word(0);
}
