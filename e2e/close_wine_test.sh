#!/usr/bin/env bash
# The Windows programs under wine, on a file system that reports a failed
# write only at the close, as SMB may for a network folder over its quota:
# the case is reported, the run exits 1, and the other cases are written.
# The file system is the tests' own FUSE one, built here for the host.
#
# Usage: close_wine_test.sh CASEGEN_EXE RINGSCORE_EXE SOURCE_DIR (with WINEPREFIX set)
# Exits 77 (skipped) where it cannot mount (not root, no /dev/fuse).
set -euo pipefail
casegen=$1
ringscore=$2
source=$3
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"

build_failing_fs

# on_failing_fs FOLDER NAME COMMAND...: runs the command while FOLDER is the
# file system that fails NAME's close; its status in $status, its standard
# error in $work/stderr, and what FOLDER then held in $work/kept. Skips the
# test where it cannot mount.
on_failing_fs() {
  local folder=$1 name=$2
  shift 2
  rm -rf "$work/kept"
  mkdir "$work/kept"
  status=0
  # shellcheck disable=SC2016 # the inner script's own arguments
  "$work/flush_failing_fs" "$folder" "$name" -- \
    bash -c '"${@:3}" 2>"$2/../stderr"; s=$?; cp -a "$1"/. "$2"/; exit $s' _ "$folder" "$work/kept" \
    "$@" </dev/null 2>"$work/helper-stderr" || status=$?
  if [ "$status" = 77 ]; then
    cat "$work/helper-stderr"
    exit 77
  fi
}

ring="$work/ring"
mkdir -p "$ring/inputs" "$ring/outputs"
for i in $cases; do printf '2\r\nR0G0B0\r\nR1\r\n' >"$ring/inputs/input0$i.txt"; done
cd "$ring"
on_failing_fs "$ring/outputs" output02.txt env WINEDEBUG=-all "$wine" "$ringscore"
[ "$status" = 1 ] || fail "ringscore exited with $status"
[[ "$(tr -d '\r' <"$work/stderr")" == "ringscore: outputs\\output02.txt: cannot write: "* ]] ||
  fail "ringscore reported: $(cat "$work/stderr")"
[ "$(wc -l <"$work/stderr")" = 1 ] || fail "ringscore reported more: $(cat "$work/stderr")"
# The C runtime has no errno for what wine makes of EDQUOT, and calls it
# "Invalid argument"; Windows' own words say what happened.
! grep -q "Invalid argument" "$work/stderr" || fail "not in the system's words: $(cat "$work/stderr")"
keep_reports "$work/stderr"
echo "ringscore reported: $(tr -d '\r' <"$work/stderr")"
for i in $cases; do
  [ "$i" = 2 ] || [ "$(cat "$work/kept/output0$i.txt")" = $'1\r\n0\r' ] || fail "outputs\\output0$i.txt is wrong"
done

records="$work/records"
mkdir -p "$records/inputs"
cd "$records"
on_failing_fs "$records/inputs" input04.txt env WINEDEBUG=-all "$wine" "$casegen"
[ "$status" = 1 ] || fail "casegen exited with $status"
[[ "$(tr -d '\r' <"$work/stderr")" == "casegen: inputs\\input04.txt: cannot write: "* ]] ||
  fail "casegen reported: $(cat "$work/stderr")"
! grep -q "Invalid argument" "$work/stderr" || fail "not in the system's words: $(cat "$work/stderr")"
for i in $cases; do
  [ "$i" = 4 ] || [ "$(wc -l <"$work/kept/input0$i.txt")" -ge 2 ] || fail "inputs\\input0$i.txt is wrong"
done

# A full disk (a small tmpfs, mounted as root where the test can): every
# case is reported, at the open or at the write, in the system's words
# rather than the C runtime's.
full="$work/full"
mkdir -p "$full"
# shellcheck disable=SC2317 # called by test_lib.sh at exit
cleanup_more() { umount -l "$full" 2>/dev/null || true; }
if mount -t tmpfs -o size=16k tmpfs "$full" 2>/dev/null; then
  mkdir "$full/inputs"
  head -c 65536 /dev/zero >"$full/padding" 2>/dev/null || true  # fills it
  cd "$full"
  status=0
  env WINEDEBUG=-all "$wine" "$casegen" 2>"$work/stderr" </dev/null || status=$?
  cd /
  [ "$status" = 1 ] || fail "casegen on a full disk exited with $status"
  [ "$(grep -Ec '^casegen: inputs.input0[0-9]*.txt: cannot (open for )?writ' "$work/stderr")" = "$case_count" ] ||
    fail "casegen on a full disk reported: $(cat "$work/stderr")"
  ! grep -Eq "Invalid argument|No space left on device" "$work/stderr" ||
    fail "in the C runtime's words, not the system's: $(cat "$work/stderr")"
  keep_reports "$work/stderr"
  echo "casegen on a full disk reported: $(head -n 1 "$work/stderr" | tr -d '\r')"
  umount "$full"
fi

# A disk that fills in the middle of a score file: the write that fails,
# or takes only part of a line, is told in the system's words as well (the
# C runtime's _write would turn a short write into EINVAL).
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  mkdir -p "$work/filling/inputs"
  ln -s "$full" "$work/filling/outputs"
  for i in $cases; do printf '2\r\nR0G0B0\r\nR1\r\n' >"$work/filling/inputs/input0$i.txt"; done
  # The last case: 50000 score lines of three bytes, more than the disk
  # holds beside a page for each of the other score files.
  awk 'BEGIN { print 50000; for (k = 0; k < 50000; k++) print "R0G0B0" }' \
    >"$work/filling/inputs/input0$case_count.txt"
  cd "$work/filling"
  status=0
  env WINEDEBUG=-all "$wine" "$ringscore" 2>"$work/stderr" </dev/null || status=$?
  cd /
  [ "$status" = 1 ] || fail "ringscore on a filling disk exited with $status"
  [[ "$(tr -d '\r' <"$work/stderr")" == "ringscore: outputs\\output0$case_count.txt: cannot write: "* ]] ||
    fail "ringscore on a filling disk reported: $(cat "$work/stderr")"
  [ "$(wc -l <"$work/stderr")" = 1 ] || fail "ringscore on a filling disk reported more: $(cat "$work/stderr")"
  ! grep -Eq "Invalid argument|No space left on device" "$work/stderr" ||
    fail "in the C runtime's words, not the system's: $(cat "$work/stderr")"
  [ "$(stat -c %s "$full/output0$case_count.txt")" -gt 0 ] || fail "the score file was not filled part way"
  for i in $(seq 1 $((case_count - 1))); do
    [ "$(cat "$full/output0$i.txt")" = $'1\r\n0\r' ] || fail "outputs\\output0$i.txt is wrong"
  done
  keep_reports "$work/stderr"
  echo "ringscore on a filling disk reported: $(tr -d '\r' <"$work/stderr")"
  umount "$full"
fi
cd /
finish "a close that fails, a full disk and one that fills mid-file are reported under wine, and the other cases are written"
