// Fuzzes the whole application with streams of mouse input (program_run.h).
#include "program_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mouse_fuzz::read_run_options();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mouse_fuzz::run_program(data, size, mouse_fuzz::Inputs::mouse);
    return 0;
}
