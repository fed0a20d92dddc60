#include "startup_notification.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace emu::x11 {

std::string startup_remove_message(const std::string& id) {
    std::string quoted;
    for (char c : id) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "remove: ID=\"" + quoted + "\"";
}

bool complete_startup(const XConnection& x) {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    if (!id || !*id) return false;
    const std::string text = startup_remove_message(id);
    unsetenv("DESKTOP_STARTUP_ID");
    // 20 bytes a message, the first as _NET_STARTUP_INFO_BEGIN, the text ending with its
    // NUL.
    const size_t length = text.size() + 1;
    for (size_t at = 0; at < length; at += 20) {
        xcb_client_message_event_t msg{};
        msg.response_type = XCB_CLIENT_MESSAGE;
        msg.format = 8;
        msg.window = x.leader();
        msg.type = at == 0 ? x.atoms().net_startup_info_begin : x.atoms().net_startup_info;
        std::memcpy(msg.data.data8, text.c_str() + at, std::min<size_t>(20, length - at));
        xcb_send_event(x.conn(), 0, x.root(), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&msg));
    }
    xcb_flush(x.conn());
    return true;
}

} // namespace emu::x11
