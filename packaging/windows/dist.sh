#!/usr/bin/env bash
# Makes the Windows deliverables from a Windows build's programs: a zip of the three .exe files
# with README.txt, and the NSIS installer (numwin.nsi).
#
#   dist.sh BIN_DIR OUT_DIR VERSION
#
# Writes OUT_DIR/numwin-VERSION-windows-x64.zip and OUT_DIR/numwin-VERSION-setup.exe; the
# programs go in without their symbol tables, which only a debugger reads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1 out=$2 version=$3
stage=$out/numwin-$version
rm -rf "$stage"
mkdir -p "$stage"
for program in quadcheck rowsort sumtable; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$bin/$program.exe"
done
# Windows' own line breaks, for Notepad.
sed 's/$/\r/' "$here/README.txt" >"$stage/README.txt"
zip_file=$(realpath -m "$out/numwin-$version-windows-x64.zip")
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" quadcheck.exe rowsort.exe sumtable.exe README.txt)
makensis -V2 -DVERSION="$version" -DBIN="$(realpath "$stage")" \
    -DOUT="$(realpath -m "$out/numwin-$version-setup.exe")" "$here/numwin.nsi"
