#include "tools/skinshot/key_names.h"

#include "tools/skinshot/quoted_text.h"

#include <cctype>

namespace headless {
namespace {

struct Named {
    const char* name;
    UINT vk;
};

constexpr Named kKeys[] = {
    {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},     {"return", VK_RETURN},  {"enter", VK_RETURN},
    {"tab", VK_TAB},       {"space", VK_SPACE},    {"backspace", VK_BACK}, {"delete", VK_DELETE},
    {"insert", VK_INSERT}, {"home", VK_HOME},      {"end", VK_END},        {"page_up", VK_PRIOR},
    {"prior", VK_PRIOR},   {"page_down", VK_NEXT}, {"next", VK_NEXT},      {"left", VK_LEFT},
    {"right", VK_RIGHT},   {"up", VK_UP},          {"down", VK_DOWN},
};

constexpr Named kModifiers[] = {{"alt", VK_MENU},           {"ctrl", VK_CONTROL},
                                {"control", VK_CONTROL},    {"shift", VK_SHIFT},
                                {"alt_l", VK_LMENU},        {"alt_r", VK_RMENU},
                                {"control_l", VK_LCONTROL}, {"control_r", VK_RCONTROL},
                                {"shift_l", VK_LSHIFT},     {"shift_r", VK_RSHIFT}};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<UINT> key_named(const std::string& name) {
    for (const Named& k : kKeys)
        if (name == k.name) return k.vk;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return UINT(name[0] - 'a' + 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return UINT(name[0]);
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 12 && name[1] != '0') return UINT(VK_F1 + n - 1);
    }
    return std::nullopt;
}

std::optional<UINT> modifier_named(const std::string& name) {
    for (const Named& m : kModifiers)
        if (name == m.name) return m.vk;
    return std::nullopt;
}

} // namespace

KeyChord parse_key_chord(std::string_view text) {
    KeyChord chord;
    size_t start = 0;
    while (true) {
        const size_t plus = text.find('+', start);
        const bool last = plus == std::string_view::npos;
        const std::string_view part =
            text.substr(start, last ? std::string_view::npos : plus - start);
        const std::string name = lower(part);
        if (name.empty()) {
            chord.keys.clear();
            chord.error = quoted_for_message(text) + " has an empty key name";
            return chord;
        }
        std::optional<UINT> vk = modifier_named(name);
        if (last && !vk) vk = key_named(name);
        if (!vk) {
            chord.keys.clear();
            chord.error = (last ? "unknown key " : "unknown modifier ") + quoted_for_message(part);
            return chord;
        }
        chord.keys.push_back(*vk);
        if (last) return chord;
        start = plus + 1;
    }
}

} // namespace headless
