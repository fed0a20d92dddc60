// The real X screen, read back for tests (kept apart from the Win32 declarations, whose
// names Xlib's would clash with).
#pragma once

#include <cstdint>
#include <string>

namespace x11_screen {

// False when DISPLAY names no X server.
bool open();
void close();
// The screen's pixel at (x, y) as 0x00RRGGBB, after the server has done every request.
uint32_t pixel(int x, int y);
void pointer(int* x, int* y);
// Moves the real pointer, as a person would.
void move_pointer(int x, int y);
// Moves and sizes a window from this other client, as a window manager would.
void place_window(unsigned long window, int x, int y, int width, int height);
// The window's title as the desktop reads it (_NET_WM_NAME).
std::string window_title(unsigned long window);
// The window is mapped and all its ancestors are: it can be seen.
bool viewable(unsigned long window);
// Lays a white window of another client over the screen there, and takes it away: the
// server keeps no copy of what it covered.
void cover(int x, int y, int width, int height);
void uncover();
// Takes the window manager's part without doing its work: the server then hands every
// move, size and map request of other clients to us, and we carry none of them out (a
// desktop that refuses programmatic moves). Ends when the connection closes.
void refuse_requests();
// Takes the window manager's part as a reparenting one that answers only when told: each
// window mapped is put in a frame of its own and shown; move and size requests wait.
void frame_windows();
// Takes the window manager's part as one that manages windows where they are, without a
// frame (mutter does so for a window without decorations): each window mapped is marked
// managed (WM_STATE) and shown; move and size requests wait.
void manage_windows_in_place();
// Frames the windows mapped since; then how many move and size requests wait.
int configures_waiting();
// Carries out the oldest request waiting, on the frame first and then on the window, as a
// reparenting window manager does (or on the window alone, when it has no frame). False
// when none waits.
bool answer_configure();
// Asks the window's client to close it (WM_DELETE_WINDOW), as a window manager's close
// button does.
void ask_to_close(unsigned long window);
// Puts the window into a frame of this client's at (x, y), the window at (dx, dy) inside
// it, as a reparenting window manager does; returns the frame.
unsigned long frame_window(unsigned long window, int x, int y, int dx, int dy);
// Moves the frame and tells the window inside nothing, as weston does.
void move_frame(unsigned long frame, int x, int y);
// Sets the root's _NET_WORKAREA for one desktop, as a panel's window manager would.
void set_work_area(int x, int y, int width, int height);
// Destroys a window of another client, as xdotool windowclose does.
void destroy_window(unsigned long window);
// Starts hearing the launch feedback a program sends to the root (_NET_STARTUP_INFO).
void listen_for_startup_info();
// The launch feedback messages heard since, each one's text on a line of its own; stops
// listening.
std::string startup_info();
// The window that owns the CLIPBOARD selection, 0 for none.
unsigned long clipboard_owner();

} // namespace x11_screen
