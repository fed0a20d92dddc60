#include "frame_census.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace desktop_probe {

namespace {

std::vector<uint64_t> row_prints(const std::vector<uint32_t>& picture, int width, int height) {
    std::vector<uint64_t> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = fingerprint(picture.data() + y * size_t(width), size_t(width));
    return rows;
}

} // namespace

void FrameCensus::learn(int size, const std::vector<uint32_t>& picture) {
    known_[fingerprint(picture)] = int(references_.size());
    references_.push_back(Reference{size, picture});
    row_prints_.push_back(row_prints(picture, width_, height_));
}

bool FrameCensus::is_torn(const std::vector<uint32_t>& frame) const {
    // Takes the longest band of rows that one reference matches, then the next: if any
    // split into such bands exists, this one does.
    const std::vector<uint64_t> rows = row_prints(frame, width_, height_);
    std::vector<char> matching(references_.size());
    size_t y = 0;
    while (y < rows.size()) {
        bool any = false;
        for (size_t r = 0; r < references_.size(); ++r) {
            matching[r] = row_prints_[r][y] == rows[y];
            any = any || matching[r];
        }
        if (!any) return false;
        for (++y; y < rows.size(); ++y) {
            bool still = false;
            for (size_t r = 0; r < references_.size(); ++r) {
                matching[r] = matching[r] && row_prints_[r][y] == rows[y];
                still = still || matching[r];
            }
            if (!still) break;
        }
    }
    return true;
}

int FrameCensus::size_shown(const std::vector<uint32_t>& frame) const {
    auto it = known_.find(fingerprint(frame));
    return it == known_.end() ? -1 : references_[size_t(it->second)].size;
}

void FrameCensus::count(const std::vector<uint32_t>& frame) {
    const uint64_t h = fingerprint(frame);
    ++frames_;
    if (frames_ > 1 && h != last_) ++changes_;
    last_ = h;
    auto it = known_.find(h);
    if (it != known_.end()) {
        last_size_ = references_[size_t(it->second)].size;
        shown_.push_back(last_size_);
        return;
    }
    last_size_ = -1;
    ++wrong_;
    if (is_torn(frame)) ++torn_;
    if (wrong_seen_[h]++ == 0 && kept_.size() < kKeptWrong) {
        kept_.push_back(frame);
        first_seen_.push_back(shown_.size());
    }
    shown_.push_back(-1);
}

std::vector<std::string> FrameCensus::describe_wrong(uint32_t desktop,
                                                     const std::string& save_dir) const {
    std::vector<std::string> lines;
    if (!save_dir.empty()) {
        std::error_code ignored; // a directory that cannot be made shows as files not written
        std::filesystem::create_directories(save_dir, ignored);
        for (const Reference& r : references_)
            save(save_dir + "/size-" + std::to_string(r.size) + ".ppm", r.picture);
    }
    for (size_t k = 0; k < kept_.size(); ++k) {
        const std::vector<uint32_t>& frame = kept_[k];
        // The nearest reference: the fewest pixels that differ.
        size_t best = 0, best_diff = std::numeric_limits<size_t>::max();
        for (size_t r = 0; r < references_.size(); ++r) {
            size_t diff = 0;
            for (size_t i = 0; i < frame.size() && diff < best_diff; ++i)
                diff += frame[i] != references_[r].picture[i];
            if (diff < best_diff) best_diff = diff, best = r;
        }
        const std::vector<uint32_t>& ref = references_[best].picture;
        int left = width_, top = height_, right = -1, bottom = -1;
        size_t black = 0, behind = 0, other = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const uint32_t got = frame[size_t(y) * size_t(width_) + size_t(x)];
                if (got == ref[size_t(y) * size_t(width_) + size_t(x)]) continue;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
                if (got == 0)
                    ++black;
                else if (got == desktop)
                    ++behind;
                else
                    ++other;
            }
        // The sizes shown last before it and first after it.
        int before = -1, after = -1;
        for (size_t i = first_seen_[k]; i-- > 0 && before < 0;)
            before = shown_[i];
        for (size_t i = first_seen_[k] + 1; i < shown_.size() && after < 0; ++i)
            after = shown_[i];
        char line[360];
        std::snprintf(
            line, sizeof line,
            "wrong picture %zu (after size #%d, before #%d): nearest size #%d, %zu pixels"
            " differ in (%d,%d)-(%d,%d) of the region: %zu black, %zu desktop, %zu other%s",
            k, before, after, references_[best].size, best_diff, left, top, right + 1, bottom + 1,
            black, behind, other, is_torn(frame) ? "; torn: rows of learnt pictures" : "");
        lines.push_back(line);
        if (!save_dir.empty()) {
            save(save_dir + "/wrong-" + std::to_string(k) + ".ppm", frame);
        }
    }
    return lines;
}

void FrameCensus::save(const std::string& path, const std::vector<uint32_t>& picture) const {
    FILE* f = std::fopen((path + ".part").c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", width_, height_);
    for (uint32_t p : picture) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    if (std::fclose(f) == 0) std::rename((path + ".part").c_str(), path.c_str());
}

} // namespace desktop_probe
