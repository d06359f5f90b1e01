# Sourced by check_windows.sh: builds GMP, MPFR and GoogleTest for 64-bit Windows, static, into
# a prefix, from Debian's own sources at the versions this machine has installed:
#
#   windows_libraries PREFIX
#
# GMP and MPFR come from Debian's source packages, fetched with apt through a private list
# folder that holds one deb-src entry for the mirror and suite the installed libgmp10 came
# from, so that the machine's own apt setup is left as it is. GoogleTest comes from
# /usr/src/googletest (Debian's googletest package). Each library that is built leaves a mark
# in PREFIX, and a second run builds none of them again.

# The mirror and suite of the installed package named: "URI SUITE", from apt-cache policy's line
# under the installed version ("500 http://deb.debian.org/debian bookworm/main amd64 Packages").
origin_of() { # PACKAGE
    apt-cache policy "$1" | awk '
        /^ \*\*\* / { mine = 1; next }
        mine && $2 ~ /^[a-z]+:\/\// { split($3, s, "/"); print $2, s[1]; exit }'
}

# The source package's version as installed for this machine's own architecture, e.g.
# 2:6.2.1+dfsg1-1.1 for libgmp-dev (the cross check installs it for other architectures too).
source_version_of() { # BINARY_PACKAGE
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}

fetch_sources() { # WORKDIR
    local work=$1 origin uri suite
    origin=$(origin_of libgmp10)
    if [ -z "$origin" ]; then
        echo "check_windows: cannot tell which mirror libgmp10 came from (apt-cache policy)" >&2
        return 1
    fi
    read -r uri suite <<<"$origin"
    mkdir -p "$work/apt/sources" "$work/apt/lists/partial"
    echo "deb-src $uri $suite main" >"$work/apt/sources/numwin-src.list"
    local options=(-o Dir::Etc::SourceParts="$work/apt/sources" -o Dir::Etc::SourceList=/dev/null
        -o Dir::State::Lists="$work/apt/lists")
    apt-get "${options[@]}" update -qq
    (cd "$work" && apt-get "${options[@]}" source --download-only -qq \
        "gmp=$(source_version_of libgmp-dev)" "mpfr4=$(source_version_of libmpfr-dev)")
}

# configure && make && make install for the Windows host, static only.
build_autotools() { # SOURCE_DIR PREFIX [CONFIGURE_OPTION...]
    local source=$1 prefix=$2
    shift 2
    (cd "$source" &&
        ./configure -q --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared \
            --enable-static "$@" >/dev/null &&
        make -s -j"${NUMWIN_JOBS:-$(nproc)}" >/dev/null && make -s install >/dev/null)
}

windows_libraries() { # PREFIX
    local prefix work
    prefix=$(realpath -m "$1")
    work=$prefix.src
    mkdir -p "$prefix"
    if [ ! -e "$prefix/.gmp" ] || [ ! -e "$prefix/.mpfr" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        fetch_sources "$work"
        (cd "$work" && dpkg-source -q -x gmp_*.dsc gmp && dpkg-source -q -x mpfr4_*.dsc mpfr)
        # Debian's GMP tarball leaves out the documentation that its Makefile.am names: the
        # build system is made anew, as Debian's own build does.
        (cd "$work/gmp" && autoreconf -fi >/dev/null 2>&1)
        build_autotools "$work/gmp" "$prefix"
        touch "$prefix/.gmp"
        build_autotools "$work/mpfr" "$prefix" --with-gmp="$prefix"
        touch "$prefix/.mpfr"
        rm -rf "$work"
    fi
    if [ ! -e "$prefix/.gtest" ]; then
        rm -rf "$prefix.gtest-build"
        cmake -S /usr/src/googletest -B "$prefix.gtest-build" \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF \
            -Dgtest_disable_pthreads=OFF >/dev/null
        cmake --build "$prefix.gtest-build" --parallel "${NUMWIN_JOBS:-$(nproc)}" >/dev/null
        cmake --install "$prefix.gtest-build" >/dev/null
        rm -rf "$prefix.gtest-build"
        touch "$prefix/.gtest"
    fi
}
