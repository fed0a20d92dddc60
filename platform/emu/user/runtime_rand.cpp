// The C runtime's rand with the sequence of the Windows runtime, replacing the C
// library's for every program linked with the emulation: the same numbers as on Windows.
#include <cstdlib>

namespace {
unsigned int rand_state = 1;
}

extern "C" int rand(void) noexcept {
    rand_state = rand_state * 214013u + 2531011u;
    return int((rand_state >> 16) & 0x7fff);
}

extern "C" void srand(unsigned int seed) noexcept {
    rand_state = seed;
}
