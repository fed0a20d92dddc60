# The genuine Win32 program: the class library on the real <windows.h>, its entry point
# WinMain among its sources.
skinkit_sources_of(AFX_SOURCES platform/afx)
add_library(afx STATIC ${AFX_SOURCES})
target_link_libraries(afx PUBLIC user32 gdi32)
# Programs run on a bare Windows (or Wine) without the MinGW runtime's DLLs.
target_link_options(afx PUBLIC -static -static-libgcc -static-libstdc++)
skinkit_library_names(afx afx)

add_library(skinkit_platform INTERFACE)
target_link_libraries(skinkit_platform INTERFACE afx)
skinkit_library_names(skinkit_platform platform)
add_library(skinkit::platform ALIAS skinkit_platform)
