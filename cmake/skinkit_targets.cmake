# Helpers for skinkit's own targets.

get_filename_component(SKINKIT_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# Sources are picked up by folder, so adding a file needs no edit here.
function(skinkit_sources_of out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${SKINKIT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A library's file name (libskinkit_NAME.a) and its name among the exported targets
# (skinkit::NAME); both include roots of the source tree while building, one installed.
function(skinkit_library_names target name)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME skinkit_${name} EXPORT_NAME ${name})
  target_compile_features(${target} ${scope} cxx_std_17)
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${SKINKIT_SOURCE_DIR}> $<BUILD_INTERFACE:${SKINKIT_SOURCE_DIR}/platform>
    $<INSTALL_INTERFACE:include/skinkit>)
  set_property(GLOBAL APPEND PROPERTY SKINKIT_EXPORTED_TARGETS ${target})
endfunction()
