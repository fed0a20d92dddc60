# The Win32 subset on Linux, the class library on it, the hosts where its windows appear
# and the program entry that opens the real-window host.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(PNG REQUIRED)
# The real-window host speaks to the X server through XCB: shared memory for images, the
# SYNC counters of compositing window managers, RandR for the monitors.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(XCB_EXTENSIONS REQUIRED IMPORTED_TARGET xcb-shm xcb-sync xcb-randr)
# Typed text in the server's keyboard layout, dead keys and compose sequences.
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon xkbcommon-x11 xcb-xkb)
# Loaded when first needed (dlopen), not linked: only their headers are built against.
# fontconfig finds faces other than the kit's own; libxcb-cursor reads the cursor theme.
pkg_check_modules(FONTCONFIG REQUIRED fontconfig)
pkg_check_modules(XCB_CURSOR REQUIRED xcb-cursor)

# A program whose target property SKINKIT_STATIC_SYSTEM_LIBRARIES is true carries FreeType
# (with the PNG, zlib and Brotli decoders it is built with) and the XCB extensions for shared
# memory and SYNC, where the system has their static archives: seven shared objects fewer to
# map and relocate at every start (bench/startup_bench.sh). The others load them shared.
set(SKINKIT_STATIC_SYSTEM_LIBRARIES "$<BOOL:$<TARGET_PROPERTY:SKINKIT_STATIC_SYSTEM_LIBRARIES>>")
# skinkit_link_system_library(TARGET SHARED_TARGET ARCHIVE...): SHARED_TARGET, or the archives
# (in link order) for the programs that ask for them, when all of them are there.
function(skinkit_link_system_library target shared)
  set(archives)
  foreach(name IN LISTS ARGN)
    find_library(SKINKIT_ARCHIVE_${name} NAMES lib${name}.a)
    if(NOT SKINKIT_ARCHIVE_${name})
      target_link_libraries(${target} PUBLIC ${shared})
      return()
    endif()
    list(APPEND archives ${SKINKIT_ARCHIVE_${name}})
  endforeach()
  # Read here: the imported target is not seen from the directories of other projects.
  get_target_property(include_dirs ${shared} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT include_dirs)
    set(include_dirs)
  endif()
  foreach(dir IN LISTS include_dirs)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${dir}>)
  endforeach()
  target_link_libraries(${target} PUBLIC "$<$<NOT:${SKINKIT_STATIC_SYSTEM_LIBRARIES}>:${shared}>")
  foreach(archive IN LISTS archives)
    target_link_libraries(${target} PUBLIC
                          "$<BUILD_INTERFACE:$<${SKINKIT_STATIC_SYSTEM_LIBRARIES}:${archive}>>")
  endforeach()
endfunction()

skinkit_sources_of(EMU_GDI_SOURCES platform/emu/gdi platform/emu/common)
add_library(emu_gdi STATIC ${EMU_GDI_SOURCES})
skinkit_link_system_library(emu_gdi PkgConfig::FREETYPE freetype png16 brotlidec brotlicommon z)
target_link_libraries(emu_gdi PUBLIC ${CMAKE_DL_LIBS} m)
target_include_directories(emu_gdi PUBLIC "$<BUILD_INTERFACE:${FONTCONFIG_INCLUDE_DIRS}>")
skinkit_library_names(emu_gdi emu_gdi)

skinkit_sources_of(EMU_USER_SOURCES platform/emu/user platform/emu/user/controls)
add_library(emu_user STATIC ${EMU_USER_SOURCES})
target_link_libraries(emu_user PUBLIC emu_gdi)
skinkit_library_names(emu_user emu_user)

skinkit_sources_of(AFX_SOURCES platform/afx)
add_library(afx STATIC ${AFX_SOURCES})
target_link_libraries(afx PUBLIC emu_user)
skinkit_library_names(afx afx)

# --- hosts -----------------------------------------------------------------------------
skinkit_sources_of(HEADLESS_SOURCES platform/host/headless)
add_library(host_headless STATIC ${HEADLESS_SOURCES})
target_link_libraries(host_headless PUBLIC emu_user)
skinkit_library_names(host_headless host_headless)

skinkit_sources_of(X11_HOST_SOURCES platform/host/x11)
add_library(host_x11 STATIC ${X11_HOST_SOURCES})
skinkit_link_system_library(host_x11 PkgConfig::XCB_EXTENSIONS xcb-shm xcb-sync xcb-randr)
target_link_libraries(host_x11 PUBLIC emu_user PkgConfig::XCB PkgConfig::XKBCOMMON)
target_include_directories(host_x11 PUBLIC "$<BUILD_INTERFACE:${XCB_CURSOR_INCLUDE_DIRS}>")
skinkit_library_names(host_x11 host_x11)

# --- what a program links ---------------------------------------------------------------
# main() of a desktop program, as WinMain is on Windows. Apart from the class library so
# that test programs, benchmarks and headless runs bring their own.
skinkit_sources_of(ENTRY_SOURCES platform/entry)
add_library(desktop_entry STATIC ${ENTRY_SOURCES})
target_link_libraries(desktop_entry PUBLIC afx host_x11)
skinkit_library_names(desktop_entry desktop_entry)

add_library(skinkit_platform INTERFACE)
target_link_libraries(skinkit_platform INTERFACE afx desktop_entry)
skinkit_library_names(skinkit_platform platform)
add_library(skinkit::platform ALIAS skinkit_platform)

# skinshot's command line and script language for any program: the script runner, window
# dumps, screenshots, and apart from them main() of a headless run, so that tests can link
# the runner with their own main().
skinkit_sources_of(HEADLESS_DRIVER_SOURCES tools/skinshot)
set(HEADLESS_MAIN ${SKINKIT_SOURCE_DIR}/tools/skinshot/main.cpp)
list(REMOVE_ITEM HEADLESS_DRIVER_SOURCES ${HEADLESS_MAIN})
add_library(headless_driver STATIC ${HEADLESS_DRIVER_SOURCES})
target_link_libraries(headless_driver PUBLIC afx host_headless PNG::PNG)
skinkit_library_names(headless_driver headless_driver)

add_library(headless_entry STATIC ${HEADLESS_MAIN})
target_link_libraries(headless_entry PUBLIC headless_driver)
skinkit_library_names(headless_entry headless_entry)

add_library(skinkit_headless INTERFACE)
target_link_libraries(skinkit_headless INTERFACE headless_entry)
skinkit_library_names(skinkit_headless headless)
add_library(skinkit::headless ALIAS skinkit_headless)
