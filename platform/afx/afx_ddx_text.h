// DDX_Text: an edit control's text to and from a CString or an int. A number that does
// not validate fails the pass (CDataExchange::Fail).
#pragma once

#include "afx/afx_string.h"
#include "afx/afx_ddx.h"
#include "afx/afx_wnd.h"

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Decimal, optional sign and surrounding spaces; anything else, or a value beyond int,
// fails the pass and leaves `value` as it was.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
