#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian and as a user would: lintian finds no error
# and no warning; the package, unpacked into a scratch folder, holds each program with its menu
# entry, icon and manual page, the copyright and the changelog, and each program answers
# --version with the package's version and draws when its button is pressed under Xvfb.
#
# The package is also installed for real with apt-get, its installed programs pressed, and
# removed again, but only where no numwin package is installed before (or under CI, CI=true):
# a numwin installed on this machine is never replaced or removed, and the programs are pressed
# from the unpacked package instead.
#
#   check_package.sh [BUILD_DIR]   an existing build folder to package (default: a Release build
#                                  in build-package/)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
fail() { echo "FAIL (package): $*" >&2; exit 1; }

build=${1:-build-package}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNUMWIN_WERROR=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/numwin_*.deb
(cd "$build" && cpack)
deb=$(ls "$PWD/$build"/numwin_*.deb)

version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "$(sed -n '1s/^numwin (\([^)]*\)).*/\1/p' packaging/changelog)" ] ||
    fail "the package's version $version is not the top entry of packaging/changelog"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "the library dependencies were not computed: $depends"
[[ $depends == *qt6-qpa-plugins* ]] || fail "no dependency on Qt's platform plugins: $depends"

# Debian's package checker; the informational tags it may print are listed in the README.
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

work=$(mktemp -d)
cleanup() {
    [ -n "${installed:-}" ] && $sudo apt-get remove -y -qq numwin >/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# has_files ROOT: the package's files are in place under ROOT.
has_files() {
    local root=$1 program
    for program in quadcheck rowsort sumtable; do
        [ -x "$root/usr/bin/$program" ] || fail "$root/usr/bin/$program is missing"
        [ -f "$root/usr/share/icons/hicolor/scalable/apps/$program.svg" ] ||
            fail "the icon of $program is missing"
        desktop-file-validate "$root/usr/share/applications/$program.desktop" ||
            fail "the desktop entry of $program is not valid"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
            "$root/usr/share/man/man1/$program.1.gz" 2>"$work/man" >/dev/null ||
            fail "man cannot show the manual page of $program"
        [ ! -s "$work/man" ] || fail "man warns on the page of $program: $(cat "$work/man")"
    done
    [ -f "$root/usr/share/doc/numwin/copyright" ] || fail "the copyright is missing"
    zcat "$root/usr/share/doc/numwin/changelog.gz" | head -n 1 | grep -q "^numwin ($version)" ||
        fail "the changelog is missing or does not start with this version"
}

# press ROOT: each program under ROOT answers --version and draws when pressed.
press() {
    local root=$1 program
    for program in quadcheck rowsort sumtable; do
        [ "$(env -u DISPLAY "$root/usr/bin/$program" --version)" = "$program $version" ] ||
            fail "$program --version does not say $program $version"
        bash tests/programs/press_and_look.sh "$root/usr/bin/$program"
    done
}

dpkg-deb -x "$deb" "$work/root"
has_files "$work/root"

before=$(dpkg-query -W -f='${db:Status-Status}' numwin 2>/dev/null || true)
if [ "${CI:-}" != true ] && [ -n "$before" ] && [ "$before" != not-installed ]; then
    press "$work/root"
    echo "OK (package): $(basename "$deb") passes lintian and its three programs run and draw;"
    echo "  not installed for real, since a numwin package is on this machine ($before) and stays"
    exit 0
fi

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
installed=1
has_files ""
press ""
$sudo apt-get remove -y -qq numwin >/dev/null
installed=""
after=$(dpkg-query -W -f='${db:Status-Status}' numwin 2>/dev/null || true)
[ -z "$after" ] || [ "$after" = not-installed ] || fail "numwin is still on the machine: $after"

echo "OK (package): $(basename "$deb") passes lintian, installs, its three programs run and draw,"
echo "  and it removes"
