// The pixels of a surface: a vector of 32-bit pixels that leaves new pixels uninitialised
// and touches no pixel it is not asked to, so growing, copying and freeing cost no loop
// over the pixels (a surface clears what it exposes itself). Its memory comes from
// pixel_memory.h.
#pragma once

#include "emu/common/pixel_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace emu {

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(size_t count, uint32_t fill) { assign(count, fill); }
    PixelBuffer(const PixelBuffer& other) { assign(other.begin(), other.end()); }
    PixelBuffer(PixelBuffer&& other) noexcept { swap(other); }
    PixelBuffer& operator=(const PixelBuffer& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    PixelBuffer& operator=(PixelBuffer&& other) noexcept {
        PixelBuffer gone(std::move(*this));
        swap(other);
        return *this;
    }
    ~PixelBuffer() { free_pixels(data_, capacity_ * sizeof(uint32_t)); }

    uint32_t* data() { return data_; }
    const uint32_t* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    uint32_t* begin() { return data_; }
    uint32_t* end() { return data_ + size_; }
    const uint32_t* begin() const { return data_; }
    const uint32_t* end() const { return data_ + size_; }
    uint32_t& operator[](size_t i) { return data_[i]; }
    uint32_t operator[](size_t i) const { return data_[i]; }

    // Room for `count` pixels, the present ones kept.
    void reserve(size_t count) {
        if (count <= capacity_) return;
        PixelBuffer wider;
        wider.data_ = static_cast<uint32_t*>(allocate_pixels(count * sizeof(uint32_t)));
        wider.capacity_ = count;
        wider.size_ = size_;
        if (size_ > 0) std::memcpy(wider.data_, data_, size_ * sizeof(uint32_t));
        swap(wider);
    }
    // New pixels are uninitialised; growth beyond the capacity takes half as much again.
    void resize(size_t count) {
        if (count > capacity_) reserve(std::max(count, capacity_ + capacity_ / 2));
        size_ = count;
    }
    void assign(size_t count, uint32_t value) {
        size_ = 0;
        resize(count);
        std::fill(begin(), end(), value);
    }
    template <class It, class = std::enable_if_t<!std::is_integral_v<It>>>
    void assign(It first, It last) {
        const size_t count = size_t(std::distance(first, last));
        size_ = 0;
        resize(count);
        std::copy(first, last, data_);
    }
    void swap(PixelBuffer& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    uint32_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace emu
