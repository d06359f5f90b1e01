# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DNUMWIN_WINDOWS_PREFIX=DIR ...
#
# NUMWIN_WINDOWS_PREFIX holds GMP, MPFR and GoogleTest built for Windows
# (scripts/check_windows.sh makes it). Tests and result_bits run under Wine, through
# NUMWIN_WINE_RUN, a command that runs a Windows program in the check's own Wine prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NUMWIN_WINDOWS_PREFIX NUMWIN_WINE_RUN)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
# The posix flavour: std::thread and std::mutex, which GoogleTest uses, need its threads.
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
# POSIX's per-thread locale calls, which mingw-w64's C runtime lacks (mingw-posix/locale.h).
set(CMAKE_C_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/mingw-posix")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/mingw-posix")
# Static programs: the C++ and threads libraries inside each .exe, so that none needs a DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
if(NUMWIN_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${NUMWIN_WINDOWS_PREFIX}")
    set(ENV{PKG_CONFIG_LIBDIR} "${NUMWIN_WINDOWS_PREFIX}/lib/pkgconfig")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NUMWIN_WINE_RUN)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NUMWIN_WINE_RUN})
endif()
