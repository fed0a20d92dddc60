# The demonstration's programs: skindemo in real windows (Win32, or the X11 host) and
# skinshot, the same program headless.
skinkit_sources_of(SKINDEMO_SOURCES tools/skindemo)
if(WIN32)
  # The manifest asks Windows to scale the program's GDI drawing on high-DPI screens.
  enable_language(RC)
  add_executable(skindemo WIN32 $<TARGET_OBJECTS:demo>
                 ${SKINKIT_SOURCE_DIR}/tools/skindemo/skindemo_manifest.rc)
  # windres looks for the manifest the script names in the include directories.
  target_include_directories(skindemo PRIVATE ${SKINKIT_SOURCE_DIR}/tools/skindemo)
  target_link_libraries(skindemo PRIVATE skinkit_kit skinkit_platform)
  return()
endif()

add_executable(skindemo ${SKINDEMO_SOURCES} $<TARGET_OBJECTS:demo>)
target_link_libraries(skindemo PRIVATE skinkit_kit afx host_x11)
# The program carries the C++ runtime it uses rather than loading and relocating all of
# libstdc++ at every start. This program only: the kit's libraries leave the choice to the
# programs that link them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT SKINKIT_SANITIZE)
  target_link_options(skindemo PRIVATE -static-libstdc++ -static-libgcc)
  # Likewise FreeType and the XCB extensions (platform_emu.cmake).
  set_target_properties(skindemo PROPERTIES SKINKIT_STATIC_SYSTEM_LIBRARIES ON)
endif()

# The program in a desktop's menus, with its desktop entry.
include(GNUInstallDirs)
install(TARGETS skindemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SKINKIT_SOURCE_DIR}/tools/skindemo/skindemo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# skinshot is the demonstration linked headless, as any kit program can be.
add_executable(skinshot $<TARGET_OBJECTS:demo>)
target_link_libraries(skinshot PRIVATE skinkit_kit skinkit_headless)

# The README's picture, made by skinshot: cmake --build --preset native --target readme_picture
# (a test checks that the committed one is what skinshot draws now).
set(SKINKIT_README_PICTURE_ARGS --screen 640x420 --workarea 0,0,640,420
    ${SKINKIT_SOURCE_DIR}/docs/readme_picture.skinshot)
add_custom_target(readme_picture
  COMMAND skinshot ${SKINKIT_README_PICTURE_ARGS}
  COMMAND ${CMAKE_COMMAND} -E copy readme.png ${SKINKIT_SOURCE_DIR}/docs/skindemo.png.new
  COMMAND ${CMAKE_COMMAND} -E rename ${SKINKIT_SOURCE_DIR}/docs/skindemo.png.new
          ${SKINKIT_SOURCE_DIR}/docs/skindemo.png
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Drawing docs/skindemo.png with skinshot" VERBATIM)
