# The sanitize build (preset `sanitize`, clang): AddressSanitizer and
# UndefinedBehaviorSanitizer on every object, stopping at the first report. Every object
# also carries libFuzzer's coverage hooks, so the fuzzers in fuzz/ see into the libraries
# they drive; only the fuzzers link libFuzzer's own main.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SKINKIT_SANITIZE needs clang (the sanitize preset selects it)")
endif()

set(SKINKIT_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${SKINKIT_SANITIZE_FLAGS} -fsanitize=fuzzer-no-link
                    -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt)
add_link_options(${SKINKIT_SANITIZE_FLAGS})

# Leaks that one-time library set-up leaves behind (fontconfig's caches) are the only
# reports suppressed. Every program finds the file by itself, however it is started
# (ctest, a fuzzer, by hand), so no environment needs setting.
set(SKINKIT_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/fuzz/lsan.supp)
configure_file(${PROJECT_SOURCE_DIR}/fuzz/sanitizer_options.cpp.in
               ${PROJECT_BINARY_DIR}/sanitizer_options.cpp @ONLY)

# Adds the default sanitizer options to every program defined in the given folders.
function(skinkit_sanitize_every_program)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/sanitizer_options.cpp)
      endif()
    endforeach()
  endforeach()
endfunction()
