# The flags every target of ours compiles with, in one place: the warnings, and the hardening
# flags of Hardening.cmake.
function(numwin_target_flags target)
    numwin_hardening(${target})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion)
    # clang's -Wconversion also covers sign changes, which g++'s leaves out; both compilers warn
    # alike so that indexing with int counts stays as readable under either.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE -Wno-sign-conversion)
    endif()
    if(NUMWIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
