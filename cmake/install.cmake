# cmake --install: headers under one include root (include/skinkit), the libraries, the
# package configuration for find_package(skinkit) and pkg-config files.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(SKINKIT_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/skinkit)
set(SKINKIT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/skinkit)

# The kit's public headers; its geometry, painters and metrics stay inside.
install(FILES
  skin/CaptionBar.h skin/CaptionBarStyle.h skin/CaptionButton.h skin/FlatButton.h
  skin/SkinDialog.h skin/SkinScheme.h skin/SkinTemplate.h
  DESTINATION ${SKINKIT_INCLUDE_ROOT}/skin)
install(DIRECTORY platform/afx DESTINATION ${SKINKIT_INCLUDE_ROOT}
  FILES_MATCHING PATTERN "*.h" PATTERN "afx_internal.h" EXCLUDE)
install(FILES platform/winapi.h DESTINATION ${SKINKIT_INCLUDE_ROOT})
# On Linux the Win32 declarations winapi.h stands for. The hosts' interfaces stay inside: a
# program reaches the headless host through its command line and scripts.
# win32.h includes the declarations of each further part of the API from a header of its
# own beside it (win32_*.h).
if(NOT WIN32)
  file(GLOB SKINKIT_EMU_API_HEADERS CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/platform/emu/win32*.h)
  install(FILES ${SKINKIT_EMU_API_HEADERS} DESTINATION ${SKINKIT_INCLUDE_ROOT}/emu)
endif()

get_property(SKINKIT_EXPORTED_TARGETS GLOBAL PROPERTY SKINKIT_EXPORTED_TARGETS)
install(TARGETS ${SKINKIT_EXPORTED_TARGETS} EXPORT skinkitTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/skinkit)
install(EXPORT skinkitTargets NAMESPACE skinkit:: DESTINATION ${SKINKIT_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/skinkitConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/skinkitConfig.cmake INSTALL_DESTINATION ${SKINKIT_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/skinkitConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/skinkitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/skinkitConfigVersion.cmake
        DESTINATION ${SKINKIT_CMAKE_DIR})
# The MinGW-w64 toolchain files, so a program for Windows is configured with the copy that
# came with the kit: -DCMAKE_TOOLCHAIN_FILE=PREFIX/lib/cmake/skinkit/mingw-x86_64.cmake.
install(FILES cmake/mingw-x86_64.cmake cmake/mingw-i686.cmake DESTINATION ${SKINKIT_CMAKE_DIR})

# pkg-config: skinkit for a program in real windows, skinkit-headless for its headless
# runs. Libraries in link order, each before what it uses.
if(WIN32)
  set(SKINKIT_PC_PLATFORM_LIBS "-lskinkit_afx -luser32 -lgdi32")
  set(SKINKIT_PC_REQUIRES "")
  # -mwindows: a GUI program, which opens no console window when started.
  set(SKINKIT_PC_LINK_FLAGS "-mwindows -static -static-libgcc -static-libstdc++")
else()
  set(SKINKIT_PC_PLATFORM_LIBS "-lskinkit_desktop_entry -lskinkit_host_x11 -lskinkit_afx -lskinkit_emu_user -lskinkit_emu_gdi")
  # fontconfig and libxcb-cursor are loaded when needed, not linked.
  set(SKINKIT_PC_REQUIRES "freetype2 xcb xcb-shm xcb-sync xcb-randr xkbcommon xkbcommon-x11 xcb-xkb")
  set(SKINKIT_PC_LINK_FLAGS "-ldl")
endif()
# Relative to the .pc file itself, so an installed copy may be moved or installed with
# --prefix.
file(RELATIVE_PATH SKINKIT_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" SKINKIT_PC_TO_PREFIX "${SKINKIT_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/skinkit.pc.in ${CMAKE_CURRENT_BINARY_DIR}/skinkit.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/skinkit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(NOT WIN32)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/skinkit-headless.pc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/skinkit-headless.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/skinkit-headless.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
