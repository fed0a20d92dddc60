#include "session_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace emu::x11 {

namespace {

std::string handle_text(HWND hwnd) {
    return std::to_string(reinterpret_cast<uintptr_t>(hwnd));
}

std::string rect_text(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
           " " + std::to_string(r.bottom);
}

} // namespace

const char* script_key_name(unsigned vk) {
    static char single[2];
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        single[0] = char(vk >= 'A' ? vk - 'A' + 'a' : vk);
        return single;
    }
    static const char* const function_keys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
    if (vk >= VK_F1 && vk <= VK_F12) return function_keys[vk - VK_F1];
    switch (vk) {
    case VK_BACK:
        return "BackSpace";
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Return";
    case VK_ESCAPE:
        return "Escape";
    case VK_SPACE:
        return "space";
    case VK_PRIOR:
        return "Prior";
    case VK_NEXT:
        return "Next";
    case VK_END:
        return "End";
    case VK_HOME:
        return "Home";
    case VK_LEFT:
        return "Left";
    case VK_UP:
        return "Up";
    case VK_RIGHT:
        return "Right";
    case VK_DOWN:
        return "Down";
    case VK_INSERT:
        return "Insert";
    case VK_DELETE:
        return "Delete";
    case VK_LSHIFT:
        return "Shift_L";
    case VK_RSHIFT:
        return "Shift_R";
    case VK_LCONTROL:
        return "Control_L";
    case VK_RCONTROL:
        return "Control_R";
    case VK_LMENU:
        return "Alt_L";
    case VK_RMENU:
        return "Alt_R";
    default:
        return nullptr;
    }
}

std::unique_ptr<SessionRecorder> SessionRecorder::start(const std::string& path,
                                                        std::string& error) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "'" + path + "' exists and is not a regular file";
        return nullptr;
    }
    // Named by the process, so two programs recording to one target never share a file,
    // and nothing that exists is ever truncated.
    const std::string partial = path + "." + std::to_string(::getpid()) + ".part";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + partial + "': " + std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        error = "cannot write '" + partial + "': " + std::strerror(errno);
        ::close(fd);
        ::unlink(partial.c_str());
        return nullptr;
    }
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(path, partial, file));
}

SessionRecorder::SessionRecorder(std::string target, std::string partial, std::FILE* file)
    : target_(std::move(target)), partial_(std::move(partial)), file_(file) {}

SessionRecorder::~SessionRecorder() {
    if (file_) std::fclose(file_);
}

void SessionRecorder::write(const std::string& text) {
    if (!file_ || !failure_.empty()) return;
    // Flushed at once: a crash keeps every line written so far.
    if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0)
        failure_ = "cannot write '" + partial_ + "': " + std::strerror(errno);
}

void SessionRecorder::line(DWORD now, const std::string& text) {
    std::string out;
    if (last_ && now != *last_) {
        // The host's clock is monotonic; a wrap of the 32-bit count still gives the pause.
        out += "wait " + std::to_string(DWORD(now - *last_)) + "\n";
    }
    last_ = now;
    write(out + text + "\n");
}

void SessionRecorder::screen(const RECT& screen, const RECT& work_area, SIZE base_units,
                             DWORD now) {
    write("# A session recorded in real windows; replay it with the same program linked\n"
          "# with skinkit::headless (skinshot for the demonstration).\n");
    write("screen " + std::to_string(screen.right - screen.left) + " " +
          std::to_string(screen.bottom - screen.top) + "\n");
    write("workarea " + rect_text(work_area) + "\n");
    write("base-units " + std::to_string(base_units.cx) + " " + std::to_string(base_units.cy) +
          "\n");
    last_ = now;
}

void SessionRecorder::moved(POINT at, DWORD now) {
    line(now, "move " + std::to_string(at.x) + " " + std::to_string(at.y));
}

void SessionRecorder::button(MouseButton which, bool down, DWORD now) {
    const char* name =
        which == MouseButton::left ? (down ? "down" : "up") : (down ? "rdown" : "rup");
    line(now, name);
}

void SessionRecorder::key(unsigned vk, bool down, DWORD now) {
    const char* name = script_key_name(vk);
    if (!name) {
        line(now, "# key " + std::to_string(vk) + (down ? " pressed" : " released") +
                      " (no name in the script language)");
        return;
    }
    line(now, std::string(down ? "keydown " : "keyup ") + name);
}

void SessionRecorder::desktop_placed(HWND hwnd, const RECT& rect, DWORD now) {
    line(now, "desktop-place " + handle_text(hwnd) + " " + rect_text(rect));
}

void SessionRecorder::desktop_minimized(HWND hwnd, DWORD now) {
    line(now, "desktop-minimize " + handle_text(hwnd));
}

void SessionRecorder::desktop_restored(HWND hwnd, DWORD now) {
    line(now, "desktop-restore " + handle_text(hwnd));
}

void SessionRecorder::desktop_closed(HWND hwnd, DWORD now) {
    line(now, "desktop-close " + handle_text(hwnd));
}

bool SessionRecorder::finish(std::string& error) {
    std::FILE* file = file_;
    file_ = nullptr;
    if (file && std::fclose(file) != 0 && failure_.empty())
        failure_ = "cannot write '" + partial_ + "': " + std::strerror(errno);
    if (failure_.empty() && std::rename(partial_.c_str(), target_.c_str()) != 0)
        failure_ = "cannot rename '" + partial_ + "' to '" + target_ + "': " + std::strerror(errno);
    error = failure_;
    return failure_.empty();
}

} // namespace emu::x11
