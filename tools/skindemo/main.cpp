// skindemo: the demonstration program in real windows on the desktop. It takes no
// command-line options; for headless runs there is skinshot.
//
// Exit status: the application's own (0 when its main window is closed); 1 without a
// graphical display, or when the connection to it breaks while the program runs; 2 when given
// arguments.
#include "afx/afxwin.h"
#include "host/x11/x11_host.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    (void)argv;
    if (argc > 1) {
        std::fputs("usage: skindemo\n"
                   "Opens the demonstration in real windows; it takes no options.\n"
                   "For headless runs, scripted input and screenshots use skinshot.\n"
                   "With SKINKIT_RECORD=FILE it records the session in FILE as a script that\n"
                   "skinshot replays.\n",
                   stderr);
        return 2;
    }
    // A write to a server that has gone must fail, not end the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error, note;
    std::unique_ptr<emu::x11::X11Host> host = emu::x11::X11Host::open(error, note);
    if (!host) {
        std::fprintf(stderr, "skindemo: %s\n", error.c_str());
        return 1;
    }
    if (!note.empty()) std::fprintf(stderr, "skindemo: %s\n", note.c_str());

    emu::set_host(host.get());
    char command_line[] = "";
    const int status = AfxWinMain(GetModuleHandleA(nullptr), nullptr, command_line, SW_SHOWNORMAL);
    // The application object outlives main(); it must not reach this host any more.
    emu::set_host(nullptr);
    if (host->connection_lost()) {
        std::fprintf(stderr, "skindemo: %s\n",
                     emu::x11::X11Host::lost_connection_message().c_str());
        return 1;
    }
    return status;
}
