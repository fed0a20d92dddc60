// The X11 host's part in high-DPI scaling: it takes the desktop's scale once, before the
// program makes a window, and every surface the emulation makes from then on holds device
// pixels at that scale.
#include "x11_host.h"

#include "desktop_scale.h"
#include "emu/screen_scale.h"

namespace emu::x11 {

void X11Host::take_desktop_scale(std::string& note) {
    const ScaleChoice choice = choose_scale(read_scale_sources(*x_));
    if (!choice.warning.empty())
        note += std::string(note.empty() ? "" : "; ") + "scale: " + choice.warning;
    scale_ = DeviceScale(choice.factor);
    set_screen_scale(scale_);
}

} // namespace emu::x11
