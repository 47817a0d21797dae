#!/usr/bin/env bash
# The Windows programs under wine in a terminal, as an author on Windows meets
# them. wine started in a terminal gives a program a console of its own with
# a keyboard, exactly as a double-click in Explorer does; `wine64 cmd /c`
# makes it share cmd's console, as a shell does. tmux is the terminal: the
# test reads the screen with capture-pane and answers with send-keys.
#
# Usage: console_wine_test.sh CASEGEN_EXE RINGSCORE_EXE (with WINEPREFIX set)
set -euo pipefail
casegen=$1
ringscore=$2
prompt='press Enter to close this window'

if ! command -v tmux >/dev/null; then
  echo "console_wine_test: needs tmux (apt-get install tmux)" >&2
  exit 1
fi

# shellcheck disable=SC2317 # called by test_lib.sh at exit
cleanup_more() { "${tmux[@]}" kill-server 2>/dev/null || true; }
# shellcheck source=tools/test_lib.sh
. "$(dirname "$0")/../tools/test_lib.sh"
# A UTF-8 terminal, as a Windows console shows every name.
export LC_ALL=C.UTF-8
tmux=(tmux -u -S "$work/tmux.sock" -f /dev/null)
"${tmux[@]}" new-session -d -s idle -x 400 -y 40 'sleep 3600'
# A pane stays after its program ends, so a failed row can show its screen.
"${tmux[@]}" set-option -g remain-on-exit on >/dev/null

screen() { "${tmux[@]}" capture-pane -p -t "$1"; }
shows() { [[ "$(screen "$1")" == *"$2"* ]]; }
ended() { [ -s "$work/$1/status" ]; }

# Polls up to a minute for a check to hold.
within_a_minute() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# fail_row ROW WHY: the row failed; its screen shows why.
fail_row() {
  fail "$1: $2"
  echo "--- its screen:" >&2
  screen "$1" | grep -v '^$' >&2 || true
}

# A working folder for one row, with the program copied in as an author does;
# named "$work/ROW$under" ($under: a folder name of an author's, or nothing).
under=
folder() {
  local dir="$work/$1$under" i
  mkdir -p "$dir"
  case $2 in
    ring-*)
      mkdir "$dir/inputs" "$dir/outputs"
      for i in $cases; do printf '2\r\nR0G0B0\r\nR1\r\n' >"$dir/inputs/input0$i.txt"; done
      if [ "$2" = ring-missing-3 ]; then rm "$dir/inputs/input03.txt"; fi
      cp "$ringscore" "$dir/ringscore.exe"
      ;;
    records-*)
      if [ "$2" = records-ok ]; then mkdir "$dir/inputs"; fi
      cp "$casegen" "$dir/casegen.exe"
      ;;
  esac
}

# row NAME LAYOUT PROGRAM LAUNCHER STATUS [REPORT [WHILE_WAITING]]
#   LAUNCHER is "alone" (wine in the terminal: a console of its own), "cmd"
#   (cmd /c in the terminal: cmd's console, shared) or "alone-errors-to-file"
#   (a console of its own, with standard error going to a file, as
#   Start-Process -RedirectStandardError does).
#   REPORT, when given, is what the run must show while it waits for Enter;
#   without it the run must end by itself. WHILE_WAITING, when given, is a
#   cmd command that must succeed in the folder while the run waits.
row() {
  local name=$1 layout=$2 program=$3 launcher=$4 status=$5 report=${6:-} action=${7:-}
  local start="$wine $program"
  [ "$launcher" = cmd ] && start="$wine cmd /c $program"
  [ "$launcher" = alone-errors-to-file ] && start="$wine $program 2>'$work/$name-errors.txt'"
  folder "$name" "$layout"
  # The pause lets the new terminal settle first, as a real one has before
  # anyone double-clicks: wine's console redraws the screen when it does.
  "${tmux[@]}" new-session -d -s "$name" -x 400 -y 40 \
    "sleep 1; cd '$work/$name$under' && env WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all $start;
     echo \$? >'$work/$name/status'"

  if [ -n "$report" ]; then
    if ! within_a_minute shows "$name" "$prompt"; then
      fail_row "$name" "no prompt to press Enter"
      return
    fi
    sleep 2  # time enough for a run that does not wait to end
    if ended "$name"; then
      fail_row "$name" "ended without waiting for Enter"
      return
    fi
    if ! shows "$name" "$report"; then
      fail_row "$name" "the report is not on screen: $report"
      return
    fi
    # Its lines whole: the window is wide enough for the longest.
    "${tmux[@]}" capture-pane -p -J -t "$name" | grep -E "^($programs_pattern): " \
      >"$work/$name-screen.txt" || true
    keep_reports "$work/$name-screen.txt"
    if [ -n "$action" ] &&
      ! (cd "$work/$name$under" && WINEDEBUG=-all "$wine" cmd /c "$action" >/dev/null 2>&1); then
      fail_row "$name" "while it waits, this fails: $action"
      return
    fi
    "${tmux[@]}" send-keys -t "$name" Enter
  fi
  # A waiting run would not end for minutes. Its screen is not read after
  # the end: wine redraws it as the program exits.
  if ! within_a_minute ended "$name"; then
    fail_row "$name" "did not end"
    return
  fi
  if [ "$(cat "$work/$name/status")" != "$status" ]; then
    fail_row "$name" "exit status $(cat "$work/$name/status"), expected $status"
    return
  fi
  echo "ok $name"
}

row ringscore-alone-fails ring-missing-3 ringscore.exe alone 1 \
  'ringscore: inputs\input03.txt: cannot open for reading'
# While it waits, the author fixes the last case's files: nothing holds them.
row ringscore-waits-holding-nothing ring-missing-3 ringscore.exe alone 1 \
  'ringscore: inputs\input03.txt: cannot open for reading' \
  "del inputs\\input0$case_count.txt && ren outputs\\output0$case_count.txt old.txt"
[ ! -e "$work/ringscore-waits-holding-nothing/inputs/input0$case_count.txt" ] ||
  fail "ringscore-waits-holding-nothing: inputs\\input0$case_count.txt is still there"
# The reports went to a file: a window that waited would be blank.
row ringscore-errors-to-file ring-missing-3 ringscore.exe alone-errors-to-file 1
grep -q 'input03.txt: cannot open for reading' "$work/ringscore-errors-to-file-errors.txt" ||
  fail "ringscore-errors-to-file: the reports are not in the file"
row casegen-alone-fails records-no-folder casegen.exe alone 1 \
  'no folder inputs here; make it here if this is the exercise folder'
# Unpacked under a user folder whose name is not ASCII: shown as Explorer
# shows it, not as its UTF-8 bytes in the console's code page.
for author in 'José' 'Иван' '张伟'; do
  under="/Users/$author/Downloads"
  row "casegen-under-$(printf %s "$author" | od -An -tx1 | tr -d ' \n')" records-no-folder \
    casegen.exe alone 1 "$author\\Downloads: no folder inputs here"
done
under=
row ringscore-alone-clean ring-ok ringscore.exe alone 0
row casegen-alone-clean records-ok casegen.exe alone 0
row ringscore-in-cmd-fails ring-missing-3 ringscore.exe cmd 1
row casegen-in-cmd-fails records-no-folder casegen.exe cmd 1
finish "the programs in a console of their own wait only with reports to show, holding no file"
