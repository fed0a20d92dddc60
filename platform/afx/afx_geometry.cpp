#include "afx/afx_geometry.h"

void CRect::NormalizeRect() {
    if (left > right) {
        LONG t = left;
        left = right;
        right = t;
    }
    if (top > bottom) {
        LONG t = top;
        top = bottom;
        bottom = t;
    }
}

BOOL CRect::IntersectRect(LPCRECT a, LPCRECT b) {
    CRect r(a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
            a->right < b->right ? a->right : b->right,
            a->bottom < b->bottom ? a->bottom : b->bottom);
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = r;
    return TRUE;
}

// An empty rectangle adds nothing to a union.
BOOL CRect::UnionRect(LPCRECT a, LPCRECT b) {
    CRect ra(a), rb(b);
    if (ra.IsRectEmpty()) {
        ra = rb;
    } else if (!rb.IsRectEmpty()) {
        ra.SetRect(ra.left < rb.left ? ra.left : rb.left, ra.top < rb.top ? ra.top : rb.top,
                   ra.right > rb.right ? ra.right : rb.right,
                   ra.bottom > rb.bottom ? ra.bottom : rb.bottom);
    }
    if (ra.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = ra;
    return TRUE;
}
