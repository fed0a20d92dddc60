# The demonstration's programs: skindemo in real windows (Win32, or the SDL host) and
# skinshot, the same program headless.
skinkit_sources_of(SKINDEMO_SOURCES tools/skindemo)
if(WIN32)
  add_executable(skindemo WIN32 $<TARGET_OBJECTS:demo>)
  target_link_libraries(skindemo PRIVATE skinkit_kit skinkit_platform)
  return()
endif()

add_executable(skindemo ${SKINDEMO_SOURCES} $<TARGET_OBJECTS:demo>)
target_link_libraries(skindemo PRIVATE skinkit_kit afx host_sdl)

# skinshot is the demonstration linked headless, as any kit program can be.
add_executable(skinshot $<TARGET_OBJECTS:demo>)
target_link_libraries(skinshot PRIVATE skinkit_kit skinkit_headless)
