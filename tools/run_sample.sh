#!/usr/bin/env bash
# Builds the programs and runs each in a copy of its sample working folder,
# so the shipped samples stay as they are. Prints every file each run wrote.
# Installs the build tools first if they are missing (see tools/packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/packages.sh install build
cmake --preset linux-programs >/dev/null
bin="$PWD/build/linux-programs"
run="$PWD/build/sample-run"
rm -rf "$run"
cp -r sample "$run"

status=0
# "PROGRAM SAMPLE_FOLDER" a line, as the build lists them.
while read -r program folder; do
  [ -n "$folder" ] || continue
  cmake --build --preset linux-programs --target "$program" >/dev/null
  echo "== $program in $run/$folder"
  touch "$run/.before"
  (cd "$run/$folder" && "$bin/$program/$program") || status=$?
  while IFS= read -r file; do
    echo "-- ${file#"$run"/}: $(wc -l <"$file") line(s)"
    cat "$file"
  done < <(find "$run/$folder" -type f -newer "$run/.before" | sort)
done <"$bin/programs.txt"
rm -f "$run/.before"
exit "$status"
