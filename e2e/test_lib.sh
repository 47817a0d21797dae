# shellcheck shell=bash
# What the test scripts share, sourced by them: a temporary folder that goes
# at exit, `fail` and the closing tally, wine as the tests run it, `runs`,
# and the checks of the programs' work: the sample ring exercise's expected
# scores and the form of a record file, in one place.
#
# A script that must undo more at exit (a mount, a terminal) defines
# `cleanup_more` before it sources this.

work=$(mktemp -d)
cleanup() {
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A failure is also noted in a file, so that one in a subshell ((cd DIR &&
# runs ...)) counts too.
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
  touch "$work/failed"
}

# finish WHAT: says that WHAT held, when nothing failed, and exits with the
# tally.
finish() {
  [ ! -e "$work/failed" ] || failed=1
  [ "$failed" = 0 ] && echo "ok: $1"
  exit "$failed"
}

# Debian's wine64 itself, not the wrapper of the optional wine package.
# shellcheck disable=SC2034 # for the scripts that source this
wine=/usr/lib/wine/wine64

# runs WHAT COMMAND...: the command exits 0 and reports nothing.
runs() {
  local what=$1 status=0
  shift
  "$@" 2>"$work/stderr" </dev/null || status=$?
  [ "$status" = 0 ] || fail "$what exited with $status"
  [ ! -s "$work/stderr" ] || fail "$what reported: $(cat "$work/stderr")"
}

# A line end is "\n", or "\r\n" for the Windows programs: set $newline.
newline=$'\n'

# The sample's scores (sample/ring), case by case.
declare -A sample_scores=([1]="1 0 1" [2]="" [3]="1 1 0 2" [4]="10" [5]="1 1 0")

# scored DIR WHAT: DIR/outputs holds the sample's five score files.
scored() {
  local i s want got
  for i in 1 2 3 4 5; do
    want=""
    for s in ${sample_scores[$i]}; do want+="$s$newline"; done
    got=$(cat "$1/outputs/output0$i.txt" 2>/dev/null; echo x)
    [ "${got%x}" = "$want" ] || fail "$2: outputs/output0$i.txt holds: ${got%x}"
  done
}

# records DIR WHAT: DIR/inputs holds five well-formed record files: a count
# from 1 to 20, then that many records of three values from 1 to 1000000.
records() {
  local i file count end=${newline%$'\n'} value='([1-9][0-9]{0,5}|1000000)'
  for i in 1 2 3 4 5; do
    file="$1/inputs/input0$i.txt"
    count=$(head -n 1 "$file" 2>/dev/null | tr -d '\r' || true)
    if ! [[ "$count" =~ ^([1-9]|1[0-9]|20)$ ]] || [ "$(wc -l <"$file")" != $((count + 1)) ] ||
      [ "$(tail -n +2 "$file" | grep -cvE "^$value $value $value$end\$")" != 0 ]; then
      fail "$2: inputs/input0$i.txt is no record file: $(head -c 200 "$file")"
    fi
  done
}
