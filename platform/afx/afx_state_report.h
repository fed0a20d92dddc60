// What a window object keeps of its own beyond what the window system knows (a button's
// checked state, a dialog's colour scheme), told to whoever asks: window-tree dumps write
// it beside the window's entry. The object names each value; the report decides the form.
#pragma once

#include "winapi.h"

class CStateReport {
public:
    virtual ~CStateReport() {}

    virtual void Text(LPCTSTR lpszKey, LPCTSTR lpszValue) = 0;
    virtual void Number(LPCTSTR lpszKey, long nValue) = 0;
    virtual void Flag(LPCTSTR lpszKey, bool bValue) = 0;
    // A list of words: BeginList, one Item per word, EndList.
    virtual void BeginList(LPCTSTR lpszKey) = 0;
    virtual void Item(LPCTSTR lpszValue) = 0;
    virtual void EndList() = 0;
};
