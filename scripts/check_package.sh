#!/usr/bin/env bash
# Builds the Debian source package from a release tarball and checks it as Debian would, in a
# fresh Debian system made by mmdebstrap (variant buildd: build-essential only) in a temporary
# folder, to which only the Build-Depends are added:
#
#   bash scripts/check_package.sh [--sid] [--cross "ARCH ..."]
#
#   0. the upstream tarball made by scripts/release.sh from a tag, in a scratch clone (so that no
#      tag is left in this repository) of the checkout as it is, uncommitted changes included;
#   1. the binary packages built without the tests (nocheck), so without their build
#      dependencies, in another folder, under umask 002, a Russian locale and another time zone;
#   2. with every build dependency, built again as a source and binary upload under umask 022,
#      C.UTF-8 and UTC, the tests running in dh_auto_test; both builds' .debs must be identical
#      (cmp; diffoscope's text where they are not);
#   3. lintian --pedantic -E on the .dsc, the .changes and the .debs: no error and no warning, and
#      no informational, pedantic or experimental tag but those in the table "What
#      lintian may still print" of docs/run-reports.md;
#   4. hardening-check on the programs;
#   5. piuparts: installed, removed and purged in a minimal system of the same release;
#   6. autopkgtest (debian/tests) against the installed package;
#   7. in a second fresh system, made and run beside the first, cross-built
#      (dpkg-buildpackage -a ARCH -Pcross,nocheck) for each ARCH of --cross (default
#      "armhf i386"; "" for none), with manual pages identical to the native build's. A processor
#      whose packages the mirror cannot give is named in one line and skipped, or fails the check
#      when CI=true.
#
# The release is Debian 13 (trixie) with its security updates; --sid takes unstable instead. The
# systems are removed when the check ends, also when it fails. Each step's time is printed.
# Needs root (or sudo) for mmdebstrap and network access to deb.debian.org.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=trixie
cross_arches="armhf i386"
while [ $# -gt 0 ]; do
    case $1 in
    --sid) suite=sid ;;
    --cross) cross_arches=${2:?--cross takes a list of architectures}; shift ;;
    *) echo "usage: bash scripts/check_package.sh [--sid] [--cross \"ARCH ...\"]" >&2; exit 2 ;;
    esac
    shift
done

fail() { echo "FAIL (package): $*" >&2; exit 1; }
source scripts/install.sh
can_be_root "building in clean Debian systems"
need mmdebstrap dpkg-dev xz-utils git

# The upstream version is project()'s; scripts/release.sh checks that debian/changelog agrees.
version=$(sed -n 's/^project(numwin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project() line"
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)

work=$(mktemp -d /var/tmp/numwin-package.XXXXXX)
trap '$sudo rm -rf --one-file-system "$work"' EXIT
started=$(date +%s)

mirror=http://deb.debian.org/debian
sources=("deb $mirror $suite main")
aptopts=()
if [ "$suite" = trixie ]; then
    sources+=("deb http://deb.debian.org/debian-security trixie-security main")
else
    # The mirror's unstable is a snapshot whose Release file has passed its Valid-Until date.
    aptopts=(--aptopt='Acquire::Check-Valid-Until "false"')
fi

# piuparts's minimal system of the same release and sources, made while the build runs; the
# build system sees the folder as /piuparts, where "ready" or "failed" says when it is done.
mkdir "$work/piuparts"
(
    status=ready
    $sudo env TMPDIR=/var/tmp mmdebstrap --variant=minbase --quiet "${aptopts[@]}" "$suite" \
        "$work/piuparts/base.tar.gz" "${sources[@]}" >"$work/piuparts/log" 2>&1 || status=failed
    touch "$work/piuparts/$status"
) &

