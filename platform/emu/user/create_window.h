// Window creation shared by CreateWindowEx and the dialog manager.
#pragma once

#include "emu/win32.h"

namespace emu::user {

struct CreateRequest {
    DWORD ex_style = 0;
    LPCSTR class_name = nullptr;
    LPCSTR title = nullptr;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    HWND parent = nullptr; // parent of a child, owner of a top-level window
    HMENU menu = nullptr;  // control id of a child
    HINSTANCE instance = nullptr;
    LPVOID param = nullptr;
    bool dialog = false; // gets the dialog's extra bytes and EndDialog state
};

HWND create_window(const CreateRequest& request);
void notify_parents_of_destroy(HWND hwnd);

} // namespace emu::user
