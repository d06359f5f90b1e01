#!/usr/bin/env bash
# Cross-builds the three whole programs and their window tests for armhf (32-bit ARM, as on
# Raspberry Pi OS) with Debian's multiarch Qt into build-armhf-windows/, and runs the window tests
# on Qt's offscreen platform under qemu-user. Not part of scripts/test.sh: see docs/run-reports.md for its
# cost.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install.sh
if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    can_be_root "adding the armhf architecture"
    $sudo dpkg --add-architecture armhf
    apt_get update -qq
fi
# Qt's build tools (moc, uic, rcc) run on this machine; its libraries are the armhf ones.
need crossbuild-essential-armhf qemu-user-static qt6-base-dev qt6-base-dev:armhf \
    libxcb1-dev:armhf libmpfr-dev:armhf libgmp-dev:armhf libgtest-dev:armhf fonts-dejavu-core

dir=build-armhf-windows
start=$SECONDS
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DNUMWIN_CROSS_ARCH=armhf \
    -DQT_HOST_PATH=/usr -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DNUMWIN_WERROR=ON > /dev/null
# The window tests list themselves through qemu while they are built, on the offscreen platform.
QT_QPA_PLATFORM=offscreen cmake --build "$dir" --parallel "$(nproc)" --target quadcheck rowsort \
    sumtable quadcheck_window_tests rowsort_window_tests sumtable_window_tests
built=$SECONDS
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" -R 'Window\.|HostileInput\.|Monkey\.'
echo "armhf windows: build $((built - start)) s, window tests $((SECONDS - built)) s"