# The release: the checkout's tracked files as they are, as a commit that no branch or stash
# names (git stash create; HEAD when nothing is changed), tagged and archived by release.sh in a
# clone that shares this repository's objects.
export GIT_AUTHOR_NAME=check_package GIT_AUTHOR_EMAIL=check_package@localhost
export GIT_COMMITTER_NAME=$GIT_AUTHOR_NAME GIT_COMMITTER_EMAIL=$GIT_AUTHOR_EMAIL
export GIT_COMMITTER_DATE GIT_AUTHOR_DATE
GIT_COMMITTER_DATE=$(git log -1 --format=%cI) GIT_AUTHOR_DATE=$GIT_COMMITTER_DATE
commit=$(git stash create)
commit=${commit:-$(git rev-parse HEAD)}
git clone --quiet --shared --no-checkout "$PWD" "$work/repo"
git -C "$work/repo" checkout --quiet --detach "$commit"
mkdir "$work/src"
bash "$work/repo/scripts/release.sh" "$version" "$work/src" ||
    fail "scripts/release.sh could not make the release"
mv "$work/src/numwin-$version.tar.xz" "$work/src/numwin_$version.orig.tar.xz"
tar -xJf "$work/src/numwin_$version.orig.tar.xz" -C "$work/src"
[ ! -e "$work/src/numwin-$version/debian" ] || fail "the release tarball holds debian/"
cp -r "$work/repo/debian" "$work/src/numwin-$version/"
(cd "$work/src" && dpkg-source -b "numwin-$version" >/dev/null && rm -r "numwin-$version")
dsc=numwin_$package_version.dsc
cp -r "$work/src" "$work/cross-src"

# What both systems run first: each step's time, and quiet commands whose log shows on failure.
cat >"$work/src/steps.sh" <<'STEPS'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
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
STEPS
cp "$work/src/steps.sh" "$work/cross-src/steps.sh"

cat >"$work/src/inside.sh" <<'INSIDE'
source /src/steps.sh
cd /src
dsc=$1 version=$2 suite=$3

quiet apt.log apt-get build-dep -y -q -P nocheck "./$dsc"
apt_install locales
mkdir -p /tmp/locale
localedef -i ru_RU -f UTF-8 /tmp/locale/ru_RU.UTF-8
step "build dependencies without the tests' (and locales)"

mkdir -p /srv/elsewhere/deeper && cd /srv/elsewhere/deeper
quiet unpack.log dpkg-source -x "/src/$dsc" numwin
(cd numwin && umask 002 && quiet build-nocheck.log env LOCPATH=/tmp/locale LC_ALL=ru_RU.UTF-8 \
    LANGUAGE=ru TZ=JST-9 DEB_BUILD_OPTIONS="nocheck $jobs" dpkg-buildpackage -us -uc -b -Pnocheck)
step "build 1: binary, nocheck, umask 002, ru_RU.UTF-8, TZ=JST-9, /srv/elsewhere/deeper/numwin"

cd /src
quiet apt.log apt-get build-dep -y -q "./$dsc"
step "the tests' build dependencies"

mkdir -p /build && cp numwin_* /build && cd /build
quiet unpack.log dpkg-source -x "$dsc"
(cd "numwin-$version" && umask 022 && quiet build.log env LC_ALL=C.UTF-8 TZ=UTC \
    DEB_BUILD_OPTIONS="$jobs" dpkg-buildpackage -us -uc -F)
grep -E '^(100% tests passed|[0-9]+% tests passed)' /out/build.log || true
step "build 2: source and binary, tests run, umask 022, C.UTF-8, UTC, /build/numwin-*"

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

