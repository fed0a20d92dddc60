#include "tools/skinshot/window_dump.h"

#include "tools/skinshot/json_writer.h"
#include "tools/skinshot/kit_state_json.h"
#include "tools/skinshot/quoted_text.h"
#include "tools/skinshot/replacing_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace headless {
namespace {

void handle_or_null(JsonWriter& json, HWND hwnd) {
    if (hwnd)
        json.unsigned_integer(reinterpret_cast<uintptr_t>(hwnd));
    else
        json.null();
}

void rect_array(JsonWriter& json, const RECT& r) {
    json.begin_array(true).integer(r.left).integer(r.top).integer(r.right).integer(r.bottom);
    json.end_array();
}

std::string window_text(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) return {};
    std::string text(size_t(length) + 1, '\0');
    text.resize(size_t(GetWindowTextA(hwnd, text.data(), length + 1)));
    return text;
}

std::string class_name(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

void window(JsonWriter& json, HWND hwnd) {
    RECT rect = {};
    GetWindowRect(hwnd, &rect);
    const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
    const DWORD ex_style = DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE));
    char style_hex[16];
    std::snprintf(style_hex, sizeof style_hex, "0x%08X", unsigned(style));

    json.begin_object();
    json.key("hwnd");
    handle_or_null(json, hwnd);
    json.key("owner");
    handle_or_null(json, GetWindow(hwnd, GW_OWNER));
    json.key("class").string(class_name(hwnd));
    json.key("text").string(window_text(hwnd));
    json.key("id").integer(GetDlgCtrlID(hwnd));
    json.key("style").string(style_hex);
    json.key("rect");
    rect_array(json, rect);
    json.key("visible").boolean(IsWindowVisible(hwnd));
    json.key("enabled").boolean(IsWindowEnabled(hwnd));
    json.key("topmost").boolean(ex_style & WS_EX_TOPMOST);
    json.key("minimized").boolean(IsIconic(hwnd));
    write_kit_state(json, hwnd);
    json.key("children").begin_array();
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        window(json, child);
    json.end_array();
    json.end_object();
}

} // namespace

const char* standard_cursor_name(int id) {
    switch (id) {
    case 32512:
        return "IDC_ARROW";
    case 32513:
        return "IDC_IBEAM";
    case 32514:
        return "IDC_WAIT";
    case 32515:
        return "IDC_CROSS";
    case 32516:
        return "IDC_UPARROW";
    case 32642:
        return "IDC_SIZENWSE";
    case 32643:
        return "IDC_SIZENESW";
    case 32644:
        return "IDC_SIZEWE";
    case 32645:
        return "IDC_SIZENS";
    case 32646:
        return "IDC_SIZEALL";
    case 32648:
        return "IDC_NO";
    case 32649:
        return "IDC_HAND";
    case 32650:
        return "IDC_APPSTARTING";
    case 32651:
        return "IDC_HELP";
    default:
        return nullptr;
    }
}

std::string window_tree_json(const HeadlessHost& host) {
    JsonWriter json;
    json.begin_object();
    const RECT screen = host.screen_rect();
    json.key("screen").begin_array(true);
    json.integer(screen.right - screen.left).integer(screen.bottom - screen.top).end_array();
    json.key("workarea");
    rect_array(json, host.work_area());
    POINT cursor = {};
    GetCursorPos(&cursor);
    json.key("cursor").begin_array(true).integer(cursor.x).integer(cursor.y).end_array();
    json.key("cursor_shape");
    if (const char* name = standard_cursor_name(host.cursor_shape()))
        json.string(name);
    else if (host.cursor_shape() != 0)
        json.integer(host.cursor_shape()); // not a standard id: keep the number
    else
        json.null();
    json.key("capture");
    handle_or_null(json, GetCapture());
    json.key("active");
    handle_or_null(json, GetActiveWindow());
    json.key("focus");
    handle_or_null(json, GetFocus());
    json.key("windows").begin_array();
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        window(json, hwnd);
    json.end_array();
    json.end_object();
    return json.text();
}

bool write_window_tree(const std::string& path, const HeadlessHost& host, std::string* error) {
    const std::string text = window_tree_json(host);
    ReplacingFile file;
    std::string reason;
    bool ok = file.open(path, &reason);
    if (ok && std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size()) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (ok && file.commit(&reason)) return true;
    if (error) *error = "cannot write " + quoted_for_message(path) + ": " + reason;
    return false;
}

} // namespace headless
