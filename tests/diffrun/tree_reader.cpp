// The differential runner's eyes inside Wine: reads the window tree of the other programs
// in the same Wine session and prints it in the shape of skinshot's dump, so the two
// sides compare field by field. Top-level windows of another process are visible to
// EnumWindows; z-order, states, the capture and the active and focused windows are read
// through the API, as the program itself would see them. The pointer's shape is not: Wine
// answers GetCursorInfo with no cursor for another process's, so the runner reads it
// from the X server.
//
// Commands on standard input, one a line; each answer is one line on standard output:
//   dump   the tree as one line of JSON
//   end    terminates the programs whose windows are shown; answers "ended N"
//   quit   ends the tree reader
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// JSON string body: quotes, backslashes and control characters escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string number(long long value) {
    return std::to_string(value);
}

std::string handle(HWND hwnd) {
    return hwnd ? number(static_cast<long long>(reinterpret_cast<uintptr_t>(hwnd))) : "null";
}

std::string rect(const RECT& r) {
    return "[" + number(r.left) + ", " + number(r.top) + ", " + number(r.right) + ", " +
           number(r.bottom) + "]";
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

std::string window_text(HWND hwnd) {
    char text[512] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

std::string window(HWND hwnd) {
    RECT r = {};
    GetWindowRect(hwnd, &r);
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    char style[16];
    std::snprintf(style, sizeof style, "0x%08lX",
                  static_cast<unsigned long>(GetWindowLongA(hwnd, GWL_STYLE)));
    const LONG ex_style = GetWindowLongA(hwnd, GWL_EXSTYLE);

    std::string json = "{\"hwnd\": " + handle(hwnd);
    json += ", \"owner\": " + handle(GetWindow(hwnd, GW_OWNER));
    json += ", \"class\": " + quoted(name);
    json += ", \"text\": " + quoted(window_text(hwnd));
    json += ", \"id\": " + number(GetDlgCtrlID(hwnd));
    json += ", \"style\": " + quoted(style);
    json += ", \"rect\": " + rect(r);
    json += std::string(", \"visible\": ") + boolean(IsWindowVisible(hwnd));
    json += std::string(", \"enabled\": ") + boolean(IsWindowEnabled(hwnd));
    json += std::string(", \"topmost\": ") + boolean(ex_style & WS_EX_TOPMOST);
    json += std::string(", \"minimized\": ") + boolean(IsIconic(hwnd));
    json += ", \"children\": [";
    bool first = true;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        json += (first ? "" : ", ") + window(child);
        first = false;
    }
    return json + "]}";
}

// The visible top-level windows of other processes, top of the z-order first. Hidden
// ones are left out: Wine gives every GUI thread a hidden IME window of its own.
std::vector<HWND> shown_windows() {
    std::vector<HWND> found;
    const DWORD self = GetCurrentProcessId();
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        DWORD process = 0;
        GetWindowThreadProcessId(hwnd, &process);
        if (process != self && IsWindowVisible(hwnd)) found.push_back(hwnd);
    }
    return found;
}

std::string dump() {
    const std::vector<HWND> windows = shown_windows();
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    POINT cursor = {};
    GetCursorPos(&cursor);
    // Capture and cursor belong to the program's thread: asked of that thread.
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    HWND capture = nullptr, active = nullptr, focus = nullptr;
    if (!windows.empty() &&
        GetGUIThreadInfo(GetWindowThreadProcessId(windows.front(), nullptr), &info)) {
        capture = info.hwndCapture;
        active = info.hwndActive;
        focus = info.hwndFocus;
    }

    std::string json = "{\"screen\": [" + number(GetSystemMetrics(SM_CXSCREEN)) + ", " +
                       number(GetSystemMetrics(SM_CYSCREEN)) + "]";
    json += ", \"workarea\": " + rect(work);
    json += ", \"cursor\": [" + number(cursor.x) + ", " + number(cursor.y) + "]";
    json += ", \"capture\": " + handle(capture);
    json += ", \"active\": " + handle(active);
    json += ", \"focus\": " + handle(focus);
    json += ", \"windows\": [";
    for (size_t i = 0; i < windows.size(); ++i)
        json += (i ? ", " : "") + window(windows[i]);
    return json + "]}";
}

int end_programs() {
    std::set<DWORD> processes;
    for (HWND hwnd : shown_windows()) {
        DWORD process = 0;
        GetWindowThreadProcessId(hwnd, &process);
        processes.insert(process);
    }
    int ended = 0;
    for (DWORD id : processes) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        if (TerminateProcess(process, 0) && WaitForSingleObject(process, 5000) == WAIT_OBJECT_0)
            ++ended;
        CloseHandle(process);
    }
    return ended;
}

} // namespace

int main() {
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        const std::string command = std::string(line).substr(0, std::strcspn(line, "\r\n"));
        if (command == "dump") {
            std::printf("%s\n", dump().c_str());
        } else if (command == "end") {
            std::printf("ended %d\n", end_programs());
        } else if (command == "quit") {
            break;
        } else {
            std::printf("error: unknown command '%s'\n", command.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
