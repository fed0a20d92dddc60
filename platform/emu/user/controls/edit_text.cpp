#include "emu/user/controls/edit_text.h"

#include "emu/common/utf8.h"

#include <algorithm>

namespace emu::user::edit {
namespace {

enum class CharKind { space, word, line_break };

CharKind kind_of(char c) {
    if (c == '\r' || c == '\n') return CharKind::line_break;
    if (c == ' ' || c == '\t') return CharKind::space;
    return CharKind::word;
}

} // namespace

void EditText::set_text(std::string_view text) {
    text_ = utf8::sanitized(text);
    anchor_ = caret_ = 0;
    undo_valid_ = false;
    modified_ = false;
}

size_t EditText::char_start(size_t at) const {
    at = std::min(at, text_.size());
    while (at > 0 && at < text_.size() && !utf8::is_lead(text_[at]))
        --at;
    return at;
}

size_t EditText::next_char(size_t at) const {
    if (at >= text_.size()) return text_.size();
    if (text_.compare(at, 2, "\r\n") == 0) return at + 2;
    ++at;
    while (at < text_.size() && !utf8::is_lead(text_[at]))
        ++at;
    return at;
}

size_t EditText::prev_char(size_t at) const {
    if (at == 0) return 0;
    if (at >= 2 && text_.compare(at - 2, 2, "\r\n") == 0) return at - 2;
    return char_start(at - 1);
}

void EditText::select(size_t anchor, size_t caret) {
    anchor_ = char_start(anchor);
    caret_ = char_start(caret);
}

void EditText::move_caret(size_t to, bool extend) {
    caret_ = char_start(to);
    if (!extend) anchor_ = caret_;
}

bool EditText::replace_selection(std::string_view text, bool can_undo, bool ignore_limit) {
    const size_t start = sel_start(), end = sel_end();
    std::string insert = utf8::sanitized(text);
    bool whole = true;
    const size_t kept = text_.size() - (end - start);
    if (!ignore_limit && kept + insert.size() > limit_) {
        size_t room = limit_ > kept ? limit_ - kept : 0;
        // Cut at a character's start, never inside one.
        while (room > 0 && room < insert.size() && !utf8::is_lead(insert[room]))
            --room;
        insert.resize(room);
        whole = false;
    }
    if (can_undo) {
        // Typing on at the end of the last insertion grows that one undo step.
        if (undo_valid_ && start == end && start == undo_pos_ + undo_inserted_) {
            undo_inserted_ += insert.size();
        } else {
            undo_valid_ = true;
            undo_pos_ = start;
            undo_inserted_ = insert.size();
            undo_removed_ = text_.substr(start, end - start);
        }
    }
    if (end > start || !insert.empty()) modified_ = true;
    text_.replace(start, end - start, insert);
    anchor_ = caret_ = start + insert.size();
    return whole;
}

bool EditText::undo() {
    if (!undo_valid_) return false;
    const size_t pos = undo_pos_;
    const std::string removed = undo_removed_;
    const std::string inserted = text_.substr(pos, undo_inserted_);
    text_.replace(pos, undo_inserted_, removed);
    // The undo is itself undoable: it brings back what it took away.
    undo_inserted_ = removed.size();
    undo_removed_ = inserted;
    anchor_ = pos;
    caret_ = pos + removed.size();
    modified_ = true;
    return true;
}

size_t EditText::word_start(size_t at) const {
    at = std::min(at, text_.size());
    while (at > 0 && kind_of(text_[at - 1]) == CharKind::space)
        --at;
    if (at > 0 && kind_of(text_[at - 1]) == CharKind::line_break) return prev_char(at);
    while (at > 0 && kind_of(text_[at - 1]) == CharKind::word)
        --at;
    return at;
}

size_t EditText::word_end(size_t at) const {
    if (at < text_.size() && kind_of(text_[at]) == CharKind::line_break) return next_char(at);
    while (at < text_.size() && kind_of(text_[at]) == CharKind::word)
        ++at;
    while (at < text_.size() && kind_of(text_[at]) == CharKind::space)
        ++at;
    return at;
}

void EditText::word_around(size_t at, size_t& start, size_t& end) const {
    at = char_start(at);
    start = end = at;
    if (at >= text_.size()) return;
    const CharKind kind = kind_of(text_[at]);
    if (kind == CharKind::line_break) return;
    while (start > 0 && kind_of(text_[start - 1]) == kind)
        --start;
    while (end < text_.size() && kind_of(text_[end]) == kind)
        ++end;
    // A word is taken with the spaces after it, as the default word-break rule does.
    if (kind == CharKind::word)
        while (end < text_.size() && kind_of(text_[end]) == CharKind::space)
            ++end;
}

} // namespace emu::user::edit
