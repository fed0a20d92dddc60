// Counts of pixel writes by why they happened, so tests and benchmarks can hold the
// emulation to writing only what the program's requests call for.
#include "emu/gdi/span_fill.h"
#include "emu/gdi_internal.h"

namespace emu::gdi {
namespace {

PixelWrites g_writes;
bool g_erasing = false;
WriteObserver g_observer;

} // namespace

CountingErase::CountingErase() : outer_(!g_erasing) {
    g_erasing = true;
}

CountingErase::~CountingErase() {
    if (outer_) g_erasing = false;
}

void count_pixels(uint64_t n) {
    (g_erasing ? g_writes.erased : g_writes.painted) += n;
}

void count_carried(uint64_t n) {
    g_writes.carried += n;
}

void count_cleared(uint64_t n) {
    g_writes.cleared += n;
}

void observe_drawn(const Surface& surface, const RECT& rect) {
    observe_write(surface, rect, g_erasing ? WriteKind::erased : WriteKind::painted);
}

void set_write_observer(WriteObserver observer) {
    g_observer = std::move(observer);
}

void observe_write(const Surface& surface, const RECT& rect, WriteKind kind) {
    if (g_observer) g_observer(surface, rect, kind);
}

bool writes_observed() {
    return bool(g_observer);
}

uint64_t pixels_written() {
    return g_writes.painted + g_writes.erased;
}

PixelWrites pixel_writes() {
    return g_writes;
}

} // namespace emu::gdi
