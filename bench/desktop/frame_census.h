// Tells the pictures of a window that the program has drawn from every other picture the
// screen shows while the window is resized. The pictures the program draws are learnt
// first, one per size, each once the screen has settled at that size; afterwards every
// frame read from the screen must be one of them, pixel for pixel over the whole region
// the window may cover (the desktop around a smaller window included). A frame that is
// none of them shows something the program never drew there: black, the desktop behind
// the window, or stale pixels of an older size.
//
// A wrong frame is also told apart as torn when its rows fall into bands that each belong
// to a learnt picture: every window picture the server held was right, and the screen was
// read while a compositing window manager was putting a new frame on it piece by piece.
#pragma once

#include "screen_grabber.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace desktop_probe {

class FrameCensus {
public:
    // Pictures of wrong frames kept for a closer look; the rest are only counted.
    static constexpr size_t kKeptWrong = 16;

    FrameCensus(int width, int height) : width_(width), height_(height) {}

    // The program's settled picture at reference size number `size`.
    void learn(int size, const std::vector<uint32_t>& picture);
    // One frame read from the screen.
    void count(const std::vector<uint32_t>& frame);
    // The reference size the frame shows, or -1 for none.
    int size_shown(const std::vector<uint32_t>& frame) const;

    size_t frames() const { return frames_; }
    size_t changes() const { return changes_; }
    size_t wrong() const { return wrong_; }
    // Of the wrong frames, those made of row bands of learnt pictures.
    size_t torn() const { return torn_; }
    size_t wrong_pictures() const { return wrong_seen_.size(); }
    int last_size() const { return last_size_; }

    // What the kept wrong frames show against the nearest reference, one line each;
    // `desktop` is the colour of the desktop behind the window. With `save_dir`, writes
    // each as wrong-N.ppm there, and the pictures learnt as size-N.ppm.
    std::vector<std::string> describe_wrong(uint32_t desktop, const std::string& save_dir) const;

private:
    struct Reference {
        int size;
        std::vector<uint32_t> picture;
    };
    void save(const std::string& path, const std::vector<uint32_t>& picture) const;
    bool is_torn(const std::vector<uint32_t>& frame) const;

    int width_, height_;
    std::map<uint64_t, int> known_; // fingerprint -> reference index
    std::vector<Reference> references_;
    std::vector<std::vector<uint64_t>> row_prints_; // of each reference, a fingerprint per row
    size_t frames_ = 0, changes_ = 0, wrong_ = 0, torn_ = 0;
    uint64_t last_ = 0;
    int last_size_ = -1;
    std::map<uint64_t, size_t> wrong_seen_; // fingerprint -> how often
    std::vector<std::vector<uint32_t>> kept_;
    std::vector<size_t> first_seen_; // of each kept picture, in shown_
    std::vector<int> shown_;         // each frame's size, -1 for a wrong one
};

} // namespace desktop_probe
