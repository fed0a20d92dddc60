// Caption drags and frame drags on every edge: the window system writes no pixel that the
// kit's own requests do not call for. Per step and per pixel of the dialog's surface, the
// writes the emulation makes on its own (erasing, carrying a moved child's pixels along,
// clearing) are at most as many as the requests that cover the pixel, and whatever the kit
// paints lies inside a request. A request is an invalidation the kit makes
// (InvalidateRect, RedrawWindow), the area a window it moved or sized newly covers or
// uncovers (all of it where its class redraws on a change of size), or the new place of a
// child it moved, whose pixels may be carried there.
#include "skin_dialog_harness.h"

#include "emu/gdi_internal.h"
#include "emu/host.h"

#include <map>
#include <sstream>

namespace {

using H = SkinDialogHarness;

const UINT kAllButtons =
    CBS_CLOSEBOX | CBS_MAXIMIZEBOX | CBS_MINIMIZEBOX | CBS_PINBOX | CBS_TOPMOSTBOX;

// Counts per pixel of one surface.
class PixelCounts {
public:
    void Reset(int w, int h) {
        m_w = w, m_h = h;
        m_counts.assign(size_t(w) * h, 0);
    }
    void Add(RECT r, int n = 1) {
        r.left = std::max<LONG>(r.left, 0), r.top = std::max<LONG>(r.top, 0);
        r.right = std::min<LONG>(r.right, m_w), r.bottom = std::min<LONG>(r.bottom, m_h);
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                m_counts[size_t(y) * m_w + x] += n;
    }
    int At(int x, int y) const { return m_counts[size_t(y) * m_w + x]; }
    uint64_t Total() const {
        uint64_t n = 0;
        for (int c : m_counts)
            n += uint64_t(c);
        return n;
    }

private:
    int m_w = 0, m_h = 0;
    std::vector<int> m_counts;
};

// A window's rectangle on its top-level window's surface, and whether its class redraws
// it whole when its width or height changes.
struct Placement {
    RECT rc;
    UINT nClassStyle;
};

RECT OnSurface(HWND hTop, HWND hWnd, RECT rc) {
    RECT rcTop;
    ::GetWindowRect(hTop, &rcTop);
    ::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
    ::OffsetRect(&rc, -rcTop.left, -rcTop.top);
    return rc;
}

HWND TopLevelOf(HWND hWnd) {
    while (hWnd && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return hWnd;
}

void CollectPlacements(HWND hTop, HWND hWnd, std::map<HWND, Placement>* out) {
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    (*out)[hWnd] = {OnSurface(hTop, hWnd, rc), UINT(::GetClassLongPtrA(hWnd, GCL_STYLE))};
    for (HWND h = ::GetWindow(hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        CollectPlacements(hTop, h, out);
}

// Records one step: the writes by kind and the requests, per pixel of the surface.
class StepRecorder {
public:
    explicit StepRecorder(HWND hTop) : m_hTop(hTop) {}
    ~StepRecorder() {
        emu::gdi::set_write_observer({});
        emu::set_invalidation_observer({});
    }

    void Begin() {
        const emu::Surface* s = emu::window_surface(m_hTop);
        m_w = s->width, m_h = s->height;
        m_before.clear();
        CollectPlacements(m_hTop, m_hTop, &m_before);
        for (PixelCounts* c : {&m_painted, &m_ownWrites, &m_asks, &m_anyRequest})
            c->Reset(m_w + kMargin, m_h + kMargin);
        m_nCleared = 0;
        const emu::Surface* pTop = s;
        emu::gdi::set_write_observer(
            [this, pTop](const emu::Surface& surface, const RECT& rc, emu::gdi::WriteKind kind) {
                if (&surface != pTop) return;
                if (kind == emu::gdi::WriteKind::painted) {
                    m_painted.Add(rc);
                    return;
                }
                if (kind == emu::gdi::WriteKind::cleared)
                    m_nCleared += uint64_t(rc.right - rc.left) * (rc.bottom - rc.top);
                m_ownWrites.Add(rc);
            });
        emu::set_invalidation_observer([this](HWND hWnd, const RECT& rc, bool bErase) {
            if (TopLevelOf(hWnd) != m_hTop) return;
            RECT rcClient;
            ::GetClientRect(hWnd, &rcClient);
            RECT rcAsked;
            ::IntersectRect(&rcAsked, &rc, &rcClient);
            Request(OnSurface(m_hTop, hWnd, rcAsked), bErase);
        });
    }

    // Adds what the windows that moved or changed size call for, then compares.
    void End(const char* what) {
        emu::gdi::set_write_observer({});
        emu::set_invalidation_observer({});
        std::map<HWND, Placement> after;
        CollectPlacements(m_hTop, m_hTop, &after);
        for (const auto& [hWnd, now] : after) {
            const auto was = m_before.find(hWnd);
            if (was == m_before.end()) {
                Request(now.rc, true);
                continue;
            }
            const RECT& a = was->second.rc;
            const RECT& b = now.rc;
            if (::EqualRect(&a, &b)) continue;
            const bool bWider = (a.right - a.left) != (b.right - b.left);
            const bool bTaller = (a.bottom - a.top) != (b.bottom - b.top);
            const UINT cs = now.nClassStyle;
            if ((bWider && (cs & CS_HREDRAW)) || (bTaller && (cs & CS_VREDRAW))) {
                Request(b, true);
            } else {
                // Newly covered, and uncovered (the parent's part to repaint).
                RequestDifference(b, a);
                RequestDifference(a, b);
                // A moved child's pixels may be carried to its new place.
                if (a.left != b.left || a.top != b.top) Request(b, false, true);
            }
        }
        const emu::Surface* s = emu::window_surface(m_hTop);
        ASSERT_LE(s->width, m_w + kMargin);
        ASSERT_LE(s->height, m_h + kMargin);
        m_w = s->width, m_h = s->height;
        Compare(what);
    }

private:
    void Request(const RECT& rc, bool bErase, bool bCarry = false) {
        m_anyRequest.Add(rc);
        if (bErase || bCarry) m_asks.Add(rc);
    }
    // Requests the part of `from` outside `minus`, as up to four rectangles.
    void RequestDifference(const RECT& from, const RECT& minus) {
        RECT cut;
        if (!::IntersectRect(&cut, &from, &minus)) {
            Request(from, true);
            return;
        }
        const RECT parts[] = {{from.left, from.top, from.right, cut.top},
                              {from.left, cut.bottom, from.right, from.bottom},
                              {from.left, cut.top, cut.left, cut.bottom},
                              {cut.right, cut.top, from.right, cut.bottom}};
        for (const RECT& r : parts)
            if (!::IsRectEmpty(&r)) Request(r, true);
    }

    void Compare(const char* what) {
        EXPECT_EQ(0u, m_nCleared) << what << ": pixels cleared that the kit's erase will cover";
        int nOver = 0, nStray = 0;
        std::ostringstream first;
        for (int y = 0; y < m_h; y++) {
            for (int x = 0; x < m_w; x++) {
                const int nOwn = m_ownWrites.At(x, y), nAsked = m_asks.At(x, y);
                if (nOwn > nAsked && nOver++ < 4)
                    first << " (" << x << ", " << y << ") written " << nOwn << " times, asked "
                          << nAsked << ";";
                if (m_painted.At(x, y) && !m_anyRequest.At(x, y) && nStray++ < 4)
                    first << " (" << x << ", " << y << ") painted, never asked;";
            }
        }
        EXPECT_EQ(0, nOver) << what << ": pixels the window system wrote more often than asked:"
                            << first.str();
        EXPECT_EQ(0, nStray) << what << ": pixels painted outside every request:" << first.str();
        m_nOwnWrites += m_ownWrites.Total();
    }

    static constexpr int kMargin = 16; // room for what one step grows
    HWND m_hTop;
    int m_w = 0, m_h = 0;
    std::map<HWND, Placement> m_before;
    PixelCounts m_painted, m_ownWrites, m_asks, m_anyRequest;
    uint64_t m_nCleared = 0;

public:
    uint64_t m_nOwnWrites = 0; // over all steps: the window system did write something
};

TEST(StepWrites, TheWindowSystemWritesOnlyWhatTheKitsRequestsCallFor) {
    const struct {
        const char* name;
        UINT nStyle;
        POINT press; // client point of the 300 x 200 dialog at (100, 100)
        POINT step;
        bool bWrites; // the steps make the window system write (resizes do, moves do not)
    } cases[] = {
        {"caption drag", CBS_TOP | kAllButtons, {100, 10}, {3, 2}, false},
        {"right edge, top bar", CBS_TOP | kAllButtons, {297, 100}, {1, 0}, true},
        {"left edge, top bar", CBS_TOP | kAllButtons, {2, 100}, {-1, 0}, true},
        {"bottom edge, bottom bar", CBS_BOTTOM | kAllButtons, {150, 197}, {0, 1}, true},
        {"top edge, right bar", CBS_RIGHT | kAllButtons, {150, 2}, {0, -1}, true},
        {"right edge inwards, left bar", CBS_LEFT | kAllButtons, {297, 100}, {-2, 0}, true},
        {"bottom-right corner, top bar", CBS_TOP | kAllButtons, {297, 197}, {2, 1}, true},
        {"top-left corner inwards, bottom bar", CBS_BOTTOM | kAllButtons, {2, 2}, {1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        H harness;
        CProbeDialog dlg("W", 2, TRUE, c.nStyle);
        POINT pt = {100 + c.press.x, 100 + c.press.y};
        std::unique_ptr<StepRecorder> recorder;
        std::vector<H::Step> steps = {H::MoveTo(pt.x, pt.y), H::Press()};
        for (int i = 0; i < 4; i++) {
            steps.push_back([&] {
                if (!recorder) recorder = std::make_unique<StepRecorder>(dlg.GetSafeHwnd());
                recorder->Begin();
                pt.x += c.step.x, pt.y += c.step.y;
                emu::inject_mouse_move(pt);
            });
            steps.push_back([&] { recorder->End(c.name); });
        }
        steps.push_back([&] {
            if (c.bWrites) {
                EXPECT_LT(0u, recorder->m_nOwnWrites) << "the steps erased or carried nothing";
            } else {
                EXPECT_EQ(0u, recorder->m_nOwnWrites) << "a moved window wrote pixels";
            }
        });
        steps.push_back(H::Release());
        harness.Run(dlg, 100, 100, 300, 200, steps);
    }
}

} // namespace
