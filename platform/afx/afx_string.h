// CString: an 8-bit string with value semantics (each object owns its characters).
#pragma once

#include "winapi.h"

#include <string>

class CString {
public:
    CString() {}
    CString(const CString& str) = default;
    CString(LPCTSTR lpsz) : m_str(lpsz ? lpsz : "") {}
    CString(LPCTSTR lpch, int nLength)
        : m_str(lpch ? lpch : "", lpch && nLength > 0 ? nLength : 0) {}
    CString(TCHAR ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}

    CString& operator=(const CString& str) = default;
    CString& operator=(LPCTSTR lpsz) {
        m_str.assign(lpsz ? lpsz : "");
        return *this;
    }
    CString& operator=(TCHAR ch) {
        m_str.assign(1, ch);
        return *this;
    }

    operator LPCTSTR() const { return m_str.c_str(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    TCHAR GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TCHAR ch) { m_str[static_cast<size_t>(nIndex)] = ch; }

    CString& operator+=(const CString& str) {
        m_str += str.m_str;
        return *this;
    }
    CString& operator+=(LPCTSTR lpsz) {
        if (lpsz) m_str += lpsz;
        return *this;
    }
    CString& operator+=(TCHAR ch) {
        m_str += ch;
        return *this;
    }

    int Compare(LPCTSTR lpsz) const { return m_str.compare(lpsz ? lpsz : ""); }
    int Find(TCHAR ch) const;
    int Find(LPCTSTR lpszSub) const;
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;

    // printf-style formatting; arguments must be plain C types (pass a CString through
    // its LPCTSTR conversion).
    void Format(LPCTSTR lpszFormat, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    // A writable buffer of at least nMinBufLength characters plus the terminator;
    // ReleaseBuffer(-1) takes the length from the terminator.
    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    std::string m_str;
};

inline CString operator+(const CString& a, const CString& b) {
    CString s(a);
    s += b;
    return s;
}
inline CString operator+(const CString& a, LPCTSTR b) {
    CString s(a);
    s += b;
    return s;
}
inline CString operator+(LPCTSTR a, const CString& b) {
    CString s(a);
    s += b;
    return s;
}
inline bool operator==(const CString& a, const CString& b) {
    return a.Compare(b) == 0;
}
inline bool operator==(const CString& a, LPCTSTR b) {
    return a.Compare(b) == 0;
}
inline bool operator==(LPCTSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(const CString& a, LPCTSTR b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(LPCTSTR a, const CString& b) {
    return b.Compare(a) != 0;
}
inline bool operator<(const CString& a, const CString& b) {
    return a.Compare(b) < 0;
}
