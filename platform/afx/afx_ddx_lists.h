// Dialog data exchange with list boxes and combo boxes: the selected index, or the
// selected text.
#pragma once

#include "afx/afx_ddx.h"
#include "afx/afx_string.h"

// The selected item's index (-1: none). An index the list does not have selects nothing.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The selected item's text (empty: none). Going to the control, the first item that
// begins with `value` is selected, as LB_SELECTSTRING finds it.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
// The combo box's text: its edit's, or a drop-down list's selected item. Going to the
// control, the first item that begins with `value` is selected; with no such item a combo
// box with an edit shows `value` as typed.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
