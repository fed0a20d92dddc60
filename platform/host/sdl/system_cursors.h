// The desktop's own pointer shapes for the standard Windows cursor ids.
#pragma once

#include <SDL.h>

#include <map>

namespace emu::sdl {

class SystemCursors {
public:
    SystemCursors() = default;
    SystemCursors(const SystemCursors&) = delete;
    SystemCursors& operator=(const SystemCursors&) = delete;
    ~SystemCursors();

    // Shows the shape of a standard cursor id (32512 ...); 0 hides the pointer, an id
    // with no desktop equivalent shows the arrow.
    void show(int id);
    void clear();

private:
    std::map<SDL_SystemCursor, SDL_Cursor*> made_;
};

// The desktop shape for a standard cursor id; the arrow for ids it does not know.
SDL_SystemCursor system_cursor_for(int id);

} // namespace emu::sdl
