// The smallest SDL2 program that shows a painted window: the reference of the exec to
// first paint benchmark. Runs until it is killed. Its window surface is SDL's software
// framebuffer, as the SDL host's was: left to itself SDL sets up OpenGL for it, which alone
// takes about a second on a server without GPU.
#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("first paint", 20, 100, 600, 300, SDL_WINDOW_BORDERLESS);
    if (!window) return 1;
    for (;;) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x8f, 0x7f, 0x60));
        SDL_UpdateWindowSurface(window);
        SDL_Event event;
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
    }
    SDL_Quit();
    return 0;
}
