// Kept apart from the Win32 declarations: Xlib's names (None, Window, Bool...) would
// clash with them in one translation unit.
#include "pointer_event.h"

#include <SDL_syswm.h>

#include <cmath>
#include <cstring>
#include <deque>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/XInput2.h>
#endif

namespace emu::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// SDL takes plain motion as XInput2 events. Their data lives only while SDL dispatches
// them, so a watch notes each one's place, keyed by its cookie, for when the event is
// read from the queue.
struct Motion {
    unsigned int cookie;
    int x, y;
};
std::deque<Motion> g_motions;

int note_motion(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || !event->syswm.msg) return 0;
    if (event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XGenericEventCookie& cookie = event->syswm.msg->msg.x11.event.xcookie;
    if (cookie.type != GenericEvent || cookie.evtype != XI_Motion || !cookie.data) return 0;
    const auto* device = static_cast<const XIDeviceEvent*>(cookie.data);
    if (g_motions.size() > 4096) g_motions.pop_front(); // events SDL dropped
    g_motions.push_back(
        Motion{cookie.cookie, int(std::floor(device->root_x)), int(std::floor(device->root_y))});
    return 0;
}

bool take_motion(unsigned int cookie, PointerEvent& out) {
    while (!g_motions.empty()) {
        const Motion m = g_motions.front();
        g_motions.pop_front();
        if (m.cookie == cookie) {
            out = PointerEvent{PointerEvent::move, m.x, m.y, 0};
            return true;
        }
    }
    return false;
}

} // namespace
#endif

bool use_server_pointer_events() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(note_motion, nullptr);
    return true;
#else
    return false;
#endif
}

void end_server_pointer_events() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_DelEventWatch(note_motion, nullptr);
    g_motions.clear();
#endif
}

PointerEvent server_pointer_event(const SDL_Event& event) {
    PointerEvent out;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return out;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11) return out;
    const XEvent& x = msg.msg.x11.event;
    switch (x.type) {
    case GenericEvent:
        if (x.xcookie.evtype == XI_Motion) take_motion(x.xcookie.cookie, out);
        break;
    case MotionNotify: // while the pointer is grabbed (a button held, or captured)
        out = PointerEvent{PointerEvent::move, x.xmotion.x_root, x.xmotion.y_root, 0};
        break;
    case EnterNotify:
        out = PointerEvent{PointerEvent::move, x.xcrossing.x_root, x.xcrossing.y_root, 0};
        break;
    case ButtonPress:
    case ButtonRelease:
        // Buttons 4 and up are wheel steps and extra buttons: not pointer clicks.
        if (x.xbutton.button < 1 || x.xbutton.button > 3) break;
        out.kind = x.type == ButtonPress ? PointerEvent::press : PointerEvent::release;
        out.x = x.xbutton.x_root;
        out.y = x.xbutton.y_root;
        out.button = int(x.xbutton.button);
        break;
    default:
        break;
    }
#else
    (void)event;
#endif
    return out;
}

} // namespace emu::sdl
