#include "emu/screen_scale.h"

namespace emu {
namespace {

DeviceScale g_scale;

} // namespace

void set_screen_scale(DeviceScale scale) {
    g_scale = scale;
}

const DeviceScale& screen_scale() {
    return g_scale;
}

} // namespace emu
