// The class library: the framework names the kit is written against, on top of the Win32
// subset of winapi.h (real Windows or our emulation).
#pragma once

#include "winapi.h"

#include "afx/afx_string.h"
#include "afx/afx_geometry.h"
#include "afx/afx_gdi.h"
#include "afx/afx_msgmap.h"
#include "afx/afx_state_report.h"
#include "afx/afx_wnd.h"
#include "afx/afx_dialog.h"
#include "afx/afx_ddx.h"
#include "afx/afx_button.h"
#include "afx/afx_lists.h"
#include "afx/afx_ddx_text.h"
#include "afx/afx_edit.h"
#include "afx/afx_app.h"
