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
mounted=()
# shellcheck disable=SC2317 # called by test_lib.sh at exit
cleanup_more() {
  local folder
  for folder in "${mounted[@]}"; do umount -l "$folder" 2>/dev/null || true; done
}
# shellcheck source=e2e/test_lib.sh
. "$source/e2e/test_lib.sh"

g++ -std=c++17 -O1 -pthread -I"$source" "$source/e2e/flush_failing_fs.cc" \
  "$source/e2e/flush_failing_fs_main.cc" -o "$work/flush_failing_fs"

# on_failing_fs FOLDER NAME COMMAND...: runs the command while FOLDER is the
# file system that fails NAME's close; its status in $status, its standard
# error in $work/stderr.
on_failing_fs() {
  local folder=$1 name=$2 helper
  shift 2
  mkfifo "$work/control"
  "$work/flush_failing_fs" "$folder" "$name" <"$work/control" >"$work/ready" &
  helper=$!
  exec 3>"$work/control"
  while [ ! -s "$work/ready" ] && kill -0 "$helper" 2>/dev/null; do sleep 0.1; done
  if [ ! -s "$work/ready" ]; then
    exec 3>&-
    wait "$helper" || exit $?
  fi
  mounted+=("$folder")
  status=0
  "$@" 2>"$work/stderr" </dev/null || status=$?
}
unmount() {
  exec 3>&-  # the helper unmounts when its input ends
  wait
  rm -f "$work/control" "$work/ready"
}

ring="$work/ring"
mkdir -p "$ring/inputs" "$ring/outputs"
for i in 1 2 3 4 5; do printf '2\r\nR0G0B0\r\nR1\r\n' >"$ring/inputs/input0$i.txt"; done
cd "$ring"
on_failing_fs "$ring/outputs" output02.txt env WINEDEBUG=-all "$wine" "$ringscore"
[ "$status" = 1 ] || fail "ringscore exited with $status"
[[ "$(tr -d '\r' <"$work/stderr")" == "ringscore: outputs\\output02.txt: cannot write: "* ]] ||
  fail "ringscore reported: $(cat "$work/stderr")"
[ "$(wc -l <"$work/stderr")" = 1 ] || fail "ringscore reported more: $(cat "$work/stderr")"
# The C runtime has no errno for what wine makes of EDQUOT, and calls it
# "Invalid argument"; Windows' own words say what happened.
! grep -q "Invalid argument" "$work/stderr" || fail "not in the system's words: $(cat "$work/stderr")"
echo "ringscore reported: $(tr -d '\r' <"$work/stderr")"
for i in 1 3 4 5; do
  [ "$(cat "$ring/outputs/output0$i.txt")" = $'1\r\n0\r' ] || fail "outputs\\output0$i.txt is wrong"
done
unmount

records="$work/records"
mkdir -p "$records/inputs"
cd "$records"
on_failing_fs "$records/inputs" input04.txt env WINEDEBUG=-all "$wine" "$casegen"
[ "$status" = 1 ] || fail "casegen exited with $status"
[[ "$(tr -d '\r' <"$work/stderr")" == "casegen: inputs\\input04.txt: cannot write: "* ]] ||
  fail "casegen reported: $(cat "$work/stderr")"
! grep -q "Invalid argument" "$work/stderr" || fail "not in the system's words: $(cat "$work/stderr")"
for i in 1 2 3 5; do
  [ "$(wc -l <"$records/inputs/input0$i.txt")" -ge 2 ] || fail "inputs\\input0$i.txt is wrong"
done
unmount
cd /
finish "a close that fails is reported under wine, and the other cases are written"
