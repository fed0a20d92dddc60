// Readable failure messages for the geometry types.
#pragma once

#include "afx/afxwin.h"

#include <ostream>

inline void PrintTo(const CRect& rc, std::ostream* os) {
    *os << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
}
inline void PrintTo(const CPoint& pt, std::ostream* os) {
    *os << "(" << pt.x << "," << pt.y << ")";
}
inline void PrintTo(const CSize& s, std::ostream* os) {
    *os << s.cx << "x" << s.cy;
}
inline void PrintTo(const CString& s, std::ostream* os) {
    *os << '"' << static_cast<LPCTSTR>(s) << '"';
}
