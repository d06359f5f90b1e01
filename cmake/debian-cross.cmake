# Cross-building for a Debian architecture with Debian's crossbuild-essential-ARCH:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DNUMWIN_CROSS_ARCH=armhf
#         [-DNUMWIN_CROSS_SYSROOT=DIR] ...
#
# Libraries come from the multiarch :ARCH packages, or, where apt cannot install those beside the
# host's own, from the packages unpacked into NUMWIN_CROSS_SYSROOT. Tests run under qemu-user,
# which ctest and gtest_discover_tests call through the emulator below. i386 too: an amd64 kernel
# may refuse 32-bit programs (some virtual machines do), so it is never run as it is.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NUMWIN_CROSS_ARCH NUMWIN_CROSS_SYSROOT)

set(numwin_triplet_arm64 aarch64-linux-gnu)
set(numwin_triplet_armhf arm-linux-gnueabihf)
set(numwin_triplet_i386 i386-linux-gnu)
set(numwin_triplet_s390x s390x-linux-gnu)
set(numwin_triplet_ppc64el powerpc64le-linux-gnu)
set(numwin_processor_arm64 aarch64)
set(numwin_processor_armhf armv7l)
set(numwin_processor_i386 i686)
set(numwin_processor_s390x s390x)
set(numwin_processor_ppc64el ppc64le)
set(numwin_qemu_arm64 qemu-aarch64-static)
set(numwin_qemu_armhf qemu-arm-static)
set(numwin_qemu_i386 qemu-i386-static)
set(numwin_qemu_s390x qemu-s390x-static)
set(numwin_qemu_ppc64el qemu-ppc64le-static)

set(arch "${NUMWIN_CROSS_ARCH}")
if(NOT DEFINED numwin_triplet_${arch})
    message(FATAL_ERROR "NUMWIN_CROSS_ARCH must be one of arm64, armhf, i386, s390x, ppc64el")
endif()
set(triplet ${numwin_triplet_${arch}})
# The compilers are named by the GNU triplet, which for i386 is i686-linux-gnu.
string(REPLACE i386- i686- compiler_triplet ${triplet})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${numwin_processor_${arch}})
set(CMAKE_C_COMPILER ${compiler_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${compiler_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
if(arch STREQUAL armhf)
    # GCC notes on every std::vector of a 16-byte type that GCC 7.1 changed how ARM passes it;
    # nothing here mixes code built before and after that.
    string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-psabi")
endif()
# qemu takes the C library and its loader from the multiarch :ARCH packages, the same version as
# the libraries beside them (the cross compiler's own copy may differ, which ppc64el does not
# survive), or from the sysroot, which then holds one.
set(qemu_prefix /)
if(NUMWIN_CROSS_SYSROOT)
    set(qemu_prefix "${NUMWIN_CROSS_SYSROOT}")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${numwin_qemu_${arch}} -L ${qemu_prefix})

# Headers and libraries from the :ARCH packages (or the sysroot), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${compiler_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(pkgconfig /usr/lib/${triplet}/pkgconfig:/usr/share/pkgconfig)
if(NUMWIN_CROSS_SYSROOT)
    set(sysroot "${NUMWIN_CROSS_SYSROOT}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${sysroot}")
    string(APPEND CMAKE_CXX_FLAGS_INIT
        " -isystem ${sysroot}/usr/include/${triplet} -isystem ${sysroot}/usr/include")
    # The unpacked shared libraries are found there when linking and, through qemu, when running;
    # an old-style RPATH, unlike RUNPATH, also finds MPFR's own GMP.
    set(CMAKE_EXE_LINKER_FLAGS_INIT
        "-L${sysroot}/usr/lib/${triplet} -Wl,-rpath,${sysroot}/usr/lib/${triplet} -Wl,--disable-new-dtags")
    set(pkgconfig ${sysroot}/usr/lib/${triplet}/pkgconfig)
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "${sysroot}")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${pkgconfig})
