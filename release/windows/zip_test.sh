#!/usr/bin/env bash
# The Windows ZIP as an author gets it: packed, unpacked into a fresh
# folder, and both programs run under wine in its sample folders, as shipped.
#
# Usage: zip_test.sh BUILD_DIR SOURCE_DIR ZIP_NAME (with WINEPREFIX set)
set -euo pipefail
build=$1
source=$2
name=$3
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"

"$source/release/windows/pack-zip.sh" "$build" "$source" "$name" "$work" >/dev/null
(cd "$work" && sha256sum --quiet -c "$name.zip.sha256") || fail "the SHA-256 file does not match"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$work/$name.zip")
top="$work/unpacked/$name"
listing=$(cd "$work/unpacked" && find . -mindepth 1 | sed 's|^\./||' | sort)
# Each program at the top and in its sample folder, as made from sample/.
expected=$(
  echo "$name"
  printf '%s\n' "$name/LICENSE.txt" "$name/README.txt" "$name/THIRD-PARTY-NOTICES.txt" "$name/sample"
  for program in "${programs[@]}"; do
    echo "$name/$program.exe"
    echo "$name/sample/$(sample_of "$program")/$program.exe"
  done
  (cd "$source/sample" && find . -mindepth 1 ! -name .gitkeep | sed "s|^\./|$name/sample/|")
)
expected=$(sort <<<"$expected")
[ "$listing" = "$expected" ] || fail "the ZIP holds:
$listing"

# Notepad's line ends, every line of every text file.
for text in "$top/README.txt" "$top/LICENSE.txt" "$top/THIRD-PARTY-NOTICES.txt" \
  "$top"/sample/ring/inputs/*.txt; do
  if [ "$(grep -c $'\r$' "$text")" != "$(wc -l <"$text")" ]; then
    fail "${text#"$top"/} has lines that do not end in CR LF"
  fi
done

[ "$(tr -d '\r' <"$top/LICENSE.txt")" = "$(cat "$source/LICENSE")" ] || fail "LICENSE.txt is not the licence"
# The notices of what the programs link in: the mingw-w64 runtime, and GCC's
# libraries under their exception.
for notice in "mingw-w64-x86-64-dev" "winpthreads" "GCC RUNTIME LIBRARY EXCEPTION" \
  "GNU GENERAL PUBLIC LICENSE"; do
  grep -q "$notice" "$top/THIRD-PARTY-NOTICES.txt" || fail "THIRD-PARTY-NOTICES.txt lacks: $notice"
done

# The Windows programs end their lines with CR LF.
newline=$'\r\n'
for program in "${programs[@]}"; do
  sample=$(sample_of "$program")
  (cd "$top/sample/$sample" &&
    runs "$program.exe in sample\\$sample" env WINEDEBUG=-all "$wine" "$program.exe")
  did_its_job "$program" "$top/sample/$sample" "$program.exe in sample\\$sample"
done
finish "$name.zip, unpacked, runs both programs in its sample folders"
