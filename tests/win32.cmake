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

# The probes that showed how Windows behaves, built with everything else so that each can
# be run again under Wine as it stands (build/mingw64/probes/NAME.exe).
file(GLOB WIN32_PROBES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/probes/*.cpp)
list(REMOVE_ITEM WIN32_PROBES ${PROJECT_SOURCE_DIR}/tests/probes/wine_dialog_units.cpp)
foreach(src IN LISTS WIN32_PROBES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(probe_${name} ${src})
  # The class library probe runs the library itself; the others speak to the API alone.
  target_link_libraries(probe_${name} PRIVATE afx user32 gdi32)
  target_link_options(probe_${name} PRIVATE ${WIN32_STATIC_RUNTIME} -mconsole)
  set_target_properties(probe_${name} PROPERTIES OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/probes)
endforeach()

# GoogleTest from Debian's sources (package googletest), built by the same compiler as the
# tests. Its headers need std::mutex, which GCC's MinGW-w64 compilers have only with posix
# threads: the toolchain files name those.
set(SKINKIT_GTEST_SOURCE_DIR /usr/src/googletest/googletest
    CACHE PATH "GoogleTest's sources, built for the Win32 test runner")
if(NOT EXISTS ${SKINKIT_GTEST_SOURCE_DIR}/src/gtest-all.cc)
  message(FATAL_ERROR "GoogleTest's sources are not in ${SKINKIT_GTEST_SOURCE_DIR} "
                      "(Debian package googletest; scripts/bootstrap.sh installs it)")
endif()
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#include <mutex>\nstd::mutex m;\nint main() { return 0; }"
                          SKINKIT_WIN32_HAS_STD_MUTEX)
if(NOT SKINKIT_WIN32_HAS_STD_MUTEX)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no std::mutex, which GoogleTest needs: use the "
                      "posix-thread compiler the toolchain file names (a build directory made "
                      "before it did keeps its old compiler: remove it and configure again)")
endif()
add_library(gtest_win32 STATIC ${SKINKIT_GTEST_SOURCE_DIR}/src/gtest-all.cc
                               ${SKINKIT_GTEST_SOURCE_DIR}/src/gtest_main.cc)
target_include_directories(gtest_win32 SYSTEM PUBLIC ${SKINKIT_GTEST_SOURCE_DIR}/include)
target_include_directories(gtest_win32 PRIVATE ${SKINKIT_GTEST_SOURCE_DIR})
# Not our code: its warnings are not ours to fix.
target_compile_options(gtest_win32 PRIVATE -w)

# The platform tests that need only the Win32 API, the class library and the scripted
# test host: every test of the afx, user and gdi folders; those that need the emulation
# itself live in each folder's emu/ and are left out. tests/wine/win32_support gives the
# emulation's reset_window_system, live_windows and the step driver on Windows. The GDI
# tests draw on gdi_canvas.h's canvas, a DIB section on Windows.
file(GLOB WIN32_AFX_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/afx/*.cpp)
file(GLOB WIN32_USER_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/user/*.cpp)
file(GLOB WIN32_GDI_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/gdi/*.cpp)
add_executable(platform_tests_win32 ${WIN32_AFX_TESTS} ${WIN32_USER_TESTS} ${WIN32_GDI_TESTS}
               ${WINE_TESTS_DIR}/win32_support/win32_host.cpp)
# The Windows stand-ins come before the emulation's headers of the same names.
target_include_directories(platform_tests_win32 BEFORE PRIVATE ${WINE_TESTS_DIR}/win32_support)
# The test folders' shared headers ("user/user_test_support.h"), after the stand-ins.
target_include_directories(platform_tests_win32 PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(platform_tests_win32 PRIVATE afx gtest_win32)
target_link_options(platform_tests_win32 PRIVATE -mconsole)

# Kit tests whose reference is the real platform's own window management (the kit's
# geometry and pixel tests stay on the emulation, where they can see every pixel).
add_executable(kit_tests_win32 ${PROJECT_SOURCE_DIR}/tests/kit/outside_size_test.cpp
               ${WINE_TESTS_DIR}/win32_support/win32_host.cpp)
target_include_directories(kit_tests_win32 BEFORE PRIVATE ${WINE_TESTS_DIR}/win32_support)
target_include_directories(kit_tests_win32 PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(kit_tests_win32 PRIVATE skinkit_kit gtest_win32)
target_link_options(kit_tests_win32 PRIVATE -mconsole)
