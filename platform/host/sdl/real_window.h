// One emulated top-level window shown as a real borderless window on the desktop. The
// emulated window is the one source of truth: the real window only follows it.
#pragma once

#include "emu/win32.h"

#include <SDL.h>

#include <string>

namespace emu::sdl {

class RealWindow {
public:
    // Creates the real window, hidden, at the emulated window's place. An owned window
    // stays above its owner (`owner`, may be null) and stays out of the task bar.
    RealWindow(HWND hwnd, SDL_Window* owner);
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;
    ~RealWindow();

    HWND hwnd() const { return hwnd_; }
    SDL_Window* window() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    // Shown on the desktop and not minimised, as the emulation last said.
    bool on_screen() const { return visible_ && !iconic_; }
    bool iconic() const { return iconic_; }

    // Brings position, size, visibility, minimised and top-most state in line with the
    // emulated window. Returns true when the real window was mapped just now.
    bool sync();
    // Uploads what was painted since the last frame; everything after a resize or when
    // the desktop lost the window's contents.
    void present();
    void contents_lost() { upload_all_ = true; }

private:
    HWND hwnd_;
    SDL_Window* window_ = nullptr;
    RECT rect_{};
    bool visible_ = false;
    bool iconic_ = false;
    bool topmost_ = false;
    bool upload_all_ = true;
    std::string title_;
};

} // namespace emu::sdl