apt_install lintian devscripts autopkgtest piuparts
step "the checking tools (lintian, devscripts, autopkgtest, piuparts)"
# lintian, like the build, needs no root; it runs as nobody.
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp \
    lintian --pedantic -E -I --tag-display-limit 0 /build/*.dsc /build/*.changes /build/*.deb |
    tee /out/lintian.txt
# Errors and warnings fail; informational, pedantic and experimental tags only those listed, with
# their reasons, in the table "What lintian may still print" of docs/run-reports.md.
allowed='debian-watch-does-not-check-openpgp-signature'
# Unstable's lintian asks for what Debian 13's tools do not know yet (the table's second part).
[ "$suite" != sid ] || allowed+='|older-debian-watch-file-standard|out-of-date-standards-version'
[ "$suite" != sid ] || allowed+='|package-uses-old-debhelper-compat-version'
[ "$suite" != sid ] || allowed+='|redundant-priority-optional-field|redundant-rules-requires-root-no-field'
if grep -E '^[EW]: ' /out/lintian.txt; then
    echo "FAIL (package): lintian reports errors or warnings"; exit 1
fi
if grep -E '^[IPX]: ' /out/lintian.txt | grep -vE " ($allowed)( |$)"; then
    echo "FAIL (package): lintian tags that docs/run-reports.md does not list"; exit 1
fi
echo "lintian: no error, no warning"
step "lintian"

# piuparts installs, removes and purges the package in a minimal system of the same release, made
# beside this one (the sources and the mirror as here), and checks that nothing is left behind.
until [ -e /piuparts/ready ] || [ -e /piuparts/failed ]; do sleep 2; done
[ -e /piuparts/ready ] || { cat /piuparts/log; echo "FAIL (package): no system for piuparts"; exit 1; }
quiet piuparts.log piuparts --basetgz=/piuparts/base.tar.gz --keep-sources-list \
    --distribution="$suite" /build/numwin_*_"$(dpkg --print-architecture)".deb
grep -m 1 -E 'PASS: All tests' /out/piuparts.log
step "piuparts (install, remove, purge)"

mkdir -p /tmp/unpacked && dpkg-deb -x /build/numwin_*_"$(dpkg --print-architecture)".deb /tmp/unpacked
# Not required: the x86 control-flow note, which needs the C library's start files to carry it
# (Debian's do not, so /bin/ls lacks it too), and arm64's branch protection.
hardening-check --nocfprotection --nobranchprotection /tmp/unpacked/usr/bin/* |
    tee /out/hardening.txt
step "hardening-check"

quiet autopkgtest.log autopkgtest -B /build/numwin_*.deb "/build/$dsc" -- null
grep -E '^(programs|metadata) +(PASS|FAIL|SKIP)' /out/autopkgtest.log
step "autopkgtest"
INSIDE

cat >"$work/cross-src/cross.sh" <<'CROSS'
source /src/steps.sh
cd /src
dsc=$1 ci=$2
shift 2
for arch in "$@"; do
    dpkg --add-architecture "$arch"
    quiet apt.log apt-get update
    if ! { apt-get install -y -q --no-install-recommends "crossbuild-essential-$arch" &&
           apt-get build-dep -y -q -a "$arch" -P cross,nocheck "./$dsc"; } >"/out/apt-$arch.log" 2>&1; then
        # A mirror may list a processor's packages yet answer 404 for some of their files.
        unserved=$(sed -n 's|^E: Failed to fetch .*/\([^/ ]*\.deb\)  404 .*|\1|p' "/out/apt-$arch.log" |
                   sed 's/%2[bB]/+/g; s/%3[aA]/:/g; s/%7[eE]/~/g' | sort -u | tr '\n' ' ')
        [ -n "$unserved" ] || { tail -n 60 "/out/apt-$arch.log"; echo "FAIL (package): $arch's build dependencies"; exit 1; }
        echo "cross-build for $arch: the mirror lists but does not serve ${unserved% }"
        [ "$ci" != true ] || { echo "FAIL (package): cross-build for $arch (CI=true)"; exit 1; }
        echo "$arch" >>/out/skipped
        step "cross-build for $arch: skipped"
        continue
    fi
    mkdir -p "/cross/$arch" && cd "/cross/$arch"
    quiet unpack.log dpkg-source -x "/src/$dsc" numwin
    (cd numwin && quiet "build-$arch.log" env DEB_BUILD_OPTIONS="nocheck $jobs" \
        dpkg-buildpackage -a "$arch" -Pcross,nocheck -b -us -uc)
    cp "/cross/$arch"/numwin_*_"$arch".deb /out/
    cd /src
    step "cross-build for $arch (dependencies, build)"
