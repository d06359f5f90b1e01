# Builds every target of ours with AddressSanitizer and UndefinedBehaviorSanitizer, and with
# libFuzzer's coverage instrumentation, when asked.
if(NUMWIN_SANITIZE)
    # Undefined behaviour stops the program instead of printing and going on, so a test that
    # meets it fails.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    # ctest runs every test with these options: beyond the defaults, AddressSanitizer also
    # watches stack frames used after return and the order of static initialisation, and the
    # leak suppressions come from tests/sanitizers. Options already in the environment come
    # last, so that they win.
    set(asan detect_leaks=1 detect_stack_use_after_return=1 check_initialization_order=1
             strict_init_order=1)
    list(JOIN asan ":" asan)
    set(lsan suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0)
    set(ubsan print_stacktrace=1:halt_on_error=1)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/SanitizerOptions.cmake @ONLY CONTENT [[
set(ENV{ASAN_OPTIONS} "@asan@:$ENV{ASAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "@lsan@:$ENV{LSAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "@ubsan@:$ENV{UBSAN_OPTIONS}")
]])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                 ${CMAKE_BINARY_DIR}/SanitizerOptions.cmake)
endif()

if(NUMWIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "NUMWIN_FUZZ needs clang's libFuzzer: configure with CXX=clang++")
    endif()
    # The fuzzers steer by the edges they reach in our code, so all of it records coverage;
    # programs without the fuzzer driver link the sanitizer runtime that takes those records.
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
