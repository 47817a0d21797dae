#!/usr/bin/env bash
# The Windows ZIP as an author gets it: packed, unpacked into a fresh
# folder, and both programs run under wine in its sample folders, as shipped.
#
# Usage: release_zip_test.sh BUILD_DIR SOURCE_DIR ZIP_NAME (with WINEPREFIX set)
set -euo pipefail
build=$1
source=$2
name=$3
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

cmake -DBUILD_DIR="$build" -DSOURCE_DIR="$source" -DZIP_NAME="$name" -DOUTPUT_DIR="$work" \
  -P "$source/cmake/pack-zip.cmake" >/dev/null
(cd "$work" && sha256sum --quiet -c "$name.zip.sha256") || fail "the SHA-256 file does not match"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$work/$name.zip")
top="$work/unpacked/$name"
listing=$(cd "$work/unpacked" && find . -mindepth 1 | sed 's|^\./||' | sort)
expected="$name
$name/LICENSE.txt
$name/README.txt
$name/casegen.exe
$name/ringscore.exe
$name/sample
$name/sample/records
$name/sample/records/casegen.exe
$name/sample/records/inputs
$name/sample/ring
$name/sample/ring/inputs
$name/sample/ring/inputs/input01.txt
$name/sample/ring/inputs/input02.txt
$name/sample/ring/inputs/input03.txt
$name/sample/ring/inputs/input04.txt
$name/sample/ring/inputs/input05.txt
$name/sample/ring/outputs
$name/sample/ring/ringscore.exe"
[ "$listing" = "$expected" ] || fail "the ZIP holds:
$listing"

# Notepad's line ends, every line of every text file.
for text in "$top/README.txt" "$top/LICENSE.txt" "$top"/sample/ring/inputs/*.txt; do
  if [ "$(grep -c $'\r$' "$text")" != "$(wc -l <"$text")" ]; then
    fail "${text#"$top"/} has lines that do not end in CR LF"
  fi
done

[ "$(tr -d '\r' <"$top/LICENSE.txt")" = "$(cat "$source/LICENSE")" ] || fail "LICENSE.txt is not the licence"

# runs DIR PROGRAM: runs the program in the folder; it must be silent and exit 0.
runs() {
  local status=0
  (cd "$1" && env WINEDEBUG=-all "$wine" "$2" 2>"$work/stderr" </dev/null) || status=$?
  [ "$status" = 0 ] || fail "$2 in ${1#"$top"/} exited with $status"
  [ ! -s "$work/stderr" ] || fail "$2 reported: $(cat "$work/stderr")"
}

# The Windows programs end their lines with CR LF.
# shellcheck source=e2e/release_checks.sh
. "$source/e2e/release_checks.sh"
newline=$'\r\n'
runs "$top/sample/ring" ringscore.exe
scored "$top/sample/ring" "ringscore.exe in sample\\ring"
runs "$top/sample/records" casegen.exe
records "$top/sample/records" "casegen.exe in sample\\records"
[ "$failed" = 0 ] && echo "ok: $name.zip, unpacked, runs both programs in its sample folders"
exit "$failed"
