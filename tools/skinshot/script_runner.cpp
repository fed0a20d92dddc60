#include "tools/skinshot/script_runner.h"

#include "emu/common/utf8.h"
#include "tools/skinshot/png_file.h"
#include "tools/skinshot/quoted_text.h"
#include "tools/skinshot/replacing_file.h"
#include "host/headless/screen_composer.h"
#include "tools/skinshot/window_dump.h"

namespace headless {

ScriptRunner::ScriptRunner(HeadlessHost& host, const std::vector<Command>& commands,
                           MainWindowFinder main_window)
    : host_(host), main_window_(std::move(main_window)) {
    using emu::MouseButton;
    for (const Command& c : commands) {
        switch (c.op) {
        case Op::move:
            add(c.line, [p = POINT{c.x, c.y}] { emu::inject_mouse_move(p); });
            break;
        case Op::down:
            add_button(c.line, MouseButton::left, true);
            break;
        case Op::up:
            add_button(c.line, MouseButton::left, false);
            break;
        case Op::rdown:
            add_button(c.line, MouseButton::right, true);
            break;
        case Op::rup:
            add_button(c.line, MouseButton::right, false);
            break;
        case Op::click:
            add_click(c, 1);
            break;
        case Op::dblclick:
            add_click(c, 2);
            break;
        case Op::wait:
            add(c.line, [&host, ms = c.ms] { host.advance_clock(ms); });
            break;
        case Op::shot:
            add_checked(c.line, [&host, file = c.file]() -> std::optional<std::string> {
                std::string error;
                static emu::Surface screen; // kept from one shot to the next
                capture_screen(host.screen_rect(), screen);
                if (write_png(file, screen, &error)) return {};
                return error;
            });
            break;
        case Op::key:
            // One step: a key that ends the program leaves no release of its line unrun.
            add(c.line, [keys = c.keys] {
                for (UINT vk : keys)
                    emu::inject_key(vk, true);
                for (auto it = keys.rbegin(); it != keys.rend(); ++it)
                    emu::inject_key(*it, false);
            });
            break;
        case Op::monitors:
            add(c.line, [&host, monitors = c.monitors] { host.change_monitors(monitors); });
            break;
        case Op::type:
            add(c.line, [text = c.file] {
                for (size_t i = 0; i < text.size();) {
                    const size_t n = emu::utf8::char_length(text, i);
                    emu::inject_text(std::string_view(text).substr(i, n));
                    i += n;
                }
            });
            break;
        case Op::keydown:
        case Op::keyup:
            add(c.line,
                [vk = c.keys.front(), down = c.op == Op::keydown] { emu::inject_key(vk, down); });
            break;
        case Op::desktop_place:
        case Op::desktop_minimize:
        case Op::desktop_restore:
        case Op::desktop_close:
            add_desktop_change(c);
            break;
        case Op::dump:
            add_checked(c.line, [&host, file = c.file]() -> std::optional<std::string> {
                std::string error;
                if (write_window_tree(file, host, &error)) return {};
                return error;
            });
            break;
        }
    }
}

void ScriptRunner::add(int line, std::function<void()> action) {
    steps_.push_back({line, [action = std::move(action)]() -> std::optional<std::string> {
                          action();
                          return {};
                      }});
}

void ScriptRunner::add_checked(int line, std::function<std::optional<std::string>()> action) {
    steps_.push_back({line, std::move(action)});
}

// A click starts once the double-click time has passed since any earlier click, so two
// click lines never merge into a double-click; the clicks of one dblclick line follow at
// once, well inside it.
void ScriptRunner::add_click(const Command& command, int clicks) {
    const POINT at{command.x, command.y};
    // Two steps: the clock may stop on the way at timers, which fire before the move.
    add(command.line, [this] { host_.advance_clock(GetDoubleClickTime() + 1); });
    add(command.line, [at] { emu::inject_mouse_move(at); });
    for (int i = 0; i < clicks; ++i) {
        add_button(command.line, emu::MouseButton::left, true);
        add_button(command.line, emu::MouseButton::left, false);
    }
}

// What the desktop did in the recorded session happens to the same window here; a window
// that does not exist means the replay has gone another way than the session.
void ScriptRunner::add_desktop_change(const Command& command) {
    const HWND hwnd = reinterpret_cast<HWND>(command.window);
    add_checked(command.line,
                [hwnd, op = command.op, rect = command.rect]() -> std::optional<std::string> {
                    if (!IsWindow(hwnd))
                        return "no window " + std::to_string(reinterpret_cast<uintptr_t>(hwnd)) +
                               " (the run has gone another way than the recorded one)";
                    if (op == Op::desktop_place)
                        emu::desktop_placed(hwnd, rect);
                    else if (op == Op::desktop_minimize)
                        emu::desktop_minimized(hwnd);
                    else if (op == Op::desktop_restore)
                        emu::desktop_restored(hwnd);
                    else if (IsWindowEnabled(hwnd)) // a disabled owner of a modal window ignores it
                        PostMessageA(hwnd, WM_CLOSE, 0, 0);
                    return {};
                });
}

void ScriptRunner::add_button(int line, emu::MouseButton button, bool down) {
    add(line, [button, down] { emu::inject_mouse_button(button, down); });
}

void ScriptRunner::start() {
    for (size_t i = 0; i < steps_.size(); ++i) {
        host_.queue([this, i] {
            next_ = i + 1;
            if (std::optional<std::string> error = steps_[i].run()) {
                failure_ = ScriptError{steps_[i].line, *error};
                host_.stop(); // the program gets WM_QUIT; the rest of the script is dropped
            }
        });
    }
    host_.set_out_of_steps([this] { return close_program(); });
}

bool ScriptRunner::close_program() {
    // One close only: a program that stays after it gets WM_QUIT from the next wait.
    host_.stop();
    const HWND target = main_window_ ? main_window_() : default_main_window();
    if (!target) return false;
    closed_program_ = true;
    PostMessageA(target, WM_CLOSE, 0, 0);
    return true;
}

std::optional<int> ScriptRunner::first_line_not_run() const {
    if (next_ < steps_.size()) return steps_[next_].line;
    return std::nullopt;
}

std::optional<ScriptError> check_output_targets(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        if (c.op != Op::shot && c.op != Op::dump) continue;
        if (std::optional<std::string> problem = output_target_problem(c.file))
            return ScriptError{c.line,
                               "cannot write " + quoted_for_message(c.file) + ": " + *problem};
    }
    return std::nullopt;
}

HWND default_main_window() {
    HWND fallback = nullptr;
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        if (GetWindow(hwnd, GW_OWNER)) continue;
        if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) return hwnd;
        if (!fallback) fallback = hwnd;
    }
    return fallback;
}

} // namespace headless
