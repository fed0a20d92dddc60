// The window system's state, shared by the files of platform/emu/user. One thread: plain
// data, no locks. Windows live in a table keyed by handle; code that sends a message must
// look the window up again afterwards, since any handler may destroy it.
#pragma once

#include "emu/common/region.h"
#include "emu/common/surface.h"
#include "emu/user/dialog_units.h"
#include "emu/win32.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace emu::user {

// Messages and flags Windows uses internally that the declared subset leaves out.
constexpr UINT kWmQueryOpen = 0x0013;
constexpr UINT kWmParentNotify = 0x0210;
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;
constexpr UINT kSwpStateChanged = 0x8000;
constexpr WPARAM kSizeRestored = SIZE_RESTORED;
constexpr WPARAM kSizeMinimized = SIZE_MINIMIZED;
constexpr int kMinimizedPos = -32000;
constexpr int kMinimizedWidth = 160, kMinimizedHeight = 24;
// DWLP_MSGRESULT, DWLP_DLGPROC and DWLP_USER.
constexpr int kDialogExtraBytes = 3 * sizeof(LONG_PTR);

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    WNDCLASSA info{}; // lpszClassName points into `name`
};

struct DialogState {
    bool ended = false;
    INT_PTR result = 0;
    HWND saved_focus = nullptr;         // the control that had the focus when the dialog lost it
    SIZE units = system_dialog_units(); // of the template's font with DS_SETFONT
    HFONT font = nullptr;               // WM_SETFONT's; null: the system font
    HFONT template_font = nullptr;      // made for DS_SETFONT, deleted with the dialog
    HWND default_button = nullptr;      // the push button drawn as default while focus moves
    WORD default_id = 0;                // DM_SETDEFID's; 0: none set
};

struct Window {
    HWND handle = nullptr;
    ATOM class_atom = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    RECT rect{};           // relative to the parent's client area; screen for top-level windows
    RECT restore_rect{};   // where a minimised window goes back to
    HWND parent = nullptr; // child windows only
    HWND owner = nullptr;  // top-level windows only
    // Of a window that owns pop-ups: the one of them, or of theirs, last active.
    HWND last_active_popup = nullptr;
    std::vector<HWND> children; // z-order, topmost first
    std::string text;
    LONG_PTR id = 0;
    LONG_PTR user_data = 0;
    std::vector<BYTE> extra;
    bool destroying = false;
    WORD ui_state = 0; // UISF_HIDEFOCUS, UISF_HIDEACCEL (ui_state.cpp)

    Region update; // client coordinates
    bool erase_pending = false;
    // The part of `update` erased already (at once, when it was invalidated) and not asked
    // to be erased again since: erasing it again when the window paints would write every
    // pixel of it twice for one request.
    Region erased;
    bool listed_to_paint = false; // in State::may_need_paint
    unsigned begin_paints = 0;    // tells DispatchMessage whether WM_PAINT was handled

    // The frame around the client area (WM_NCCALCSIZE): left, top, right and bottom widths.
    RECT frame{};
    bool frame_pending = false;  // WM_NCPAINT owed
    bool caption_active = false; // the last WM_NCACTIVATE said active

    std::unique_ptr<Surface> surface; // top-level windows only
    std::unique_ptr<DialogState> dialog;

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool has_frame() const { return frame.left || frame.top || frame.right || frame.bottom; }
    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
};

struct Hook {
    HHOOK handle;
    int id;
    HOOKPROC proc;
};

// A mouse or key event from the host, routed when the message loop takes it.
struct RawInput {
    UINT message; // WM_MOUSEMOVE, WM_LBUTTONDOWN, ..., WM_KEYDOWN, WM_SYSKEYUP, ...
    POINT pt;     // screen
    DWORD time;
    WORD keys;       // mouse: MK_ flags after the event
    UINT vk = 0;     // keys: the virtual-key code (wParam)
    LPARAM data = 0; // keys: repeat count, scan code and flags (lParam)
    // Key presses: the UTF-8 text the host's layout typed with it; none when the host did
    // not say, and TranslateMessage falls back to the US layout.
    std::optional<std::string> text = std::nullopt;
    // Mouse events without capture: the window that takes it and its WM_NCHITTEST answer,
    // asked once, when the event is first looked at (input.cpp).
    bool hit_tested = false;
    HWND hit_window = nullptr; // null: a disabled window or nothing is under the pointer
    HWND disabled_window = nullptr;
    LRESULT hit = 0;

