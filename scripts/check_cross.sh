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
#
# A processor whose packages apt cannot get from the mirror (a file it answers "404 Not Found"
# for or cannot be fetched, a package it does not list, a dependency it lacks: a mirror may carry
# only some architectures, or lag its own index) is left out in one line naming it and why, and
# the others go on. Those lines are said again at the end and kept in
# AMD64_BUILD_DIR/cross_left_out. With CI=true any processor left out fails the check, once the
# others have run.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
shift $(($# > 0 ? 1 : 0))
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(arm64 armhf i386 s390x ppc64el)

source scripts/install.sh
libraries=(libmpfr-dev libgmp-dev libgtest-dev)
apt_log=$(mktemp)
trap 'rm -f "$apt_log"' EXIT

# What an architecture still needs on this machine (qemu, its cross compilers), and of its own
# packages (the libraries, unless a sysroot holds them).
tools_of() { # ARCH
    installed qemu-user-static || echo qemu-user-static
    installed "crossbuild-essential-$1" || echo "crossbuild-essential-$1"
}
libraries_of() { # ARCH
    local p
    for p in "${libraries[@]/%/:$1}"; do installed "$p" || echo "$p"; done
}
needs() { # ARCH
    [ -n "$(tools_of "$1")" ] ||
        { [ -n "$(libraries_of "$1")" ] && [ ! -e "build-$1/sysroot/.complete" ]; }
}

# One apt-get update, when an architecture is new to dpkg or a package is missing. A mirror that
# lacks an architecture's index fails the update; what that architecture then cannot get is told
# below.
update=0
for arch in "${arches[@]}"; do
    if [ "$arch" != amd64 ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        $sudo dpkg --add-architecture "$arch"
        update=1
    fi
    ! needs "$arch" || update=1
done
if [ $update -eq 1 ]; then
    apt_get update -qq || echo "check_cross: apt-get update failed; going on with the lists it got" >&2
fi

# Installs the packages of one architecture: qemu and its cross compilers on this machine, then
# its libraries, as multiarch packages when apt can install them, else in a sysroot holding them
# and the libraries they need, unpacked without touching the host's packages. Prints the CMake
# option naming the sysroot, if any. Each step's failure is returned by hand: set -e is off in a
# function whose status its caller tests.
prepare() { # ARCH
    local arch=$1 dir=build-$1/sysroot tools missing
    mapfile -t tools < <(tools_of "$arch")
    if [ ${#tools[@]} -gt 0 ]; then
        apt_get install -y -qq --no-install-recommends "${tools[@]}" || return 1
    fi
    mapfile -t missing < <(libraries_of "$arch")
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ ! -e "$dir/.complete" ]; then
        if apt_get install -s --no-install-recommends "${missing[@]}" > /dev/null 2>&1; then
            apt_get install -y -qq --no-install-recommends "${missing[@]}" || return 1
            return 0
        fi
        echo "apt cannot install the $arch libraries beside the host's; unpacking them"
        rm -rf "$dir" "build-$arch/debs"
        mkdir -p "$dir" "build-$arch/debs"
        # The C library and its locales too, which qemu then takes from here: a big-endian
        # processor cannot read the host's C.UTF-8.
        (cd "build-$arch/debs" && apt-get download -qq "${libraries[@]/%/:$arch}" \
            "libmpfr6:$arch" "libgmp10:$arch" "libgmpxx4ldbl:$arch" "libc6:$arch" \
            "libc-bin:$arch" "libgcc-s1:$arch" "libstdc++6:$arch") || return 1
        for deb in "build-$arch"/debs/*.deb; do dpkg-deb -x "$deb" "$dir" || return 1; done
        touch "$dir/.complete"
    fi
    echo "-DNUMWIN_CROSS_SYSROOT=$PWD/$dir" >&3
}

# Why apt could not get the packages, from its messages, when the mirror is why: a file it
# answered 404 or could not fetch, a package it does not list, a dependency it cannot meet.
# Fails for anything else, which is then no reason to leave a processor out.
mirror_reason() { # APT_MESSAGES_FILE
    local line
    if line=$(grep -m 1 -o 'Failed to fetch .*' "$1"); then
        line=${line#Failed to fetch }
        line=$(sed -E 's/ *\[IP: [^]]*\]//; s/  +/ /g' <<<"$line")
        local address=${line%% *} file
        printf -v file '%b' "${address//%/\\x}" # the file's name, without its %-escapes
        echo "the mirror cannot serve ${file##*/}:${line#"$address"}"
    elif line=$(grep -m 1 -oE "Unable to locate package .*|Package '[^']*' has no installation candidate|Can't select candidate version from package [^ ]*" "$1"); then
        echo "the mirror's package lists: $line"
    elif grep -q 'unmet dependencies' "$1"; then
        line=$(grep -m 1 -A 1 'unmet dependencies' "$1" | tail -n 1 | tr -s ' ')
        echo "unmet dependencies:$line"
    elif line=$(grep -m 1 -o 'Unable to fetch .*' "$1"); then
        echo "$line"
    else
        return 1
    fi
}

left_out=()
rm -f "$native/cross_left_out"
cmake --build "$native" --target result_bits_file

for arch in "${arches[@]}"; do
    dir=build-$arch
    # apt's messages are kept to tell why it failed, and shown.
    if ! options=$(prepare "$arch" 3>&1 >"$apt_log" 2>&1); then
        cat "$apt_log" >&2
        reason=$(mirror_reason "$apt_log") || {
            echo "check_cross: installing the $arch packages failed" >&2
            exit 1
        }
        left_out+=("$arch left out: $reason")
        echo "check_cross: $arch left out: $reason" >&2
        continue
    fi
    cat "$apt_log" >&2
    start=$SECONDS
    # Optimised as the ordinary build (-O2; GCC 12's -O3 warns falsely inside std::string) but
    # without debug information: only the tests and their results matter here.
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DNUMWIN_CROSS_ARCH="$arch" \
        $options -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DNUMWIN_WINDOWS=OFF -DNUMWIN_WERROR=ON > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    built=$SECONDS
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
    cmake --build "$dir" --target result_bits_file >/dev/null
    cmp "$native/result_bits.txt" "$dir/result_bits.txt"
    echo "$arch: build $((built - start)) s, tests and result_bits $((SECONDS - built)) s;" \
        "all $(wc -l < "$dir/result_bits.txt") result lines the same as amd64's"
done

if [ ${#left_out[@]} -gt 0 ]; then
    printf 'check_cross: %s\n' "${left_out[@]}" | tee "$native/cross_left_out" >&2
    if [ "${CI:-}" = true ]; then
        echo "check_cross: CI=true, and ${#left_out[@]} of ${#arches[@]} processors were left out" >&2
        exit 1
    fi
fi
