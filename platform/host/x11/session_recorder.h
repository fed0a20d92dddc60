// A session in real windows written down as a script of the headless driver (skinshot's
// language), so that the same program run headless replays it: the screen it ran on,
// every input event the emulation received and what the desktop did to its windows, with
// the pauses between them taken from the host's clock.
//
// The script goes to a new file beside the target, PATH.PID.part, flushed line by line,
// so that a program that crashes leaves every line so far there; finish() renames it
// over PATH. A failure to write is kept and reported by finish(); the session goes on.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/host.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace emu::x11 {

class SessionRecorder {
public:
    // Null, with the reason in `error`, when the file cannot be created.
    static std::unique_ptr<SessionRecorder> start(const std::string& path, std::string& error);
    ~SessionRecorder(); // an unfinished recording stays in its .part file
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The first lines: the virtual screen the replay needs. `now` starts the clock.
    void screen(const RECT& screen, const RECT& work_area, SIZE base_units, DWORD now);

    void moved(POINT at, DWORD now);
    void button(MouseButton button, bool down, DWORD now);
    // By Windows virtual-key code; a key the script language has no name for is written
    // as a comment.
    void key(unsigned vk, bool down, DWORD now);
    void desktop_placed(HWND hwnd, const RECT& rect, DWORD now);
    void desktop_minimized(HWND hwnd, DWORD now);
    void desktop_restored(HWND hwnd, DWORD now);
    void desktop_closed(HWND hwnd, DWORD now);

    // Closes the file and renames it over the target. False, with the reason, when any
    // line could not be written or the rename failed; the .part file then stays.
    bool finish(std::string& error);

    const std::string& target() const { return target_; }
    const std::string& partial() const { return partial_; }

private:
    SessionRecorder(std::string target, std::string partial, std::FILE* file);
    void line(DWORD now, const std::string& text);
    void write(const std::string& text);

    std::string target_;
    std::string partial_;
    std::FILE* file_;
    std::optional<DWORD> last_; // the time of the last line
    std::string failure_;       // the first write that failed
};

// The script language's name of a virtual key (xdotool's, as the X server calls the key),
// or nullptr for a key it has no name for.
const char* script_key_name(unsigned vk);

} // namespace emu::x11
