#include "program_run.h"

#include "app/SkinApp.h"
#include "emu/host.h"
#include "host/headless/headless_host.h"
#include "invariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mouse_fuzz {
namespace {

// Enough for drags, double-clicks and a few nested windows; more mostly slows the run.
constexpr size_t kMaxEvents = 400;
constexpr int kMaxCloseAttempts = 8;
bool g_repaint_every_event = false;
bool g_trace = false;

[[noreturn]] void broken(size_t event, const std::string& what) {
    std::fprintf(stderr, "invariant broken after event %zu: %s\n", event, what.c_str());
    std::abort();
}

const char* name_of(EventKind kind) {
    switch (kind) {
    case EventKind::move:
        return "move";
    case EventKind::left_down:
        return "left down";
    case EventKind::left_up:
        return "left up";
    case EventKind::right_down:
        return "right down";
    case EventKind::right_up:
        return "right up";
    case EventKind::wait:
        return "wait";
    case EventKind::key_down:
        return "key down";
    case EventKind::key_up:
        return "key up";
    }
    return "?";
}

class Run {
public:
    Run(headless::HeadlessHost& host, const uint8_t* data, size_t size, Inputs inputs)
        : host_(host), input_(data, size, inputs) {}

    // The message loop is idle: the last event has been handled.
    bool on_idle() {
        if (events_ > 0) check_after(last_);
        if (!input_.done() && events_ < kMaxEvents) {
            inject(input_.next(pointer(), host_.screen_rect(), visible_windows));
            return true;
        }
        if (!final_pixels_checked_) {
            final_pixels_checked_ = true;
            if (!g_repaint_every_event) fail_if(check_pixels_match_full_repaint());
        }
        return close_what_is_open();
    }

private:
    static POINT pointer() {
        POINT pt;
        ::GetCursorPos(&pt);
        return pt;
    }

    void inject(Event e) {
        ++events_;
        if (g_trace)
            std::fprintf(stderr, "event %zu: %s (%ld, %ld) %lu ms vk %#x '%s'\n", events_,
                         name_of(e.kind), long(e.at.x), long(e.at.y), (unsigned long)e.ms, e.vk,
                         e.text.c_str());
        switch (e.kind) {
        case EventKind::move:
            emu::inject_mouse_move(e.at);
            break;
        case EventKind::left_down:
        case EventKind::left_up:
            emu::inject_mouse_button(emu::MouseButton::left, e.kind == EventKind::left_down);
            break;
        case EventKind::right_down:
        case EventKind::right_up:
            emu::inject_mouse_button(emu::MouseButton::right, e.kind == EventKind::right_down);
            break;
        case EventKind::wait:
            host_.advance_clock(e.ms);
            break;
        case EventKind::key_down:
            if (e.text.empty())
                emu::inject_key(e.vk, true);
            else
                emu::inject_typed_key(e.vk, e.text);
            break;
        case EventKind::key_up:
            emu::inject_key(e.vk, false);
            break;
        }
        last_ = std::move(e);
    }

    void check_after(const Event& e) {
        if (e.kind == EventKind::left_up) fail_if(check_capture_released());
        fail_if(check_dialog_sizes());
        if (e.kind == EventKind::move) fail_if(check_pointer_in_work_area_while_dragging());
        if (g_repaint_every_event) fail_if(check_pixels_match_full_repaint());
    }

    void fail_if(const std::string& what) {
        if (!what.empty()) broken(events_, what);
    }

    // A random window first (the test dialog is disabled under it), then the test dialog.
    bool close_what_is_open() {
        if (++close_attempts_ > kMaxCloseAttempts) return false;
        HWND main = theApp.m_pMainWnd ? theApp.m_pMainWnd->m_hWnd : nullptr;
        for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (h != main && ::GetWindow(h, GW_OWNER) == main && main) {
                ::PostMessageA(h, WM_CLOSE, 0, 0);
                return true;
            }
        if (main && ::IsWindow(main)) {
            ::PostMessageA(main, WM_CLOSE, 0, 0);
            return true;
        }
        return false;
    }

    headless::HeadlessHost& host_;
    InputStream input_;
    Event last_;
    size_t events_ = 0;
    bool final_pixels_checked_ = false;
    int close_attempts_ = 0;
};

bool switched_on(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && *value != '0';
}

} // namespace

void read_run_options() {
    g_repaint_every_event = switched_on("SKINKIT_FUZZ_REPAINT_EVERY_EVENT");
    g_trace = switched_on("SKINKIT_FUZZ_TRACE");
}

void run_program(const uint8_t* data, size_t size, Inputs inputs) {
    headless::HeadlessHost host;
    emu::set_host(&host);
    emu::reset_window_system();
    const Counts baseline = live_counts();

    srand(1u + (size > 0 ? data[0] : 0));
    Run run(host, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0, inputs);
    host.set_out_of_steps([&run] { return run.on_idle(); });
    theApp.InitInstance();

    // The modal run is over: everything the program made must be gone.
    const Counts after = live_counts();
    if (!(after == baseline))
        broken(0, "after closing: " + describe(after) + ", at the start: " + describe(baseline));
    emu::reset_window_system();
    emu::set_host(nullptr);
}

} // namespace mouse_fuzz

// The fuzzers' allocator settings: freed memory stays with the process rather than going
// back to the system every few seconds (it is taken again at once, at a page fault a
// page), and allocations record ten frames of their callers rather than thirty (most of
// the time of an allocation); what is found is not changed. ASAN_OPTIONS adds to these.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "allocator_release_to_os_interval_ms=-1:malloc_context_size=10";
}
