# The hardening Debian builds its own packages with (dpkg-buildflags, hardening=+all), for every
# target of ours: string and memory functions checked where the compiler knows the sizes, and the
# table of library addresses resolved at start and then made read-only. Position-independent
# executables and a read-only relocation area are the compiler's defaults already.
if(NOT NUMWIN_SANITIZE)
    # The checked functions need optimisation; AddressSanitizer checks those calls itself.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro,-z,now)
