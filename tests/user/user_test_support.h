// Shared pieces of the window-system tests: a fresh window system per test, a message
// recorder with named windows, and a comparison that reports the first difference.
#pragma once

#include "winapi.h"

// On Windows, the test stand-in (tests/wine/win32_support): live_windows and a queue drain.
#include "emu/host.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace user_test {

struct Recorded {
    std::string window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Records messages to windows of the class it registers ("rec"), names windows by the
// title they are created with, and lets a test react to a message.
class Recorder {
public:
    Recorder();
    ~Recorder();
    static Recorder* current;

    std::vector<Recorded> log;
    std::map<HWND, std::string> names;
    std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool& handled)> on_message;
    std::vector<UINT> ignored; // messages left out of the log
    // WM_SETFOCUS and WM_KILLFOCUS are logged only when asked for: where Windows sends them
    // among the activation messages is not part of the other sequences.
    bool record_focus = false;

    HWND Create(const char* name, DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr,
                int id = 0, DWORD ex_style = 0, const char* cls = "rec");
    std::string Name(HWND h) const;
    // Only the entries of `messages` (all when empty), as "window MESSAGE" strings.
    std::vector<std::string> Lines(std::vector<UINT> messages = {}) const;
    void Clear() { log.clear(); }

    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
};

std::string MessageName(UINT m);
// Compares expected and recorded lines, naming the first difference and its context.
::testing::AssertionResult SameSequence(const std::vector<std::string>& expected,
                                        const std::vector<std::string>& actual);

void Pump();
#ifdef _WIN32
// Destroys this thread's top-level windows (Wine's own IME window aside), unhooked from
// the recorder, whose handlers may refer to a finished test's locals; then drops what
// they left queued.
void DestroyThreadWindows();
#endif

::testing::AssertionResult RectIs(const RECT& r, LONG left, LONG top, LONG right, LONG bottom);

// A fresh window system before the members of a derived fixture are built. On Windows
// the system outlives the test: the windows it left are destroyed instead.
class UserTest : public ::testing::Test {
protected:
#ifdef _WIN32
    UserTest() {
        DestroyThreadWindows();
    }
    void TearDown() override {
        DestroyThreadWindows();
    }
#else
    UserTest() {
        emu::reset_window_system();
    }
    void TearDown() override {
        emu::reset_window_system();
    }
#endif
};

} // namespace user_test
