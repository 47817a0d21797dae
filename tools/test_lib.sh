# shellcheck shell=bash
# What the test scripts share, the end-to-end ones and the release's,
# sourced by them: a temporary folder that goes at exit, `fail` and the
# closing tally, wine as the tests run it, `runs`, the number of cases, and
# the checks of the programs' work: the sample ring exercise's expected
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

# keep_reports FILE...: the program's report lines in each FILE are kept
# for the tests that check every line against the message catalogue, in
# the log the build names (KIT_REPORT_LOG); nothing where it names none.
keep_reports() {
  [ -n "${KIT_REPORT_LOG-}" ] || return 0
  cat "$@" | tr -d '\r' >>"$KIT_REPORT_LOG"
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

# The number of cases, as the programs have it: the one place it is set.
kit_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case_count=$(sed -n 's/^inline constexpr int kCaseCount = \([0-9][0-9]*\);$/\1/p' \
  "$kit_source/common/cases/case_path.h")
[ -n "$case_count" ] || { echo "FAIL: no kCaseCount in common/cases/case_path.h" >&2; exit 1; }
# shellcheck disable=SC2034 # for the scripts that source this
cases=$(seq 1 "$case_count")

# The programs, as the build lists them: CMake gives KIT_PROGRAMS to the
# release's packers and tests. Elsewhere (a documents' test run by hand)
# they are the programs that have a manual page, one each.
programs=()
if [ -n "${KIT_PROGRAMS:-}" ]; then
  read -r -a programs <<<"$KIT_PROGRAMS"
else
  for page in "$kit_source"/release/man/*.1; do programs+=("$(basename "$page" .1)"); done
fi
# One of them, as an extended regular expression: "(casegen|ringscore)".
# shellcheck disable=SC2034 # for the scripts that source this
programs_pattern="($(IFS='|'; echo "${programs[*]}"))"

# unknown PROGRAM WHAT: a program of KIT_PROGRAMS that this file does not
# know yet: says what it lacks, and fails.
unknown() {
  echo "FAIL: $1: tools/test_lib.sh does not know $2; add $1 to its case statements" >&2
  return 1
}

# sample_of PROGRAM: the sample exercise folder of PROGRAM, in sample/.
sample_of() {
  case $1 in
    ringscore) echo ring ;;
    casegen) echo records ;;
    *) unknown "$1" "its sample exercise folder in sample/" ;;
  esac
}

# exercise_folder PROGRAM DIR EXAMPLES: a fresh exercise folder DIR for
# PROGRAM, from the sample folders in EXAMPLES: ringscore's holds the
# sample's ring-case files and an empty outputs folder, casegen's an empty
# inputs folder.
exercise_folder() {
  case $1 in
    ringscore) ring_folder "$2" "$3" ;;
    casegen) mkdir -p "$2/inputs" ;;
    *) unknown "$1" "what its exercise folder holds" ;;
  esac
}

# writes_in PROGRAM: the folder of the exercise folder PROGRAM writes its
# case files in.
writes_in() {
  case $1 in
    ringscore) echo outputs ;;
    casegen) echo inputs ;;
    *) unknown "$1" "the folder it writes its case files in (none, for a program that writes none)" ;;
  esac
}

# ring_folder DIR EXAMPLES: a fresh ring exercise folder with the sample's inputs.
ring_folder() {
  mkdir -p "$1/outputs"
  cp -r "$2/ring/inputs" "$1/inputs"
}

# did_its_job PROGRAM DIR WHAT: PROGRAM, run in the exercise folder DIR,
# left there what it must: the sample's scores, or a case set.
did_its_job() {
  case $1 in
    ringscore) scored "$2" "$3" ;;
    casegen) records "$2" "$3" ;;
    *) unknown "$1" "what checks its work" ;;
  esac
}

# scored DIR WHAT: DIR/outputs holds the score files of the sample
# (sample/ring), as e2e/sample-scores holds them, with $newline line ends.
scored() {
  local i want got
  for i in $(seq 1 "$case_count"); do
    want=$(sed "s/\$/${newline%$'\n'}/" "$kit_source/e2e/sample-scores/output0$i.txt"; echo x)
    got=$(cat "$1/outputs/output0$i.txt" 2>/dev/null; echo x)
    [ "$got" = "$want" ] || fail "$2: outputs/output0$i.txt holds: ${got%x}"
  done
}

# records DIR WHAT: DIR/inputs holds a well-formed record file a case: a count
# from 1 to 20, then that many records of three values from 1 to 1000000.
records() {
  local i file count end=${newline%$'\n'} value='([1-9][0-9]{0,5}|1000000)'
  for i in $(seq 1 "$case_count"); do
    file="$1/inputs/input0$i.txt"
    count=$(head -n 1 "$file" 2>/dev/null | tr -d '\r' || true)
    if ! [[ "$count" =~ ^([1-9]|1[0-9]|20)$ ]] || [ "$(wc -l <"$file")" != $((count + 1)) ] ||
      [ "$(tail -n +2 "$file" | grep -cvE "^$value $value $value$end\$")" != 0 ]; then
      fail "$2: inputs/input0$i.txt is no record file: $(head -c 200 "$file")"
    fi
  done
}

# build_failing_fs: builds the tests' FUSE file system whose close fails
# (e2e/flush_failing_fs_main.cc) for this machine, as $work/flush_failing_fs.
build_failing_fs() {
  # shellcheck disable=SC2046 # pkg-config's flags are words of their own
  g++ -std=c++17 -O1 -pthread -I"$kit_source" $(pkg-config --cflags fuse3) \
    "$kit_source/e2e/flush_failing_fs.cc" "$kit_source/e2e/flush_failing_fs_main.cc" \
    $(pkg-config --libs fuse3) -o "$work/flush_failing_fs"
}
