// One run of the whole application in process for a fuzzer's input: the program starts
// afresh on the headless host (the window system is reset, not the process), takes the
// decoded events one per idle turn of its message loop with the invariants checked after
// every event, then closes its windows; every window, GDI object and DC it made must then
// be gone. A broken invariant aborts with what broke.
//
// The first byte picks the runtime generator's seed (0: the program's own start, seed
// 1), so random windows and colours vary; the rest is the event stream (input_stream.h).
// SKINKIT_FUZZ_REPAINT_EVERY_EVENT=1 compares pixels with a full repaint after every
// event instead of once at the end of the stream (slower, finds faults nearer their
// cause); SKINKIT_FUZZ_TRACE=1 prints each event.
#pragma once

#include "input_stream.h"

#include <cstddef>
#include <cstdint>

namespace mouse_fuzz {

// Reads the environment's switches; once, before the first run.
void read_run_options();
void run_program(const uint8_t* data, size_t size, Inputs inputs);

} // namespace mouse_fuzz
