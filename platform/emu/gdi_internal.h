// What the GDI side of the emulation offers the USER side and the hosts: device contexts
// on surfaces, and the resource counts.
#pragma once

#include "emu/common/region.h"
#include "emu/common/surface.h"
#include "emu/win32.h"

#include <cstdint>
#include <functional>

namespace emu::gdi {

// A device context drawing onto `target` (not owned). Logical point (0, 0) is surface
// point `origin`; nothing outside `clip` (surface coordinates) is ever written.
// The USER side makes these for GetDC and BeginPaint; tests make them on plain surfaces.
HDC create_surface_dc(Surface* target, POINT origin, const Region& clip);
void set_surface_dc_clip(HDC dc, POINT origin, const Region& clip);
// Ends a DC: objects selected into it are not deleted (as ReleaseDC/EndPaint).
void destroy_surface_dc(HDC dc);

// The system colours, COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30), and their brushes,
// which DeleteObject leaves alone; 0 and null for any other index.
constexpr int kSystemColors = 31;
COLORREF system_color(int index);
HBRUSH system_color_brush(int index);

// Live pens, brushes and fonts created by the program (stock objects excluded).
size_t live_gdi_objects();
// Live device contexts.
size_t live_dcs();
// Running total of pixels written by every drawing primitive since start.
uint64_t pixels_written();

// Where the pixel writes went since start: drawing while a background was erased, all
// other drawing; and, not drawing, pixels a moved child window carried along and those a
// growing window surface cleared to black.
struct PixelWrites {
    uint64_t painted = 0, erased = 0, carried = 0, cleared = 0;
};
PixelWrites pixel_writes();
void count_carried(uint64_t n);
void count_cleared(uint64_t n);
// Every write with the rectangle it covered (surface coordinates), for tests that hold the
// emulation to writing only where the program's requests call for. Writes of single
// pixels and glyph runs come as rectangles one row high.
enum class WriteKind { painted, erased, carried, cleared };
using WriteObserver = std::function<void(const Surface&, const RECT&, WriteKind)>;
// Installs `observer` (empty: none).
void set_write_observer(WriteObserver observer);
// Reports a write to the observer, if any.
void observe_write(const Surface& surface, const RECT& rect, WriteKind kind);
// Whether an observer is installed (callers that would build rectangles only for it ask).
bool writes_observed();
// While one lives, drawing counts as erasing (WM_ERASEBKGND sent by the window system).
class CountingErase {
public:
    CountingErase();
    ~CountingErase();
    CountingErase(const CountingErase&) = delete;
    CountingErase& operator=(const CountingErase&) = delete;

private:
    bool outer_;
};
// Glyph rasterisations done so far (a cache hit does not count).
uint64_t glyphs_rasterised();

} // namespace emu::gdi