done
CROSS

# in_clean_system SRC LOGS SCRIPT ARGS...: runs SRC/SCRIPT with ARGS in a fresh system of the
# release, SRC as /src and $work/piuparts as /piuparts; what the script leaves in /out is copied
# to LOGS, also when it fails.
in_clean_system() {
    local src=$1 logs=$2 script=$3
    shift 3
    $sudo env TMPDIR=/var/tmp mmdebstrap --variant=buildd --quiet "${aptopts[@]}" \
        --setup-hook='mkdir -p "$1/src" "$1/out" "$1/piuparts"' \
        --customize-hook="sync-in $src /src" \
        --customize-hook="mount --bind $work/piuparts \"\$1/piuparts\"; status=0;
                          chroot \"\$1\" bash /src/$script $* || status=\$?;
                          umount \"\$1/piuparts\";
                          rm -rf $logs && cp -r \"\$1/out\" $logs && exit \$status" \
        "$suite" /dev/null "${sources[@]}"
}

# The logs, the .debs and the upload's files stay in build-package/ for a look afterwards, the
# cross-builds' in build-package-cross/ (build-package-sid/ and so on for unstable).
logs=$PWD/build-package
[ "$suite" = trixie ] || logs+=-$suite
cross_logs=$logs-cross
# The cross-builds run in their own system beside the native one, in a session of their own that
# is ended if the check stops first; their output is shown when they are done.
if [ -n "$cross_arches" ]; then
    # shellcheck disable=SC2086 # one argument per architecture
    setsid bash -c "$(declare -p sudo work suite aptopts sources; declare -f in_clean_system)
        in_clean_system $work/cross-src $cross_logs cross.sh $dsc ${CI:-false} $cross_arches" \
        >"$work/cross.out" 2>&1 &
    cross=$!
    # The cross-builds have usually ended by then, and under set -e a failed kill would end the
    # trap before the folder goes.
    trap '$sudo kill -- -$cross 2>/dev/null || true; wait; $sudo rm -rf --one-file-system "$work"' EXIT
fi
echo "Building the source package numwin $package_version in a fresh $suite system..."
in_clean_system "$work/src" "$logs" inside.sh "$dsc" "$version" "$suite" ||
    fail "the build or a check in the $suite system failed (output above, logs in $logs)"
times=("$logs/times")

if [ -n "$cross_arches" ]; then
    echo "Cross-building for $cross_arches in another fresh $suite system (beside the above)..."
    status=0
    wait "$cross" || status=$?
    cat "$work/cross.out"
    [ $status -eq 0 ] || fail "a cross-build failed (output above, logs in $cross_logs)"
    times+=("$cross_logs/times")
    # The manual pages are the native build's, byte for byte.
    native=$(dpkg --print-architecture)
    mkdir "$work/man"
    dpkg-deb -x "$logs/numwin_${package_version}_$native.deb" "$work/man/$native"
    for deb in "$cross_logs"/numwin_*.deb; do
        [ -e "$deb" ] || continue
        arch=$(dpkg-deb -f "$deb" Architecture)
        dpkg-deb -x "$deb" "$work/man/$arch"
        diff -r "$work/man/$native/usr/share/man/man1" "$work/man/$arch/usr/share/man/man1" ||
            fail "$arch's manual pages differ from $native's"
        echo "cross-build for $arch: $(basename "$deb"), manual pages identical to $native's"
    done
fi
wait

echo "Times:"
cat "${times[@]}" | sed 's/^/  /'
echo "  in all, with making the systems: $(($(date +%s) - started)) s"
skipped=$(cat "$cross_logs/skipped" 2>/dev/null | tr '\n' ' ' || true)
echo "OK (package): numwin $package_version built from a release tarball in a clean $suite system;"
echo "  reproducible, lintian-clean, hardened, piuparts and its autopkgtest pass"
[ -z "$cross_arches" ] ||
    echo "  cross-built for $cross_arches with the native build's manual pages${skipped:+ (skipped: ${skipped% })}"

