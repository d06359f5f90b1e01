#!/usr/bin/env bash
# Makes the upstream release VERSION from this checkout's committed state:
#
#   bash scripts/release.sh VERSION [DIR]
#
# checks that VERSION is project()'s in CMakeLists.txt and the upstream part of debian/changelog's
# latest version, tags the commit checked out as vVERSION (an annotated tag), and writes
# DIR/numwin-VERSION.tar.xz (DIR defaults to dist/) with git archive: the tagged tree without
# debian/ (export-ignore in .gitattributes), each file dated at the commit's time, so that the
# same tag gives the same bytes on every run. Refuses a tree with uncommitted changes or an
# existing tag. Publishing the tag and the tarball is left to whoever runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "release: $*" >&2; exit 1; }
[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: bash scripts/release.sh VERSION [DIR]"
version=$1 dir=${2:-dist}
tag=v$version

[ -z "$(git status --porcelain)" ] || fail "the tree has uncommitted changes; commit them first"
git rev-parse -q --verify "refs/tags/$tag" >/dev/null && fail "the tag $tag exists already"
cmake_version=$(sed -n 's/^project(numwin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$cmake_version" = "$version" ] || fail "CMakeLists.txt's project() says '$cmake_version', not $version"
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "${package_version%-*}" = "$version" ] ||
    fail "debian/changelog's latest version $package_version is not a packaging of $version"

git tag -a -m "numwin $version" "$tag"
mkdir -p "$dir"
# The modes are the files' own less group and other write (whatever tar.umask says elsewhere),
# and xz runs one thread, so that the bytes depend neither on the user's settings nor on the
# machine's number of cores.
git -c tar.umask=0022 archive --format=tar --prefix="numwin-$version/" "$tag" |
    xz -6 -T1 >"$dir/numwin-$version.tar.xz"
echo "release: tagged $tag; $dir/numwin-$version.tar.xz"
