// The program entry of a kit program on Linux, the counterpart of WinMain on Windows:
// opens the real-window host and runs the program's application object. Its arguments
// reach the application as the command line, as Windows passes them.
//
// Exit status: the application's own; 1 without a graphical display, or when the connection to
// the display breaks while the program runs.
#include "afx/afxwin.h"
#include "host/x11/x11_host.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "program";
    std::string command_line;
    for (int i = 1; i < argc; i++) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }

    // A write to a server that has gone must fail, not end the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error, note;
    std::unique_ptr<emu::x11::X11Host> host = emu::x11::X11Host::open(error, note);
    if (!host) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 1;
    }
    if (!note.empty()) std::fprintf(stderr, "%s: %s\n", program.c_str(), note.c_str());

    emu::set_host(host.get());
    const int status =
        AfxWinMain(GetModuleHandleA(nullptr), nullptr, command_line.data(), SW_SHOWNORMAL);
    // The application object outlives main(); it must not reach this host any more.
    emu::set_host(nullptr);
    if (host->connection_lost()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(),
                     emu::x11::X11Host::lost_connection_message().c_str());
        return 1;
    }
    return status;
}
