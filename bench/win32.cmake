# The side-by-side driver as a Win32 console program, to run under Wine next to the
# native build (bench/side_by_side.sh).
add_executable(resize_driver ${PROJECT_SOURCE_DIR}/bench/side_by_side/resize_driver.cpp)
target_link_libraries(resize_driver PRIVATE skinkit_kit)

# A key typed into a 64 KB edit, next to the native build (bench/edit_typing.sh).
add_executable(typing_driver ${PROJECT_SOURCE_DIR}/bench/edit_typing/typing_driver.cpp)
target_include_directories(typing_driver PRIVATE ${PROJECT_SOURCE_DIR}/platform)
target_link_libraries(typing_driver PRIVATE user32 gdi32)
target_link_options(typing_driver PRIVATE -static -static-libgcc -static-libstdc++ -mconsole)
