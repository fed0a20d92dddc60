// The host that shows every emulated top-level window as a real borderless SDL2 window and
// feeds the real pointer into the emulation.
#pragma once

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/host.h"
#include "pointer_event.h"
#include "real_window.h"
#include "system_cursors.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace emu::sdl {

class SdlHost final : public Host {
public:
    // Starts SDL's video subsystem. Without a usable display returns null and says why in
    // `error`; `note` receives a remark for the user when one is due (running through
    // XWayland), else stays empty.
    static std::unique_ptr<SdlHost> open(std::string& error, std::string& note);
    ~SdlHost() override;

    RECT screen_rect() const override;
    RECT work_area() const override;
    DWORD now_ms() const override;
    bool wait_for_input() override;

    void top_level_changed(HWND hwnd) override;
    void top_level_destroyed(HWND hwnd) override;
    void present() override;
    void cursor_shape_changed(int id) override;
    void cursor_warped(POINT pt) override;
    bool query_cursor_pos(POINT& pt) const override;
    void capture_changed(HWND hwnd) override;

private:
    SdlHost();
    // Returns true when the event changed the emulated state (input injected, a message
    // posted, a window minimised or restored).
    bool handle(const SDL_Event& event);
    bool handle_window_event(const SDL_WindowEvent& event);
    bool inject(const PointerEvent& event);
    PointerEvent pointer_event(const SDL_Event& event) const;
    PointerEvent latest_motion(PointerEvent motion);
    void restack();
    RealWindow* find(Uint32 window_id) const;
    SDL_Window* any_window() const;

    // Declared first so that it ends last, after every window and cursor.
    struct VideoSubsystem {
        ~VideoSubsystem();
    } video_;
    std::map<HWND, std::unique_ptr<RealWindow>> windows_;
    std::vector<SDL_Window*> stacking_; // as last applied, bottom to top
    SystemCursors cursors_;
    bool server_pointer_ = false;
    HWND focused_ = nullptr;   // the window last given the keyboard focus
    POINT pointer_{-1, -1};    // the position the emulation last received
    PointerEvent held_button_; // a press or release waiting behind the move to its place
};

} // namespace emu::sdl
