# The side-by-side driver as a Win32 console program, to run under Wine next to the
# native build (bench/side_by_side.sh).
file(GLOB SKIN_ONLY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/skin/*.cpp)
if(SKIN_ONLY_SOURCES)
  add_executable(resize_driver ${CMAKE_SOURCE_DIR}/bench/side_by_side/resize_driver.cpp
                               ${SKIN_ONLY_SOURCES})
  target_link_libraries(resize_driver PRIVATE afx)
endif()
