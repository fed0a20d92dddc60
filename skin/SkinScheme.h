// The kit's six colour schemes and the reduction of any int to a scheme index.
#pragma once

#include "afx/afxwin.h"

struct SKINSCHEME {
    COLORREF face;
    COLORREF light;
    COLORREF shadow;
    COLORREF darkShadow;
};

#define SKIN_SCHEME_COUNT 6

// Callers pass raw numbers (random draws among them). Non-negative values wrap modulo 6;
// a negative value wraps the same way instead of indexing outside the table.
inline int SkinReduceScheme(int nScheme) {
    int n = nScheme % SKIN_SCHEME_COUNT;
    return n < 0 ? n + SKIN_SCHEME_COUNT : n;
}

// Row nScheme (already reduced) of the scheme table.
const SKINSCHEME& SkinGetScheme(int nScheme);
