// The text of an edit control and what is done to it, apart from any window: positions
// are byte offsets into the UTF-8 text (the ANSI code page counts bytes, as Windows' "A"
// functions do with a multi-byte code page) and always fall on a character's start; the
// selection runs from an anchor to the caret; one level of undo, which undoes itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace emu::user::edit {

class EditText {
public:
    // Observed under Wine: a new control takes 30000 bytes of typed text.
    static constexpr size_t kInitialLimit = 30000;

    const std::string& text() const { return text_; }
    size_t size() const { return text_.size(); }
    size_t anchor() const { return anchor_; }
    size_t caret() const { return caret_; }
    size_t sel_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t sel_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    std::string_view selected() const {
        return std::string_view(text_).substr(sel_start(), sel_end() - sel_start());
    }

    // Replaces everything (WM_SETTEXT): no limit, no undo, caret at the start.
    void set_text(std::string_view text);
    // Positions past the end go to the end, and inside a character to its start.
    void select(size_t anchor, size_t caret);
    void move_caret(size_t to, bool extend);

    // Replaces the selection by as much of `text` as the limit leaves room for (all of
    // it with `ignore_limit`). Returns false when it had to cut the text short.
    bool replace_selection(std::string_view text, bool can_undo, bool ignore_limit = false);

    size_t limit() const { return limit_; }
    void set_limit(size_t limit) { limit_ = limit; }
    bool modified() const { return modified_; }
    void set_modified(bool modified) { modified_ = modified; }
    bool can_undo() const { return undo_valid_; }
    void empty_undo() { undo_valid_ = false; }
    // Puts back what the last change replaced and selects it; the undo then redoes.
    bool undo();

    // Character boundaries and words.
    size_t next_char(size_t at) const;
    size_t prev_char(size_t at) const;
    size_t char_start(size_t at) const;
    size_t word_start(size_t at) const; // Ctrl+Left: the start of this or the previous word
    size_t word_end(size_t at) const;   // Ctrl+Right: the start of the next word
    // The word (or run of spaces) around `at`, for a double click.
    void word_around(size_t at, size_t& start, size_t& end) const;

private:
    std::string text_;
    size_t anchor_ = 0, caret_ = 0;
    size_t limit_ = kInitialLimit;
    bool modified_ = false;
    // The last change: `inserted` bytes now at `undo_pos` replaced `removed`.
    bool undo_valid_ = false;
    size_t undo_pos_ = 0, undo_inserted_ = 0;
    std::string undo_removed_;
};

} // namespace emu::user::edit
