# skinshot's end-to-end tests run two programs: skinshot itself (with the kit) for command
# line and script errors, and a small stand-in application whose behaviour the tests know
# exactly, linked headless the same way. The driver names itself after the program, so the
# stand-in is called skinshot too, in a folder of its own.
add_executable(skinshot_standin ${CMAKE_CURRENT_SOURCE_DIR}/skinshot/standin/standin_app.cpp)
target_link_libraries(skinshot_standin PRIVATE skinkit_headless)
set_target_properties(skinshot_standin PROPERTIES OUTPUT_NAME skinshot
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/standin)
if(TARGET test_skinshot)
  add_dependencies(test_skinshot skinshot skinshot_standin)
  target_compile_definitions(test_skinshot PRIVATE
    SKINSHOT_BINARY="$<TARGET_FILE:skinshot>"
    SKINSHOT_STANDIN_BINARY="$<TARGET_FILE:skinshot_standin>")
endif()
