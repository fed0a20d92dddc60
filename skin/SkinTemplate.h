// The in-memory dialog template record of a skinned dialog: the platform's fixed
// DLGTEMPLATE header for a dialog without controls, then its menu, window class and
// title fields reduced to one 16-bit word each (0: no menu, the predefined dialog class,
// an empty title). 24 bytes, little-endian, no padding.
#pragma once

#include "afx/afxwin.h"

#pragma pack(push, 2)
struct SKINDLGTEMPLATE {
    DLGTEMPLATE dlg;
    WORD wMenu;
    WORD wClass;
    WORD wTitle;
};
#pragma pack(pop)

static_assert(sizeof(SKINDLGTEMPLATE) == 24, "template record is 24 bytes");
static_assert(offsetof(DLGTEMPLATE, cdit) == 8 && offsetof(DLGTEMPLATE, x) == 10 &&
                  offsetof(DLGTEMPLATE, cy) == 16,
              "DLGTEMPLATE header layout");
static_assert(offsetof(SKINDLGTEMPLATE, wMenu) == 18 && offsetof(SKINDLGTEMPLATE, wClass) == 20 &&
                  offsetof(SKINDLGTEMPLATE, wTitle) == 22,
              "menu, class and title words follow the header");
