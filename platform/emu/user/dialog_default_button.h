// DefDlgProc's keyboard side: WM_NEXTDLGCTL and the default push button (DM_SETDEFID,
// DM_GETDEFID), whose look follows the focus among push buttons.
#pragma once

#include "emu/win32.h"

namespace emu::user {

LRESULT next_dialog_control(HWND dialog, WPARAM wParam, LPARAM lParam);
LRESULT get_default_id(HWND dialog);
LRESULT set_default_id(HWND dialog, WORD id);

} // namespace emu::user
