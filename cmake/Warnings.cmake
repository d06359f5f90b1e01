# One place for the warning set every target of ours compiles with, and with it the hardening
# flags (Hardening.cmake).
function(numwin_warnings target)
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
