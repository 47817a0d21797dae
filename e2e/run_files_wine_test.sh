#!/usr/bin/env bash
# What a run owns, for the Windows programs under wine: the file cmd sends
# the reports to (`2> file`, which cmd opens for itself alone) is refused as
# the reports' file, not told as held by another program; and two runs
# started together in one folder never leave a file that is not one run's
# whole work.
#
# Usage: run_files_wine_test.sh CASEGEN_EXE RINGSCORE_EXE SOURCE_DIR (with WINEPREFIX set)
set -euo pipefail
casegen=$1
ringscore=$2
source=$3
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"
# The Windows programs end their lines with CR LF.
newline=$'\r\n'
export WINEDEBUG=-all

refusal="it is the file the reports go to (standard error), not a case file"

# refused_in_cmd PROGRAM EXE FOLDER FILE [reading]: `PROGRAM.exe 2> FILE` in
# cmd, in FOLDER, exits 1, and the refusal of that case file (for writing,
# or for reading) is in the file itself.
refused_in_cmd() {
  local program=$1 exe=$2 folder=$3 file=$4 step=${5:-writing} status=0
  cp "$exe" "$folder/$program.exe"
  (cd "$folder" && "$wine" cmd /c "$program.exe 2> $file") </dev/null || status=$?
  [ "$status" = 1 ] || fail "$program with 2> $file exited with $status"
  [ "$(tr -d '\r' <"$folder/${file//\\//}")" = "$program: $file: cannot open for $step: $refusal" ] ||
    fail "$file holds: $(cat "$folder/${file//\\//}")"
  keep_reports "$folder/${file//\\//}"
}

# ringscore's case 2 is refused; the other cases are scored.
ring="$work/ring"
ring_folder "$ring" "$source/sample"
refused_in_cmd ringscore "$ringscore" "$ring" 'outputs\output02.txt'
for i in $cases; do
  [ "$i" = 2 ] || [ "$(cat "$ring/outputs/output0$i.txt")" = "$(sed 's/$/\r/' "$source/e2e/sample-scores/output0$i.txt")" ] ||
    fail "outputs\\output0$i.txt holds: $(cat "$ring/outputs/output0$i.txt")"
done

# As a ring-case file, it is not read as one: its case alone is skipped.
rm -rf "$ring"
ring_folder "$ring" "$source/sample"
refused_in_cmd ringscore "$ringscore" "$ring" 'inputs\input03.txt' reading
[ ! -s "$ring/outputs/output03.txt" ] || fail "outputs\output03.txt holds: $(cat "$ring/outputs/output03.txt")"

records="$work/records"
mkdir -p "$records/inputs"
refused_in_cmd casegen "$casegen" "$records" 'inputs\input03.txt'

# Two runs of casegen started together, 50 times: each file is whole, and a
# run that did not write one says why.
rm -f "$records/inputs/"*
for trial in $(seq 1 50); do
  (cd "$records" && "$wine" "$casegen" 2>"$work/one.txt"; echo $? >"$work/one-status.txt") </dev/null &
  (cd "$records" && "$wine" "$casegen" 2>"$work/two.txt"; echo $? >"$work/two-status.txt") </dev/null &
  wait
  for run in one two; do
    [ "$(cat "$work/$run-status.txt")" = 0 ] ||
      fail "trial $trial: a run exited with $(cat "$work/$run-status.txt"): $(cat "$work/$run.txt")"
  done
  records "$records" "trial $trial"
done

finish "cmd's 2> file is the reports' file; two runs at once leave whole files"
