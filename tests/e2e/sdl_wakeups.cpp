#include "sdl_wakeups.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace sdl_wakeups {

namespace {

int g_count = 0;

int note_wakeup(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || !event->syswm.msg) return 0;
    if (event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == ClientMessage &&
        x.xclient.message_type == XInternAtom(x.xany.display, "_SDL_WAKEUP", True))
        ++g_count;
    return 0;
}

} // namespace

void start_counting() {
    g_count = 0;
    SDL_AddEventWatch(note_wakeup, nullptr);
}

void stop_counting() {
    SDL_DelEventWatch(note_wakeup, nullptr);
}

int count() {
    return g_count;
}

} // namespace sdl_wakeups
