#!/usr/bin/env bash
# Builds the Debian source package and checks it as Debian would, in a fresh Debian 13 (trixie)
# system made by mmdebstrap (variant buildd: build-essential only) in a temporary folder, to which
# only the Build-Depends are added:
#
#   1. the binary packages built without the tests (nocheck), so without their build
#      dependencies, in another folder, under umask 002, a Russian locale and another time zone;
#   2. with every build dependency, built again as a source and binary upload under umask 022,
#      C.UTF-8 and UTC, the tests running in dh_auto_test; both builds' .debs must be identical
#      (cmp; diffoscope's text where they are not);
#   3. lintian --pedantic on the .dsc, the .changes and the .debs: no error and no warning, and no
#      informational or pedantic tag but those in the README's table "What lintian may still
#      print" (under "The Debian package");
#   4. hardening-check on the programs;
#   5. autopkgtest (debian/tests) against the installed package.
#
# The system is removed when the check ends, also when it fails. Each step's time is printed.
# Needs root (or sudo) for mmdebstrap and network access to deb.debian.org.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
fail() { echo "FAIL (package): $*" >&2; exit 1; }

missing=()
for p in mmdebstrap dpkg-dev xz-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The upstream version is project()'s; the packaging's version adds its own revision to it.
version=$(sed -n 's/^project(numwin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project() line"
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "${package_version%-*}" = "$version" ] ||
    fail "debian/changelog's $package_version is not a packaging of upstream $version"

work=$(mktemp -d /tmp/numwin-package.XXXXXX)
trap '$sudo rm -rf "$work"' EXIT
started=$(date +%s)