    bool is_key() const { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
};

struct State {
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> top_levels; // z-order, topmost first
    uintptr_t next_handle = 0x10000;

    std::vector<WindowClass> classes;
    ATOM next_atom = 0xC000;

    std::deque<MSG> posted;
    std::deque<RawInput> input;
    bool quit_posted = false;
    int quit_code = 0;
    LONG last_message_time = 0;
    DWORD last_message_pos = 0;

    std::vector<Hook> hooks; // most recently set first
    uintptr_t next_hook = 0x20000;

    HWND capture = nullptr;
    bool capture_took_mouse = false; // a mouse message went to the holder since SetCapture
    HWND active = nullptr;
    HWND focus = nullptr;
    POINT cursor_pos{0, 0};
    HCURSOR cursor = nullptr;
    WORD buttons = 0; // MK_LBUTTON | MK_RBUTTON currently down
    // Per virtual key: 0x80 down, 0x01 toggled. `keys` as the messages taken so far tell
    // it (GetKeyState), `async_keys` as the host last reported (GetAsyncKeyState).
    BYTE keys[256] = {};
    BYTE async_keys[256] = {};
    bool alt_alone = false; // Alt went down and no other key since
    // The key press taken last (virtual key, lParam) and what the host said it typed, for
    // TranslateMessage.
    struct TypedKey {
        UINT vk = 0;
        LPARAM data = 0;
        std::optional<std::string> text;
    } typed;

    struct Click {
        UINT message = 0;
        HWND hwnd = nullptr;
        DWORD time = 0;
        POINT pt{};
    } last_click;

    // Windows whose update region was not empty when they were last looked at: the
    // message loop's check for something to paint looks at these, not at every window.
    std::vector<HWND> may_need_paint;

