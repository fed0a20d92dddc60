// Turns script commands into the host's steps, one input event per step, so the program
// handles each event before the next one arrives. When the script is done and the
// program still runs, the runner closes the program's main window, as a user would.
#pragma once

#include "host/headless/headless_host.h"
#include "tools/skinshot/script_parser.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace headless {

class ScriptRunner {
public:
    using MainWindowFinder = std::function<HWND()>;

    // `main_window` names the window to close at the end of the script; without one the
    // runner takes the topmost enabled top-level window that has no owner.
    ScriptRunner(HeadlessHost& host, const std::vector<Command>& commands,
                 MainWindowFinder main_window = {});
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Queues every step on the host and takes over its out-of-steps handling. The runner
    // must outlive the program's message loop.
    void start();

    // After the program has ended:
    // the step that failed (a shot or dump that could not be written), if one did;
    const std::optional<ScriptError>& failure() const { return failure_; }
    // the line of the first step that never ran, if the program ended too early;
    std::optional<int> first_line_not_run() const;
    // whether the runner had to close the program.
    bool closed_program() const { return closed_program_; }

private:
    struct Step {
        int line;
        std::function<std::optional<std::string>()> run; // an error reason on failure
    };
    void add(int line, std::function<void()> action);
    void add_checked(int line, std::function<std::optional<std::string>()> action);
    void add_button(int line, emu::MouseButton button, bool down);
    void add_click(const Command& command, int clicks);
    void add_desktop_change(const Command& command);
    bool close_program();

    HeadlessHost& host_;
    MainWindowFinder main_window_;
    std::vector<Step> steps_;
    size_t next_ = 0; // index of the first step not yet started
    std::optional<ScriptError> failure_;
    bool closed_program_ = false;
};

// The first shot or dump that could only fail, as far as can be known before the script
// runs: its file exists and is not a regular file (a device, a directory, a FIFO).
std::optional<ScriptError> check_output_targets(const std::vector<Command>& commands);

// The topmost visible, enabled top-level window without owner; failing that (the main
// window is disabled under a modal window) the topmost top-level window without owner.
HWND default_main_window();

} // namespace headless
