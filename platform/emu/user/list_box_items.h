// What a list box holds: its items, their order and selection, its caret, anchor and
// first visible item. Pure data and rules; the window procedure draws and notifies.
#pragma once

#include "emu/win32.h"

#include <string>
#include <vector>

namespace emu::user {

struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
    bool selected = false;
};

// Windows' case-insensitive order of list strings (observed under Wine: "_x" sorts before
// "alpha", and "alpha" added after "Alpha" goes before it).
int compare_list_text(const std::string& a, const std::string& b);

struct ListItems {
    std::vector<ListItem> items;
    bool multi = false; // several items may be selected
    int cur = -1;       // the selected item of a single-selection list
    int caret = 0;      // the item with the focus rectangle
    int anchor = -1;    // where an extended selection starts
    int top = 0;        // first visible item

    int count() const { return int(items.size()); }
    bool valid(int i) const { return i >= 0 && i < count(); }
    // Where `text` goes in a sorted list: before the first item not less than it.
    int sorted_index(const std::string& text) const;
    // Inserts at `index` (-1: at the end); returns the index or LB_ERR.
    int insert(int index, std::string text);
    // Removes `index`; returns the count left or LB_ERR.
    int remove(int index);
    void clear();
    // The first item after `start` (wrapping; -1: from the first) whose text begins with
    // `prefix` or, with `exact`, equals it ignoring case. LB_ERR when none.
    int find(int start, const std::string& prefix, bool exact) const;

    bool selected(int i) const {
        return multi ? valid(i) && items[i].selected : i == cur && valid(i);
    }
    int selected_count() const;
    // Single selection: select `i` alone (-1: none). Multiple: set one item's state.
    void select_only(int i);
    void set_selected(int i, bool on);
    void select_range(int from, int to, bool on);
};

} // namespace emu::user
