# The side-by-side driver as a Win32 console program, to run under Wine next to the
# native build (bench/side_by_side.sh).
add_executable(resize_driver ${PROJECT_SOURCE_DIR}/bench/side_by_side/resize_driver.cpp)
target_link_libraries(resize_driver PRIVATE skinkit_kit)
