#!/usr/bin/env bash
# Cross-builds common/, the three computing cores and their tests for other Debian processors,
# runs those tests under qemu-user, and checks that the cross-processor program prints the same
# bytes on each as on this amd64 machine, whose build is given. i386 runs under qemu too, never
# as it is: an amd64 kernel may refuse 32-bit programs (some virtual machines do).
#
#   check_cross.sh [AMD64_BUILD_DIR [ARCH...]]      (default: build/; arm64 armhf i386 s390x ppc64el)
#
# Installs what it needs: the cross compilers, qemu, and each processor's libraries, as Debian's
# multiarch :ARCH packages, or, where apt cannot install those beside the host's own (its libc
# may lag the host's), unpacked from the same packages into build-ARCH/sysroot.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
shift $(($# > 0 ? 1 : 0))
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(arm64 armhf i386 s390x ppc64el)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
libraries=(libmpfr-dev libgmp-dev libgtest-dev)

# One apt-get update for every architecture dpkg does not know yet.
added=0
for arch in "${arches[@]}"; do
    if [ "$arch" != amd64 ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        $sudo dpkg --add-architecture "$arch"
        added=1
    fi
done
missing=()
installed qemu-user-static || missing+=(qemu-user-static)
for arch in "${arches[@]}"; do
    installed "crossbuild-essential-$arch" || missing+=("crossbuild-essential-$arch")
done
if [ $added -eq 1 ] || [ ${#missing[@]} -gt 0 ]; then
    apt_get update -qq
fi
[ ${#missing[@]} -eq 0 ] || apt_get install -y -qq --no-install-recommends "${missing[@]}"

# The libraries of one architecture: multiarch packages when apt can install them, else a sysroot
# holding them and the libraries they need, unpacked without touching the host's packages.
sysroot_option() {
    local arch=$1 dir=build-$1/sysroot
    local wanted=("${libraries[@]/%/:$arch}") missing=()
    for p in "${wanted[@]}"; do installed "$p" || missing+=("$p"); done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    if apt_get install -s --no-install-recommends "${missing[@]}" > /dev/null 2>&1; then
        apt_get install -y -qq --no-install-recommends "${missing[@]}" >&2
        return
    fi
    if [ ! -e "$dir/.complete" ]; then
        echo "apt cannot install the $arch libraries beside the host's; unpacking them" >&2
        rm -rf "$dir" "build-$arch/debs"
        mkdir -p "$dir" "build-$arch/debs"
        # The C library and its locales too, which qemu then takes from here: a big-endian
        # processor cannot read the host's C.UTF-8.
        (cd "build-$arch/debs" && apt-get download -qq "${wanted[@]}" \
            "libmpfr6:$arch" "libgmp10:$arch" "libgmpxx4ldbl:$arch" "libc6:$arch" \
            "libc-bin:$arch" "libgcc-s1:$arch" "libstdc++6:$arch")
        for deb in "build-$arch"/debs/*.deb; do dpkg-deb -x "$deb" "$dir"; done
        touch "$dir/.complete"
    fi
    echo "-DNUMWIN_CROSS_SYSROOT=$PWD/$dir"
}

cmake --build "$native" --target result_bits
"$native"/bin/result_bits > "$native"/result_bits.amd64

for arch in "${arches[@]}"; do
    dir=build-$arch
    options=$(sysroot_option "$arch")
    start=$SECONDS
    # Optimised as the ordinary build (-O2; GCC 12's -O3 warns falsely inside std::string) but
    # without debug information: only the tests and their results matter here.
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DNUMWIN_CROSS_ARCH="$arch" \
        $options -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DNUMWIN_WINDOWS=OFF -DNUMWIN_WERROR=ON > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    built=$SECONDS
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
    prefix=${options#-DNUMWIN_CROSS_SYSROOT=} # qemu's C library, as in cmake/debian-cross.cmake
    case $arch in # qemu's name for the processor
    arm64) cpu=aarch64 ;;
    armhf) cpu=arm ;;
    ppc64el) cpu=ppc64le ;;
    *) cpu=$arch ;;
    esac
    "qemu-$cpu-static" -L "${prefix:-/}" "$dir"/bin/result_bits > "$dir/result_bits.$arch"
    cmp "$native/result_bits.amd64" "$dir/result_bits.$arch"
    echo "$arch: build $((built - start)) s, tests and result_bits $((SECONDS - built)) s;" \
        "all $(wc -l < "$dir/result_bits.$arch") result lines the same as amd64's"
done
