#include "emu/common/dirty_boxes.h"

#include <algorithm>

namespace emu {

namespace {

Box joined(const Box& a, const Box& b) {
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

bool contains(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Two boxes are worth one when their joint box is no bigger than both apart: they overlap
// at least as much as the joint box adds, or touch along a whole side.
bool worth_joining(const Box& a, const Box& b) {
    return joined(a, b).area() <= a.area() + b.area();
}

} // namespace

void DirtyBoxes::add(const Box& b) {
    if (b.empty()) return;
    for (int i = 0; i < count_; ++i)
        if (contains(boxes_[i], b)) return;
    for (int i = 0; i < count_; ++i) {
        if (worth_joining(boxes_[i], b)) {
            boxes_[i] = joined(boxes_[i], b);
            settle(i);
            return;
        }
    }
    if (count_ < kMaxBoxes) {
        boxes_[count_++] = b;
        return;
    }
    // Full: join the box whose joint box grows least.
    int best = 0;
    int64_t best_growth = INT64_MAX;
    for (int i = 0; i < count_; ++i) {
        const int64_t growth = joined(boxes_[i], b).area() - boxes_[i].area();
        if (growth < best_growth) best = i, best_growth = growth;
    }
    boxes_[best] = joined(boxes_[best], b);
    settle(best);
}

void DirtyBoxes::add(const DirtyBoxes& other) {
    for (const Box& b : other)
        add(b);
}

void DirtyBoxes::settle(int i) {
    for (bool again = true; again;) {
        again = false;
        for (int j = 0; j < count_; ++j) {
            if (j == i || !worth_joining(boxes_[i], boxes_[j])) continue;
            boxes_[i] = joined(boxes_[i], boxes_[j]);
            const int last = count_ - 1;
            remove(j); // the last box takes j's place
            if (i == last) i = j;
            again = true;
            break;
        }
    }
}

void DirtyBoxes::remove(int i) {
    boxes_[i] = boxes_[--count_];
}

Box DirtyBoxes::bounds() const {
    if (count_ == 0) return Box{};
    Box all = boxes_[0];
    for (int i = 1; i < count_; ++i)
        all = joined(all, boxes_[i]);
    return all;
}

void DirtyBoxes::clip(const Box& limit) {
    for (int i = 0; i < count_;) {
        Box& b = boxes_[i];
        b = Box{std::max(b.left, limit.left), std::max(b.top, limit.top),
                std::min(b.right, limit.right), std::min(b.bottom, limit.bottom)};
        if (b.empty())
            remove(i);
        else
            ++i;
    }
}

} // namespace emu
