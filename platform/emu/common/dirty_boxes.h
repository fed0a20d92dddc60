// What a surface has drawn since it was last shown, as a few boxes rather than one: a
// corner resize draws an L (a strip down the right, a strip along the bottom), whose one
// bounding box is the whole window. Boxes that overlap much, or lie flush side by side,
// are merged, so the list stays short and a present sends each pixel about once.
#pragma once

#include <cstdint>

namespace emu {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
    int64_t area() const { return empty() ? 0 : int64_t(right - left) * (bottom - top); }
};

class DirtyBoxes {
public:
    static constexpr int kMaxBoxes = 6;

    void add(const Box& b);
    void add(int l, int t, int r, int b) { add(Box{l, t, r, b}); }
    void add(const DirtyBoxes& other);
    void clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const Box* begin() const { return boxes_; }
    const Box* end() const { return boxes_ + count_; }
    Box bounds() const; // empty when nothing is dirty
    // Every box cut down to `limit`; those left empty are dropped.
    void clip(const Box& limit);

private:
    void remove(int i);
    // Merges box i with every box it should join, until none is left to join.
    void settle(int i);

    Box boxes_[kMaxBoxes];
    int count_ = 0;
};

} // namespace emu
