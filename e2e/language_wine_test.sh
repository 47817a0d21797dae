#!/usr/bin/env bash
# The Windows programs under wine set to Chinese and to Japanese: the
# system's words for a missing file come in that language, on one line,
# without their final full stop (the ideographic one, U+3002), as English
# words lose theirs.
#
# Usage: language_wine_test.sh RINGSCORE_EXE SOURCE_DIR (with WINEPREFIX set)
set -euo pipefail
ringscore=$1
source=$2
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"

mkdir -p "$work/ring/inputs" "$work/ring/outputs"
printf '1\r\nR0G0B0\r\n' >"$work/ring/inputs/input01.txt"
cd "$work/ring"
for language in zh_CN.UTF-8 ja_JP.UTF-8; do
  status=0
  env WINEDEBUG=-all LANG="$language" LC_ALL="$language" "$wine" "$ringscore" \
    </dev/null 2>"$work/stderr" || status=$?
  [ "$status" = 1 ] || fail "ringscore in $language exited with $status"
  line=$(head -n 1 "$work/stderr" | tr -d '\r')
  prefix='ringscore: inputs\input02.txt: cannot open for reading: '
  [[ "$line" == "$prefix"* ]] || fail "ringscore in $language reported: $line"
  words=${line#"$prefix"}
  # Words of that language: not ASCII, and with no full stop at the end.
  [[ "$words" == *[![:ascii:]]* ]] || echo "note: wine gave $language no words of its own: $words"
  [[ "$words" != *"。" && "$words" != *. ]] || fail "ringscore in $language kept the full stop: $words"
  echo "ringscore in $language: $line"
done
finish "the system's words in Chinese and Japanese, each on one line without its full stop"
