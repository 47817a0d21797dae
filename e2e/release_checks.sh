# What the release tests check of the programs' work, sourced by them: the
# sample ring exercise's expected scores and the form of a record file, in
# one place. Each check calls the script's own `fail` on a fault.
#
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

# records DIR WHAT: DIR/inputs holds five well-formed record files.
records() {
  local i file count end=${newline%$'\n'}
  for i in 1 2 3 4 5; do
    file="$1/inputs/input0$i.txt"
    count=$(head -n 1 "$file" 2>/dev/null | tr -d '\r' || true)
    if ! [[ "$count" =~ ^([1-9]|1[0-9]|20)$ ]] || [ "$(wc -l <"$file")" != $((count + 1)) ] ||
      [ "$(tail -n +2 "$file" | grep -cvE "^[1-9][0-9]{0,6} [1-9][0-9]{0,6} [1-9][0-9]{0,6}$end\$")" != 0 ]; then
      fail "$2: inputs/input0$i.txt is no record file: $(head -c 200 "$file")"
    fi
  done
}
