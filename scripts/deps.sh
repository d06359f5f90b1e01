#!/usr/bin/env bash
# Installs the Debian packages a task needs, skipping those already installed:
#
#   deps.sh run    what building and running the programs needs (scripts/run.sh)
#   deps.sh test   that and what every test and check needs (scripts/test.sh); the default
#   deps.sh windows  what the Windows build and its checks under Wine need
#                    (scripts/check_windows.sh)
#
# Each name is one that Debian 12 and Debian 13 both carry, without a compiler version in it,
# unless said otherwise beside it.
set -euo pipefail

profile=${1:-test}
# Building the programs and showing their windows.
packages=(
    cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
    fonts-dejavu-core libmpfr-dev qt6-l10n-tools
    # The display check asks a Wayland compositor itself; Qt's Wayland platform shows the
    # windows there.
    libwayland-dev qt6-wayland
)
case $profile in
run) ;;
test)
    packages+=(
        # The tests, the format check and the sanitized build with its fuzz targets (llvm names
        # the functions in sanitizer reports).
        clang libclang-rt-dev llvm clang-format libgtest-dev help2man
        xvfb xdotool xclip x11-utils imagemagick locales valgrind
        # The speed check's long double-click interval, told to the programs through XSETTINGS.
        xsettingsd
        # The screen-reader tests: the accessibility bus on a private D-Bus session, read from
        # Python, and Orca itself under a window manager.
        at-spi2-core dbus-daemon python3-pyatspi orca openbox procps
        # The desktop sessions (tests/programs/desktop.sh): sway with its key, screenshot and
        # clipboard tools, GNOME's mutter driven over D-Bus, weston and KWin.
        sway wtype grim wl-clipboard jq mutter python3-dbus weston kwin-wayland
        # The styles check (tests/ui/styles_test.cpp, tests/programs/styles.sh): Adwaita and its
        # dark variant, and Qt's gtk3 platform theme.
        adwaita-qt6 qt6-gtk-platformtheme
        # bench/ and scripts/check_package.sh
        libbenchmark-dev libxdamage-dev time dpkg-dev desktop-file-utils lintian man-db
    )
    # KDE's Breeze has a Qt 6 style from Debian 13 on; Debian 12's kde-style-breeze is Qt 5's.
    # shellcheck disable=SC1091
    if [ "$(. /etc/os-release && echo "${VERSION_ID:-99}")" != 12 ]; then
        packages+=(kde-style-breeze)
    fi
    ;;
windows)
    # The cores on this machine too (result_bits is compared with Linux's), the mingw-w64 cross
    # compiler, what builds GMP and MPFR from Debian's sources, Wine (64-bit programs only here),
    # NSIS for the installer, and the window checks' X server, keys and screenshots.
    packages=(
        cmake make g++ pkg-config libmpfr-dev libgtest-dev googletest
        g++-mingw-w64-x86-64-posix dpkg-dev autoconf automake libtool m4
        wine wine64 nsis zip xvfb xdotool xclip x11-utils imagemagick openbox locales
    )
    ;;
*)
    echo "usage: bash scripts/deps.sh [run|test|windows]" >&2
    exit 2
    ;;
esac

source "$(dirname "$0")/install.sh"
need "${packages[@]}"
# A locale with a comma separator, for the tests that prove reading and showing numbers ignore
# the C library's locale.
if [ "$profile" != run ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    can_be_root "making the ru_RU.UTF-8 locale"
    $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
# Wine takes the Windows user's locale from LANG, and a point separator from en_US, which glibc
# must know for Wine to read the window titles' UTF-8 under it.
if [ "$profile" = windows ] && ! locale -a 2>/dev/null | grep -qix 'en_US.utf8'; then
    can_be_root "making the en_US.UTF-8 locale"
    $sudo localedef -i en_US -f UTF-8 en_US.UTF-8
fi
