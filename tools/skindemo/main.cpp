// skindemo: the demonstration program in real windows on the desktop. It takes no
// command-line options; for headless runs there is skinshot.
//
// Exit status: the application's own (0 when its main window is closed); 1 without a
// graphical display; 2 when given arguments.
#include "afx/afxwin.h"
#include "host/sdl/sdl_host.h"

#include <cstdio>

int main(int argc, char** argv) {
    (void)argv;
    if (argc > 1) {
        std::fputs("usage: skindemo\n"
                   "Opens the demonstration in real windows; it takes no options.\n"
                   "For headless runs, scripted input and screenshots use skinshot.\n",
                   stderr);
        return 2;
    }
    std::string error, note;
    std::unique_ptr<emu::sdl::SdlHost> host = emu::sdl::SdlHost::open(error, note);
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
    return status;
}
