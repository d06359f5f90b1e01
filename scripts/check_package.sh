#!/usr/bin/env bash
# Builds the Debian package into build-package/, installs it, starts each installed program
# under Xvfb, presses its button and checks the screen, then removes the package again.
# A numwin package installed before is replaced, and removed at the end.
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
cmake --build "$build" --parallel "$(nproc)" --target quadcheck rowsort sumtable
rm -f "$build"/numwin_*.deb
(cd "$build" && cpack)
deb=$(ls "$PWD/$build"/numwin_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "the library dependencies were not computed: $depends"
[[ $depends == *qt6-qpa-plugins* ]] || fail "no dependency on Qt's platform plugins: $depends"

cleanup() { [ -n "${installed:-}" ] && $sudo apt-get remove -y -qq numwin >/dev/null; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
installed=1

for program in quadcheck rowsort sumtable; do
    [ -x /usr/bin/$program ] || fail "/usr/bin/$program is missing"
    [ -f /usr/share/icons/hicolor/scalable/apps/$program.svg ] || fail "the icon of $program is missing"
    desktop-file-validate /usr/share/applications/$program.desktop ||
        fail "the desktop entry of $program is not valid"
done

# The buttons and checks of tests/programs/buttons.sh, on the installed programs.
for program in quadcheck rowsort sumtable; do
    bash tests/programs/press_and_look.sh /usr/bin/$program
done

echo "OK (package): $(basename "$deb") installs, its three programs run and draw, it removes"
