#include "emu/common/region.h"

#include <algorithm>

namespace emu {
namespace {

bool is_empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

RECT intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Appends the parts of `r` outside `cut` (at most four rectangles).
void append_difference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
    RECT i = intersection(r, cut);
    if (is_empty(i)) {
        out.push_back(r);
        return;
    }
    if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
    if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
}

long long area(const std::vector<RECT>& rects) {
    long long a = 0;
    for (const RECT& r : rects)
        a += (long long)(r.right - r.left) * (r.bottom - r.top);
    return a;
}

} // namespace

Region::Region(const RECT& r) {
    if (!is_empty(r)) rects_.push_back(r);
}

RECT Region::bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::contains(POINT p) const {
    for (const RECT& r : rects_)
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return true;
    return false;
}

bool Region::intersects(const RECT& q) const {
    for (const RECT& r : rects_)
        if (!is_empty(intersection(r, q))) return true;
    return false;
}

void Region::unite(const RECT& r) {
    if (is_empty(r)) return;
    // Keep the rectangles disjoint: add only the parts of r not yet covered.
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) {
        std::vector<RECT> next;
        for (const RECT& p : pieces)
            append_difference(p, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::unite(const Region& other) {
    for (const RECT& r : other.rects_)
        unite(r);
}

void Region::subtract(const RECT& cut) {
    if (is_empty(cut)) return;
    std::vector<RECT> next;
    next.reserve(rects_.size() + 4);
    for (const RECT& r : rects_)
        append_difference(r, cut, next);
    rects_.swap(next);
}

void Region::subtract(const Region& other) {
    for (const RECT& r : other.rects_)
        subtract(r);
}

void Region::intersect(const RECT& q) {
    std::vector<RECT> next;
    for (const RECT& r : rects_) {
        RECT i = intersection(r, q);
        if (!is_empty(i)) next.push_back(i);
    }
    rects_.swap(next);
}

void Region::intersect(const Region& other) {
    std::vector<RECT> next;
    for (const RECT& r : rects_)
        for (const RECT& q : other.rects_) {
            RECT i = intersection(r, q);
            if (!is_empty(i)) next.push_back(i);
        }
    rects_.swap(next);
}

void Region::offset(int dx, int dy) {
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool Region::operator==(const Region& other) const {
    // Equal pixel sets: neither has a pixel the other lacks.
    Region a = *this;
    a.subtract(other);
    if (!a.empty()) return false;
    return area(rects_) == area(other.rects_);
}

} // namespace emu
