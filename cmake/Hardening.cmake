# Hardening for a build outside Debian's package tools: string and memory functions checked where
# the compiler knows the sizes (this needs optimisation), a stack protector on every function with
# an array or an address-taken local, format strings checked, and the table of library addresses
# resolved at start and then made read-only. Position-independent executables are the compiler's
# default on Debian. The Debian package build turns this off (debian/rules) and takes its flags
# from dpkg-buildflags alone, whose set is wider and follows the distribution's defaults.
option(NUMWIN_HARDENING "Add this project's hardening flags (off where dpkg-buildflags gives them)"
       ON)
if(NUMWIN_HARDENING)
    if(NOT NUMWIN_SANITIZE)
        # AddressSanitizer checks these calls itself.
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_link_options(LINKER:-z,relro,-z,now)
endif()
