// Fuzzes the whole application with keys (Escape, Return, Alt+F4, Tab, Space, arrows,
// letters, modifiers held) mixed with mouse events, buttons held across keys included
// (program_run.h, input_stream.h).
#include "program_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mouse_fuzz::read_run_options();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mouse_fuzz::run_program(data, size, mouse_fuzz::Inputs::keys_and_mouse);
    return 0;
}
