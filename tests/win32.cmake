# Win32 builds of what can run on Windows itself (included by the top-level CMakeLists.txt
# for the MinGW presets); the native build runs them under Wine (tests/wine).

set(WINE_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/wine)
set(WIN32_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)

# Prints the dialog base units the end-to-end run converts the templates with.
add_executable(wine_dialog_units ${PROJECT_SOURCE_DIR}/tests/probes/wine_dialog_units.cpp)
target_link_libraries(wine_dialog_units PRIVATE user32)
target_link_options(wine_dialog_units PRIVATE ${WIN32_STATIC_RUNTIME})

# The differential runner's window-tree reader, run beside skindemo.exe under Wine.
add_executable(diffrun_tree_reader ${PROJECT_SOURCE_DIR}/tests/diffrun/tree_reader.cpp)
target_link_libraries(diffrun_tree_reader PRIVATE user32)
target_link_options(diffrun_tree_reader PRIVATE ${WIN32_STATIC_RUNTIME} -mconsole)

# The platform tests that need only the Win32 API, the class library and the scripted
# test host: every test of the afx, user and gdi folders; those that need the emulation
# itself live in each folder's emu/ and are left out. tests/wine/win32_support gives the
# emulation's reset_window_system, live_windows and the step driver on Windows. The GDI
# tests draw on gdi_canvas.h's canvas, a DIB section on Windows.
file(GLOB WIN32_AFX_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/afx/*.cpp)
file(GLOB WIN32_USER_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/user/*.cpp)
file(GLOB WIN32_GDI_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/gdi/*.cpp)
if(WIN32_AFX_TESTS OR WIN32_USER_TESTS OR WIN32_GDI_TESTS)
  add_executable(platform_tests_win32 ${WIN32_AFX_TESTS} ${WIN32_USER_TESTS} ${WIN32_GDI_TESTS}
                 ${WINE_TESTS_DIR}/gtest_lite/gtest_lite_main.cpp
                 ${WINE_TESTS_DIR}/win32_support/win32_host.cpp)
  # The Windows stand-ins come before the emulation's headers of the same names.
  target_include_directories(platform_tests_win32 BEFORE PRIVATE
    ${WINE_TESTS_DIR}/win32_support ${WINE_TESTS_DIR}/gtest_lite)
  # The test folders' shared headers ("user/user_test_support.h"), after the stand-ins.
  target_include_directories(platform_tests_win32 PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(platform_tests_win32 PRIVATE afx)
  target_link_options(platform_tests_win32 PRIVATE -mconsole)
endif()