# The upstream tarball: the checkout's files without debian/, laid out the same on every run.
mkdir "$work/src"
release_time=$(date -u -d "$(sed -n 's/^set(NUMWIN_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)
git ls-files -z -- . ':!:debian' |
    tar --null -T - --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$release_time" \
        --mode=go-w --transform "s,^,numwin-$version/," -cf - |
    xz -6 >"$work/src/numwin_$version.orig.tar.xz"
tar -xJf "$work/src/numwin_$version.orig.tar.xz" -C "$work/src"
git ls-files -z -- debian | tar --null -T - -cf - | tar -xf - -C "$work/src/numwin-$version"
(cd "$work/src" && dpkg-source -b "numwin-$version" >/dev/null && rm -r "numwin-$version")
dsc=numwin_$package_version.dsc

cat >"$work/src/inside.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cd /src
dsc=$1 version=$2
last=$(date +%s)
step() { # NAME: the time since the previous step, kept for the summary
    local now
    now=$(date +%s)
    echo "$1: $((now - last)) s" | tee -a /out/times
    last=$now
}
# quiet LOG COMMAND...: runs COMMAND, its output in /out/LOG, shown only when it fails.
quiet() {
    local log=/out/$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log"; echo "FAIL (package): $* (log above)"; exit 1; }
}
apt_install() { quiet apt.log apt-get install -y -q --no-install-recommends "$@"; }
jobs=parallel=$(nproc)

quiet apt.log apt-get build-dep -y -q -P nocheck "./$dsc"
apt_install locales
mkdir -p /tmp/locale
localedef -i ru_RU -f UTF-8 /tmp/locale/ru_RU.UTF-8
step "build dependencies without the tests' (and locales)"

mkdir -p /srv/elsewhere/deeper && cd /srv/elsewhere/deeper
quiet unpack.log dpkg-source -x "/src/$dsc" numwin
(cd numwin && umask 002 && quiet build-nocheck.log env LOCPATH=/tmp/locale LC_ALL=ru_RU.UTF-8 \
    LANGUAGE=ru TZ=JST-9 DEB_BUILD_OPTIONS="nocheck $jobs" dpkg-buildpackage -us -uc -b -Pnocheck)
step "build 2: binary, nocheck, umask 002, ru_RU.UTF-8, TZ=JST-9, /srv/elsewhere/deeper/numwin"

cd /src
quiet apt.log apt-get build-dep -y -q "./$dsc"
step "the tests' build dependencies"

mkdir -p /build && cp numwin_* /build && cd /build
quiet unpack.log dpkg-source -x "$dsc"
(cd "numwin-$version" && umask 022 && quiet build.log env LC_ALL=C.UTF-8 TZ=UTC \
    DEB_BUILD_OPTIONS="$jobs" dpkg-buildpackage -us -uc -F)
grep -E '^(100% tests passed|[0-9]+% tests passed)' /out/build.log || true
step "build 1: source and binary, tests run, umask 022, C.UTF-8, UTC, /build/numwin-*"

cp /build/*.deb /build/*.dsc /build/*.changes /build/*.buildinfo /build/*.tar.* /out/
same=yes
for deb in /build/*.deb; do
    other=/srv/elsewhere/deeper/$(basename "$deb")
    if ! cmp "$deb" "$other"; then
        same=no
        [ -x /usr/bin/diffoscope ] || apt_install diffoscope-minimal
        diffoscope --text - "$deb" "$other" || true
    fi
done
[ $same = yes ] || { echo "FAIL (package): the two builds' packages differ"; exit 1; }
echo "reproducible: $(cd /build && ls ./*.deb | xargs -n1 basename | tr '\n' ' ')identical in both builds"
step "reproducibility (cmp)"

apt_install lintian devscripts autopkgtest
step "the checking tools (lintian, devscripts, autopkgtest)"
# lintian, like the build, needs no root; it runs as nobody.
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp \
    lintian --pedantic -I --tag-display-limit 0 /build/*.dsc /build/*.changes /build/*.deb |
    tee /out/lintian.txt
# Errors and warnings fail; informational and pedantic tags only those a real upload clears
# (the README's table "What lintian may still print").
allowed='debian-watch-file-is-missing'
if grep -E '^[EW]: ' /out/lintian.txt; then
    echo "FAIL (package): lintian reports errors or warnings"; exit 1
fi
if grep -E '^[IPX]: ' /out/lintian.txt | grep -vE " ($allowed)( |$)"; then
    echo "FAIL (package): lintian tags the README's table does not list"; exit 1
fi
echo "lintian: no error, no warning"
step "lintian"

mkdir -p /tmp/unpacked && dpkg-deb -x /build/numwin_*_"$(dpkg --print-architecture)".deb /tmp/unpacked
# Not required: the x86 control-flow note, which needs the C library's start files to carry it
# (Debian's do not, so /bin/ls lacks it too), and arm64's branch protection.
hardening-check --nocfprotection --nobranchprotection /tmp/unpacked/usr/bin/* |
    tee /out/hardening.txt
step "hardening-check"

quiet autopkgtest.log autopkgtest -B /build/numwin_*.deb "/build/$dsc" -- null
grep -m 1 -E '^programs ' /out/autopkgtest.log
step "autopkgtest"
INSIDE

# The logs, the .debs and the upload's files stay in build-package/ for a look afterwards.
logs=$PWD/build-package
mirror=http://deb.debian.org/debian
echo "Building the source package numwin $package_version in a fresh Debian 13 system..."
$sudo mmdebstrap --variant=buildd --quiet \
    --setup-hook='mkdir -p "$1/src" "$1/out"' \
    --customize-hook="sync-in $work/src /src" \
    --customize-hook="status=0; chroot \"\$1\" bash /src/inside.sh $dsc $version || status=\$?;
                      rm -rf $logs && cp -r \"\$1/out\" $logs && exit \$status" \
    trixie /dev/null "deb $mirror trixie main" \
    "deb http://deb.debian.org/debian-security trixie-security main" ||
    fail "the build or a check in the Debian 13 system failed (output above, logs in $logs)"

echo "Times:"
sed 's/^/  /' "$logs/times"
echo "  in all, with making the system: $(($(date +%s) - started)) s"
echo "OK (package): numwin $package_version built from source in a clean Debian 13 system;"
echo "  reproducible, lintian-clean, hardened, and its autopkgtest passes"
