# One place for the warning set every target of ours compiles with.
function(numwin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion)
    if(NUMWIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
