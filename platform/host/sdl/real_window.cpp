#include "real_window.h"

#include <cstddef> // before the emulation's headers, which use size_t

#include "emu/host.h"
#include "framebuffer_upload.h"

#include <algorithm>

namespace emu::sdl {

namespace {

std::string window_text(HWND hwnd) {
    char text[256] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

} // namespace

RealWindow::RealWindow(HWND hwnd, SDL_Window* owner) : hwnd_(hwnd), title_(window_text(hwnd)) {
    GetWindowRect(hwnd, &rect_);
    const int w = std::max(1, int(rect_.right - rect_.left));
    const int h = std::max(1, int(rect_.bottom - rect_.top));
    // Resizable only so that SDL does not pin the size in the hints and raise the window
    // on every resize; without a border the window manager offers no handles.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE;
    if (owner) flags |= SDL_WINDOW_SKIP_TASKBAR;
    window_ = SDL_CreateWindow(title_.c_str(), rect_.left, rect_.top, w, h, flags);
    if (window_ && owner) SDL_SetWindowModalFor(window_, owner);
}

RealWindow::~RealWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

bool RealWindow::sync() {
    if (!window_) return false;
    RECT r;
    GetWindowRect(hwnd_, &r);
    const bool visible = IsWindowVisible(hwnd_);
    const bool iconic = IsIconic(hwnd_);
    const bool topmost = (GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;

    // A minimised window keeps its real place; Windows parks it far off screen.
    if (!iconic) {
        const int w = std::max(1, int(r.right - r.left)), h = std::max(1, int(r.bottom - r.top));
        if (w != rect_.right - rect_.left || h != rect_.bottom - rect_.top) {
            SDL_SetWindowSize(window_, w, h);
            upload_all_ = true;
        }
        if (r.left != rect_.left || r.top != rect_.top)
            SDL_SetWindowPosition(window_, r.left, r.top);
        rect_ = RECT{r.left, r.top, r.left + w, r.top + h};
    }

    if (topmost != topmost_) SDL_SetWindowAlwaysOnTop(window_, topmost ? SDL_TRUE : SDL_FALSE);
    topmost_ = topmost;

    std::string title = window_text(hwnd_);
    if (title != title_) SDL_SetWindowTitle(window_, title.c_str());
    title_ = title;

    bool mapped = false;
    if (visible && !visible_) {
        SDL_ShowWindow(window_);
        upload_all_ = true;
        mapped = true;
    } else if (!visible && visible_) {
        SDL_HideWindow(window_);
    }
    if (visible && iconic && !iconic_) SDL_MinimizeWindow(window_);
    if (visible && !iconic && iconic_) {
        SDL_RestoreWindow(window_);
        upload_all_ = true;
    }
    visible_ = visible;
    iconic_ = iconic;
    return mapped;
}

void RealWindow::present() {
    if (!window_ || !on_screen()) return;
    const Surface* surface = window_surface(hwnd_);
    if (!surface || surface->width <= 0 || surface->height <= 0) return;
    SDL_Surface* framebuffer = SDL_GetWindowSurface(window_);
    if (!framebuffer) return;
    SDL_Rect box;
    bool shown = true;
    if (upload_box(*surface, upload_all_, framebuffer->w, framebuffer->h, box))
        shown = upload_rect(*surface, framebuffer, box) &&
                SDL_UpdateWindowSurfaceRects(window_, &box, 1) == 0;
    mark_presented(hwnd_);
    // What did not reach the screen goes out whole next time; so does everything while the
    // emulation's surface has not yet taken the framebuffer's new size (part of the
    // framebuffer is still unfilled).
    upload_all_ = !shown || surface->width != framebuffer->w || surface->height != framebuffer->h;
}

} // namespace emu::sdl
