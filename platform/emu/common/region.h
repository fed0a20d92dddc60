// A set of pixels as disjoint rectangles: update regions, visible regions and clip
// regions of the emulation. Coordinates are whatever the owner says (screen, surface or
// client); right and bottom are exclusive.
#pragma once

#include "emu/win32.h"

#include <vector>

namespace emu {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r);

    bool empty() const { return rects_.empty(); }
    const std::vector<RECT>& rects() const { return rects_; }
    RECT bounds() const; // empty rect (0,0,0,0) when empty
    bool contains(POINT p) const;
    bool intersects(const RECT& r) const;

    void clear() { rects_.clear(); }
    void unite(const RECT& r);
    void unite(const Region& other);
    void subtract(const RECT& r);
    void subtract(const Region& other);
    void intersect(const RECT& r);
    void intersect(const Region& other);
    void offset(int dx, int dy);

    bool operator==(const Region& other) const; // same pixel set

private:
    std::vector<RECT> rects_; // pairwise disjoint, none empty
};

} // namespace emu
