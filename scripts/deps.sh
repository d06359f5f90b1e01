#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, skipping those
# already installed.
set -euo pipefail

packages=(
    cmake g++ pkg-config clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev fonts-dejavu-core
    libwayland-dev qt6-wayland
    libgtest-dev libmpfr-dev help2man
    xvfb xdotool x11-utils imagemagick locales valgrind
    # the screen-reader tests: the accessibility bus on a private D-Bus session, read from Python
    at-spi2-core dbus-daemon python3-pyatspi
    # bench/ and scripts/check_package.sh
    libbenchmark-dev libxdamage-dev time dpkg-dev desktop-file-utils lintian man-db
    # scripts/check_arm64.sh: the cross compiler, qemu, and Debian's multiarch arm64 libraries
    crossbuild-essential-arm64 qemu-user-static libmpfr-dev:arm64 libgmp-dev:arm64
    libgtest-dev:arm64
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The :arm64 packages need the architecture known to dpkg; the update below then lists them.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a comma separator, for the tests that prove reading and showing numbers ignore
# the C library's locale.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
