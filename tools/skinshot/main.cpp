// The headless entry of any program built on the kit (it links skinkit::headless): runs
// the program's application object on a virtual screen, feeding it an input script, and
// writes screenshots and window-tree dumps where the script asks for them. skinshot is
// the demonstration linked this way. Messages carry the program's own name.
//
// Exit status: 0 the whole script ran; 1 a step failed, the program ended before the
// script did, or the help could not be written; 2 a bad command line or script (nothing
// was run).
#include "tools/skinshot/first_paint_clock.h"
#include "options.h"

#include "afx/afxwin.h"
#include "emu/screen_scale.h"
#include "host/headless/headless_host.h"
#include "tools/skinshot/quoted_text.h"
#include "tools/skinshot/script_parser.h"
#include "tools/skinshot/script_runner.h"
#include "tools/skinshot/script_setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The script, from a file or from standard input ("-"), read as it comes: a bad line is
// reported as soon as it has arrived, however much may follow. Anything that cannot be
// read as a file (a directory, a read error) is an error, never an empty script.
bool read_script(const std::string& name, headless::ScriptReader* reader, std::string* error) {
    const bool from_stdin = name == "-";
    const int fd = from_stdin ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    const std::string what =
        "cannot read script " +
        (from_stdin ? "from standard input" : headless::quoted_for_message(name));
    if (fd < 0) {
        *error = what + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = true;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = what + ": it is a directory";
        ok = false;
    }
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *error = what + ": " + std::strerror(errno);
            ok = false;
        } else if (!reader->feed(std::string_view(buffer, size_t(got)))) {
            break; // the bad line is the reader's to report
        }
    }
    if (!from_stdin) ::close(fd);
    return ok;
}

// Writes the help; false (and *error) when the output would not take it.
bool write_help(const std::string& text, std::string* error) {
    errno = 0;
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    const int write_errno = errno;
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        *error = std::string("cannot write the help: ") +
                 std::strerror(written || !write_errno ? errno : write_errno);
        return false;
    }
    return true;
}

HWND main_window() {
    if (CWnd* wnd = AfxGetMainWnd())
        if (wnd->m_hWnd) return wnd->m_hWnd;
    return headless::default_main_window();
}

// The name the program was started by, without its directory.
std::string program_name(int argc, char** argv) {
    if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') return "program";
    const char* slash = std::strrchr(argv[0], '/');
    return slash != nullptr ? slash + 1 : argv[0];
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = program_name(argc, argv);
    const char* name = program.c_str();
    skinshot::Options options;
    std::string error;
    if (!skinshot::parse_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "%s: %s\n%s", name, error.c_str(), skinshot::usage(program).c_str());
        return 2;
    }
    if (options.help) {
        if (write_help(skinshot::usage(program), &error)) return 0;
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 1;
    }

    // The script's own screen lines may set up the screen: it is read before the host is.
    headless::ScriptReader reader(RECT{0, 0, options.width, options.height});
    if (!read_script(options.script, &reader, &error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 2;
    }
    const headless::ParsedScript script = reader.finish();
    if (script.error) {
        std::fprintf(stderr, "%s: line %d: %s\n", name, script.error->line,
                     script.error->reason.c_str());
        return 2;
    }
    if (!skinshot::take_script_setup(script.setup, &options, &error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 2;
    }

    skinshot::FirstPaintClockHost host;
    host.set_screen(options.width, options.height);
    if (options.work_area) host.set_work_area(*options.work_area);
    if (!options.monitors.empty()) host.set_monitors(options.monitors);
    if (options.base_units) emu::set_system_dialog_units(*options.base_units);
    emu::set_screen_scale(emu::DeviceScale(options.scale));

    // An output that can only fail is refused before the program starts.
    if (const auto bad = headless::check_output_targets(script.commands)) {
        std::fprintf(stderr, "%s: line %d: %s\n", name, bad->line, bad->reason.c_str());
        return 2;
    }

    headless::ScriptRunner runner(host, script.commands, main_window);
    runner.start();
    emu::set_host(&host);
    char command_line[] = "";
    AfxWinMain(GetModuleHandleA(nullptr), nullptr, command_line, SW_SHOWNORMAL);
    // The application object outlives main(); it must not reach this host any more.
    emu::set_host(nullptr);

    if (const auto& failure = runner.failure()) {
        std::fprintf(stderr, "%s: line %d: %s\n", name, failure->line, failure->reason.c_str());
        return 1;
    }
    if (host.failed()) return 1;
    if (const auto line = runner.first_line_not_run()) {
        std::fprintf(stderr, "%s: line %d: not run: the program ended before the script\n", name,
                     *line);
        return 1;
    }
    return 0;
}
