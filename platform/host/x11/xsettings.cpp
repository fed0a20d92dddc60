#include "xsettings.h"

#include <cstdlib>
#include <memory>

namespace emu::x11 {

namespace {

// Reads the settings in the byte order their writer announced.
class Reader {
public:
    Reader(std::string_view bytes, bool big_endian) : bytes_(bytes), big_(big_endian) {}
    bool skip(size_t n) {
        if (n > bytes_.size() - at_) return false;
        at_ += n;
        return true;
    }
    bool u8(uint8_t* out) { return take(1, out); }
    bool u16(uint16_t* out) { return take(2, out); }
    bool u32(uint32_t* out) { return take(4, out); }
    bool text(size_t n, std::string* out) {
        if (n > bytes_.size() - at_) return false;
        *out = std::string(bytes_.substr(at_, n));
        at_ += n;
        return true;
    }

private:
    template <class T> bool take(size_t n, T* out) {
        if (n > bytes_.size() - at_) return false;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t byte = uint8_t(bytes_[at_ + i]);
            v |= big_ ? byte << (8 * (n - 1 - i)) : byte << (8 * i);
        }
        at_ += n;
        *out = T(v);
        return true;
    }

    std::string_view bytes_;
    bool big_;
    size_t at_ = 0;
};

size_t padded(size_t n) {
    return (n + 3) & ~size_t(3);
}

using Reply = std::unique_ptr<void, decltype(&std::free)>;

} // namespace

std::optional<std::map<std::string, int32_t>> parse_xsettings_integers(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // Byte 0 is the writer's byte order: 0 LSBFirst, 1 MSBFirst.
    const uint8_t order = uint8_t(bytes[0]);
    if (order > 1) return std::nullopt;
    Reader in(bytes, order == 1);
    uint32_t serial = 0, count = 0;
    if (!in.skip(4) || !in.u32(&serial) || !in.u32(&count)) return std::nullopt;
    std::map<std::string, int32_t> out;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        uint16_t name_length = 0;
        std::string name;
        uint32_t last_change = 0;
        if (!in.u8(&type) || !in.skip(1) || !in.u16(&name_length) || !in.text(name_length, &name) ||
            !in.skip(padded(name_length) - name_length) || !in.u32(&last_change))
            return std::nullopt;
        if (type == 0) { // integer
            uint32_t value = 0;
            if (!in.u32(&value)) return std::nullopt;
            out[name] = int32_t(value);
        } else if (type == 1) { // string
            uint32_t length = 0;
            if (!in.u32(&length) || !in.skip(padded(length))) return std::nullopt;
        } else if (type == 2) { // colour: four 16-bit channels
            if (!in.skip(8)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::map<std::string, int32_t> read_xsettings_integers(xcb_connection_t* conn, int screen_number) {
    const std::string selection = "_XSETTINGS_S" + std::to_string(screen_number);
    const std::string property = "_XSETTINGS_SETTINGS";
    auto selection_cookie = xcb_intern_atom(conn, 1, uint16_t(selection.size()), selection.data());
    auto property_cookie = xcb_intern_atom(conn, 1, uint16_t(property.size()), property.data());
    Reply selection_atom(xcb_intern_atom_reply(conn, selection_cookie, nullptr), &std::free);
    Reply property_atom(xcb_intern_atom_reply(conn, property_cookie, nullptr), &std::free);
    if (!selection_atom || !property_atom) return {};
    const xcb_atom_t sel = static_cast<xcb_intern_atom_reply_t*>(selection_atom.get())->atom;
    const xcb_atom_t prop = static_cast<xcb_intern_atom_reply_t*>(property_atom.get())->atom;
    if (sel == XCB_ATOM_NONE || prop == XCB_ATOM_NONE) return {}; // no manager ever ran
    Reply owner(xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, sel), nullptr),
                &std::free);
    if (!owner) return {};
    const xcb_window_t manager = static_cast<xcb_get_selection_owner_reply_t*>(owner.get())->owner;
    if (manager == XCB_WINDOW_NONE) return {};
    // The whole value: settings lists are a few kilobytes.
    Reply value(xcb_get_property_reply(
                    conn, xcb_get_property(conn, 0, manager, prop, prop, 0, 64 * 1024), nullptr),
                &std::free);
    auto* reply = static_cast<xcb_get_property_reply_t*>(value.get());
    if (!reply || reply->format != 8) return {};
    const std::string_view bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                                 size_t(xcb_get_property_value_length(reply)));
    return parse_xsettings_integers(bytes).value_or(std::map<std::string, int32_t>{});
}

std::optional<double> resource_number(std::string_view database, std::string_view name) {
    size_t at = 0;
    while (at < database.size()) {
        size_t end = database.find('\n', at);
        if (end == std::string_view::npos) end = database.size();
        std::string_view line = database.substr(at, end - at);
        at = end + 1;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.remove_suffix(1);
        if (key != name) continue;
        const std::string value(line.substr(colon + 1));
        const char* text = value.c_str();
        char* stop = nullptr;
        const double number = std::strtod(text, &stop);
        if (stop == text) return std::nullopt;
        while (*stop == ' ' || *stop == '\t' || *stop == '\r')
            ++stop;
        if (*stop != '\0') return std::nullopt;
        return number;
    }
    return std::nullopt;
}

} // namespace emu::x11
