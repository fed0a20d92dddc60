#include "host/x11/desktop_clipboard.h"

#include "emu/common/utf8.h"

#include <poll.h>
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace emu::x11 {
namespace {

uint64_t now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000 + uint64_t(t.tv_nsec) / 1000000;
}

constexpr uint64_t kAnswerWaitMs = 1000;

} // namespace

std::string to_desktop_lines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string to_windows_lines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string latin1_from_utf8(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8::char_length(text, i);
        const char32_t c = n ? utf8::decode(text, i) : U'?';
        out += c < 0x100 ? char(c) : '?';
        i += n ? n : 1;
    }
    return out;
}

std::string utf8_from_latin1(const std::string& text) {
    std::string out;
    for (char c : text)
        out += utf8::encode(static_cast<unsigned char>(c));
    return out;
}

DesktopClipboard::DesktopClipboard(xcb_connection_t* conn, xcb_window_t root, xcb_visualid_t visual)
    : conn_(conn), root_(root), visual_(visual) {}

DesktopClipboard::~DesktopClipboard() {
    if (window_ != XCB_WINDOW_NONE) xcb_destroy_window(conn_, window_);
}

xcb_atom_t DesktopClipboard::atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

void DesktopClipboard::ensure_window() {
    if (window_ != XCB_WINDOW_NONE) return;
    window_ = xcb_generate_id(conn_);
    // Never mapped: it only owns the selection and receives the answers.
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, visual_, 0, nullptr);
    clipboard_ = atom("CLIPBOARD");
    targets_ = atom("TARGETS");
    utf8_ = atom("UTF8_STRING");
    property_ = atom("SKINKIT_CLIPBOARD");
}

void DesktopClipboard::offer(std::optional<std::string> text) {
    ensure_window();
    if (text) {
        text_ = to_desktop_lines(*text);
        xcb_set_selection_owner(conn_, window_, clipboard_, XCB_CURRENT_TIME);
    } else if (text_) {
        text_.reset();
        xcb_set_selection_owner(conn_, XCB_WINDOW_NONE, clipboard_, XCB_CURRENT_TIME);
    }
    xcb_flush(conn_);
}

void DesktopClipboard::answer(const xcb_selection_request_event_t& request) {
    xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
    if (!text_) {
        property = XCB_ATOM_NONE;
    } else if (request.target == targets_) {
        const xcb_atom_t targets[] = {targets_, utf8_, XCB_ATOM_STRING};
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, 3, targets);
    } else if (request.target == utf8_ || request.target == XCB_ATOM_STRING) {
        const std::string data = request.target == utf8_ ? *text_ : latin1_from_utf8(*text_);
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            request.target, 8, uint32_t(data.size()), data.data());
    } else {
        property = XCB_ATOM_NONE; // a form we do not offer
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(conn_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(conn_);
}

bool DesktopClipboard::take_event(const xcb_generic_event_t& event) {
    if (window_ == XCB_WINDOW_NONE) return false;
    switch (event.response_type & 0x7F) {
    case XCB_SELECTION_REQUEST: {
        const auto& r = reinterpret_cast<const xcb_selection_request_event_t&>(event);
        if (r.owner != window_) return false;
        answer(r);
        return true;
    }
    case XCB_SELECTION_CLEAR: {
        const auto& c = reinterpret_cast<const xcb_selection_clear_event_t&>(event);
        if (c.owner != window_) return false;
        text_.reset(); // another client took the clipboard
        return true;
    }
    default:
        return false;
    }
}

std::optional<std::string>
DesktopClipboard::foreign_text(const std::function<void(xcb_generic_event_t*)>& keep) {
    ensure_window();
    xcb_get_selection_owner_reply_t* owner_reply =
        xcb_get_selection_owner_reply(conn_, xcb_get_selection_owner(conn_, clipboard_), nullptr);
    const xcb_window_t owner = owner_reply ? owner_reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(owner_reply);
    if (owner == XCB_WINDOW_NONE || owner == window_) return std::nullopt;
    for (const xcb_atom_t target : {utf8_, xcb_atom_t(XCB_ATOM_STRING)}) {
        xcb_convert_selection(conn_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(conn_);
        const uint64_t until = now_ms() + kAnswerWaitMs;
        bool answered = false, refused = false;
        while (!answered && now_ms() < until) {
            xcb_generic_event_t* e = xcb_poll_for_event(conn_);
            if (!e) {
                pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
                poll(&fd, 1, int(until - now_ms()) + 1);
                continue;
            }
            const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
            if ((e->response_type & 0x7F) == XCB_SELECTION_NOTIFY && n->requestor == window_) {
                answered = true;
                refused = n->property == XCB_ATOM_NONE;
                std::free(e);
            } else if (!take_event(*e)) {
                keep(e);
            } else {
                std::free(e);
            }
        }
        if (!answered) return std::nullopt;
        if (refused) continue;
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(conn_,
                                   xcb_get_property(conn_, 1, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1FFFFFFF),
                                   nullptr);
        if (!p) return std::nullopt;
        std::string data(static_cast<const char*>(xcb_get_property_value(p)),
                         size_t(xcb_get_property_value_length(p)));
        std::free(p);
        data = target == utf8_ ? utf8::sanitized(data) : utf8_from_latin1(data);
        return to_windows_lines(data);
    }
    return std::nullopt;
}

} // namespace emu::x11