    // Device contexts handed out by GetDC/BeginPaint, with the window they draw in.
    std::unordered_map<HDC, HWND> open_dcs;
};

State& state();
Window* find(HWND hwnd);
WindowClass* find_class(LPCSTR name_or_atom);
WindowClass* find_class(ATOM atom);
void register_system_classes();

// Tree and geometry (window_tree.cpp).
HWND top_level_of(HWND hwnd);
POINT screen_origin(const Window& w);         // client (0,0) on the screen
POINT surface_origin(const Window& w);        // client (0,0) in its top-level's surface
POINT window_screen_origin(const Window& w);  // the window's top-left corner on the screen
POINT window_surface_origin(const Window& w); // the same in its top-level's surface
RECT client_rect(const Window& w);            // (0, 0, width, height); empty when minimised
bool is_visible(const Window& w);             // itself and every ancestor visible, not minimised
std::vector<HWND>& siblings_of(const Window& w);
void unlink(Window& w);
void link_child(Window& parent, HWND child, HWND insert_after);
void link_top_level(HWND hwnd, HWND insert_after);
// A window owned by a top-most window is top-most itself (observed under Wine: it stays
// so when its owner stops being top-most, and cannot leave the band while the owner is in it).
bool owner_is_topmost(const Window& w);
// The top-level windows owned by `owner`, and theirs, in z-order of each generation.
std::vector<HWND> owned_windows_of(HWND owner);
// The deepest visible window under a screen point (enabled or not), or null.
HWND window_at(POINT screen);
// Every visible window under a screen point in the order the mouse looks for its target:
// front to back, each window's children before it; a disabled window's children are left
// out, since a disabled window ends the search.
std::vector<HWND> windows_under(POINT screen);

// Painting (paint.cpp, visible_region.cpp).
enum class ChildMode { none, unclipped, all };
// Surface coordinates; with clip_children false the children's area stays in.
Region visible_region(const Window& w, bool clip_children = true);
Region window_visible_region(const Window& w); // frame and client, surface coordinates
void invalidate(HWND hwnd, const Region& client_region, bool erase, ChildMode children);
void validate(HWND hwnd, const Region& client_region, bool children);
void erase_now(HWND hwnd, bool children);
void update_now(HWND hwnd, bool children);
HWND next_window_to_paint(HWND within = nullptr); // null: any window
std::unique_ptr<Surface> make_window_surface(int width, int height);
void resize_surface(Window& w, bool clear_exposed = true);
void copy_surface_bits(Window& top, const Region& dest, int dx, int dy);
// Whether a move carries pixels exactly as a repaint would draw them: not at fractional
// scales, where a logical pixel is one device pixel wider here than there.
bool carries_exactly(const Window& top);
void fill_background(HDC dc, const RECT& rect, HBRUSH brush);
void release_window_dcs(HWND hwnd);

// Window position (window_pos.cpp, window_state.cpp).
void set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
void notify_host_if_top_level(HWND hwnd);
// The client rectangle in the parent's client coordinates (screen for a top-level window).
RECT client_in_parent(const Window& w);
// WM_NCCALCSIZE with NCCALCSIZE_PARAMS, before a window takes a new size or frame.
void send_nc_calc_size(HWND hwnd, const RECT& old_rect, const RECT& old_client,
                       const WINDOWPOS& now);
// Keeps the client rectangle WM_NCCALCSIZE returned (`window`: the rectangle sent).
void take_client_rect(Window& w, const RECT& window, const RECT& client);

// Frames (non_client.cpp): a window with a frame owes WM_NCPAINT after it shows, moves,
// changes size or frame, or when something drew over its frame.
void invalidate_frame(HWND hwnd);
void paint_frame_if_pending(HWND hwnd);
// Scroll bars (scroll_bar_state.cpp): forgets a window's bars when it goes.
void forget_scroll_bars(HWND hwnd);

// Messages (message_queue.cpp, input.cpp, hooks.cpp).
// GetMessage's filters: a message range (0, 0: any message) and a window (null: any;
// -1: only messages for no window; else the window and its descendants).
bool in_message_range(UINT message, UINT min, UINT max);
bool for_filter_window(HWND target, HWND filter);
bool take_input_message(MSG& out, HWND filter, UINT min, UINT max, bool remove);
void queue_mouse_move_at_cursor();
// The capture ends; with `tell_pointer_window` the window under the pointer then hears
// where the mouse is.
void end_capture(bool tell_pointer_window);
// The capture holder (or an ancestor) is being destroyed.
void end_capture_of_destroyed(HWND destroyed);
// Whether a full-screen window keeps the pointer once `hidden` is gone (window_pos.cpp).
bool pointer_held_after_hiding(HWND hidden, const RECT& hidden_rect);
void queue(const RawInput& e);
// Keys (keyboard.cpp): the window a key message goes to and the message it becomes there
// (null: dropped), and the key state once the message is taken.
HWND route_key(RawInput& e);
void note_key_taken(const RawInput& e);
void reset_keyboard();

// Activation and focus (focus.cpp). Activation sends no WM_ACTIVATE; the focus moves as
// the default processing of that message would move it.
// With `focus` (inside hwnd) the focus goes there rather than where activation puts it.
void set_active(HWND hwnd, HWND focus = nullptr);
// The active window is being hidden, minimised, disabled or destroyed: activate another.
void activate_other(HWND leaving);
// The focus leaves hwnd and its descendants (WM_KILLFOCUS; no window gets it).
void drop_focus_within(HWND hwnd);
// The control a dialog's activation focuses first (null: none).
HWND first_dialog_control(HWND dialog);
LRESULT call_cbt_hooks(int code, WPARAM wParam, LPARAM lParam);
void reset_input();

// WM_CHANGEUISTATE, WM_UPDATEUISTATE and WM_QUERYUISTATE's default (ui_state.cpp).
LRESULT ui_state_message(HWND hwnd, UINT msg, WPARAM wParam);

// Windows ends (window_destroy.cpp).
void destroy_all_windows();
// WM_NCDESTROY children first, then forgets the windows (no WM_DESTROY).
void free_window(HWND hwnd);

} // namespace emu::user
