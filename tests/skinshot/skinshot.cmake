# skinshot's end-to-end tests run two programs: skinshot itself (with the kit) for command
# line and script errors, and the same driver around a small stand-in application whose
# behaviour the tests know exactly.
add_executable(skinshot_standin ${SKINSHOT_SOURCES}
  ${CMAKE_CURRENT_SOURCE_DIR}/skinshot/standin/standin_app.cpp)
target_link_libraries(skinshot_standin PRIVATE afx host_headless)
if(TARGET test_skinshot)
  add_dependencies(test_skinshot skinshot skinshot_standin)
  target_compile_definitions(test_skinshot PRIVATE
    SKINSHOT_BINARY="$<TARGET_FILE:skinshot>"
    SKINSHOT_STANDIN_BINARY="$<TARGET_FILE:skinshot_standin>")
endif()
