#!/usr/bin/env bash
# Builds the three programs for 64-bit Windows with Debian's mingw-w64 and checks them under Wine:
# GMP, MPFR and GoogleTest built for Windows from Debian's sources (scripts/windows_libraries.sh),
# the core tests run under Wine, result_bits compared line for line with this machine's, the
# window checks of tests/windows/ (screenshots in build-windows/shots), and the deliverables made
# (build-windows/dist: a zip of the three .exe files and an NSIS installer, which is installed,
# used and uninstalled under Wine).
#
#   check_windows.sh [AMD64_BUILD_DIR]     (default: the cores built here in build-windows/native)
#
# Wine runs in a Wine prefix of its own in a scratch folder, on a private Xvfb; both go at the
# end. The libraries stay in build-windows/prefix, so that a second run does not build them again.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-}
bash scripts/deps.sh windows
export NUMWIN_JOBS=${NUMWIN_JOBS:-$(nproc)}
out=build-windows
start=$SECONDS

source scripts/windows_libraries.sh
windows_libraries "$out/prefix"
libraries=$SECONDS

# The cores on this machine, for result_bits to compare with.
if [ -z "$native" ]; then
    native=$out/native
    cmake -S . -B "$native" -DNUMWIN_WINDOWS=OFF -DBUILD_TESTING=ON -DNUMWIN_WERROR=ON >/dev/null
    cmake --build "$native" --parallel "$NUMWIN_JOBS" --target result_bits >/dev/null
fi
cmake --build "$native" --target result_bits_file >/dev/null

# A private X server with a window manager and a Wine prefix of its own, in a scratch folder
# (x_session.sh's).
set --
work=$(mktemp -d)
source tests/programs/x_session.sh
name=check_windows
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
start_xvfb
start_openbox
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 3 "$work/wineboot.log")"
wineserver -w
booted=$SECONDS

# Optimised as the ordinary build (-O2), without debug information: smaller programs.
cmake -S . -B "$out/build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DNUMWIN_WINDOWS_PREFIX="$PWD/$out/prefix" \
    -DNUMWIN_WINE_RUN="$PWD/tests/windows/wine_run.sh;$WINEPREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DNUMWIN_WERROR=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$out/build" --parallel "$NUMWIN_JOBS"
built=$SECONDS

ctest --test-dir "$out/build" --output-on-failure --parallel "$NUMWIN_JOBS"
cmake --build "$out/build" --target result_bits_file >/dev/null
# A Windows program writes its text file's lines ending in CR LF.
cmp <(sed 's/\r$//' "$out/build/result_bits.txt") "$native/result_bits.txt" ||
    fail "result_bits under Wine differs from $native/result_bits.txt"
echo "check_windows: result_bits under Wine: all $(wc -l <"$native/result_bits.txt") lines" \
    "the same as amd64 Linux's"
tested=$SECONDS

# The windows, as a user drives them; their screenshots stay in build-windows/shots.
mkdir -p "$out/shots"
SHOTS=$out/shots bash tests/windows/windows_check.sh "$out/build/bin"
windows=$SECONDS

# The deliverables, and the installer installed, used and uninstalled.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")
bash packaging/windows/dist.sh "$out/build/bin" "$out/dist" "$version"
bash tests/windows/installer_check.sh "$out/dist/numwin-$version-setup.exe"
(cd "$out/dist" && ls -l "numwin-$version-windows-x64.zip" "numwin-$version-setup.exe" \
    "numwin-$version"/*.exe | awk '{ print "check_windows: " $5 " bytes " $NF }')

echo "check_windows: libraries $((libraries - start)) s, Wine prefix $((booted - libraries)) s," \
    "build $((built - booted)) s, tests and result_bits $((tested - built)) s," \
    "windows $((windows - tested)) s, deliverables and installer $((SECONDS - windows)) s"
