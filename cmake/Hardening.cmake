# Hardening for a build outside Debian's package tools: string and memory functions checked where
# the compiler knows the sizes (this needs optimisation), a stack protector on every function with
# an array or an address-taken local, format strings checked, and the table of library addresses
# resolved at start and then made read-only. Position-independent executables are the compiler's
# default on Debian. The Debian package build turns this off (NUMWIN_HARDENING=OFF in
# debian/rules) and takes its flags from dpkg-buildflags alone, whose set is wider and follows the
# distribution's defaults. numwin_target_flags gives every target of ours these flags with its
# warnings.
function(numwin_hardening target)
    if(NOT NUMWIN_HARDENING)
        return()
    endif()
    if(NOT NUMWIN_SANITIZE)
        # AddressSanitizer checks these calls itself.
        target_compile_definitions(${target} PRIVATE
                                   $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat
                                             -Werror=format-security)
    # ELF's read-only relocations; a Windows program's imports are bound by the loader instead.
    if(WIN32)
        # mingw-w64 links the stack protector's checks from GCC's libssp when told at link time.
        target_link_options(${target} PRIVATE -fstack-protector-strong)
    else()
        target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
    endif()
endfunction()
