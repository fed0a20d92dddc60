// List box items: sorted insertion, searching and selection.
#include "emu/user/list_box_items.h"

#include <algorithm>
#include <cctype>

namespace emu::user {

int compare_list_text(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int ListItems::sorted_index(const std::string& text) const {
    auto at = std::lower_bound(items.begin(), items.end(), text,
                               [](const ListItem& item, const std::string& t) {
                                   return compare_list_text(item.text, t) < 0;
                               });
    return int(at - items.begin());
}

int ListItems::insert(int index, std::string text) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return LB_ERR;
    items.insert(items.begin() + index, ListItem{std::move(text)});
    if (cur >= index) ++cur;
    if (anchor >= index) ++anchor;
    // The caret follows its item once something was chosen (observed under Wine: items
    // added to a fresh list leave it at 0).
    if (caret >= index && count() > 1 && (cur >= 0 || anchor >= 0)) ++caret;
    return index;
}

int ListItems::remove(int index) {
    if (!valid(index)) return LB_ERR;
    items.erase(items.begin() + index);
    if (cur == index)
        cur = -1;
    else if (cur > index)
        --cur;
    if (anchor >= count() || anchor > index) anchor = anchor > index ? anchor - 1 : -1;
    if (caret > index || caret >= count()) caret = std::max(0, caret - 1);
    top = std::max(0, std::min(top, count() - 1));
    return count();
}

void ListItems::clear() {
    items.clear();
    cur = -1, caret = 0, anchor = -1, top = 0;
}

int ListItems::find(int start, const std::string& prefix, bool exact) const {
    const int n = count();
    if (n == 0) return LB_ERR;
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        const std::string& t = items[i].text;
        if (exact ? compare_list_text(t, prefix) == 0
                  : t.size() >= prefix.size() &&
                        compare_list_text(t.substr(0, prefix.size()), prefix) == 0)
            return i;
    }
    return LB_ERR;
}

int ListItems::selected_count() const {
    if (!multi) return cur >= 0 ? 1 : 0;
    return int(
        std::count_if(items.begin(), items.end(), [](const ListItem& i) { return i.selected; }));
}

void ListItems::select_only(int i) {
    if (!multi) {
        cur = valid(i) ? i : -1;
        return;
    }
    for (int k = 0; k < count(); ++k)
        items[k].selected = k == i;
}

void ListItems::set_selected(int i, bool on) {
    if (!multi) {
        if (on)
            cur = i;
        else if (cur == i)
            cur = -1;
        return;
    }
    if (valid(i)) items[i].selected = on;
}

void ListItems::select_range(int from, int to, bool on) {
    if (from > to) std::swap(from, to);
    for (int k = std::max(from, 0); k <= to && k < count(); ++k)
        set_selected(k, on);
}

} // namespace emu::user
