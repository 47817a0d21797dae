#!/usr/bin/env bash
# Every line that the tests made the programs print is documented: each
# line is reduced to its form (a path, a quoted text, a number, a code
# point or a byte become a placeholder, and the system's own words after
# "cannot ...: " are set apart), and that form must stand in each document
# of its platform, reduced the same way: README.md's messages and the
# program's manual page for the Linux programs, the ZIP's README.txt for
# the Windows ones. Each clause of a line (the programs join them with
# "; ") must stand there: whole, or, for a count, a ring string or a
# look-alike, as what follows the quote (README.md's "also `is
# negative`"), or, for a file that could not be opened, as the kit's own
# reason (a document says "also for writing").
#
# Usage: reports_test.sh LOG SOURCE_DIR linux|windows
#   LOG holds the report lines, as the end-to-end tests kept them.
set -euo pipefail
log=$1
source=$2
platform=$3
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"
[ -s "$log" ] || { echo "FAIL: no reports were kept in $log: run the end-to-end tests first" >&2; exit 1; }

# reduce: each line of standard input as its form.
reduce() {
  # A quote of a file's text, after what the programs quote it with; a
  # character or a byte named in a quote's place, by its kind alone (the
  # documents list the names). A path: a folder or a case file, with "/" or
  # "\" in it, and a line. The system's words: after "cannot ...: ", up to
  # a ";", unless they are the kit's own ("it is ...", "the file is ...",
  # "the path is ...").
  sed -E \
    -e 's/…/.../g' \
    -e 's/\\e/\\/g; s/\\-/-/g' \
    -e 's/(count|ring string|holds|has a [a-z ]+) "([^"\\]|\\.)*"/\1 "Q"/g' \
    -e 's/\\x[0-9A-F]{2}/\\xB/g' \
    -e 's/holds (a|an) [^(;"]* \(U\+[0-9A-F]{4,6}\)/holds a CHARACTER (U+X)/g' \
    -e 's/has (a digit|a punctuation mark|a control character) "Q"/has a CHARACTER "Q"/g' \
    -e "s/^($programs_pattern|PROGRAM): ([A-Za-z]:)?[^:\" ]*[/\\\\][^:\"]*(:[0-9]+)?: /\\1: PATH: /" \
    -e 's/(cannot (open for reading|open for writing|read|write)): (it is |the file is |the path is )/\1:@@\3/' \
    -e 's/(cannot (open for reading|open for writing|read|write|look in this folder|tell which folder this is)): [^;]*/\1: SYS/' \
    -e 's/:@@/: /' \
    -e 's/[0-9]+/N/g'
}

# The documents of each program on this platform, reduced, each as one
# line (a sentence may wrap anywhere) ended by a NUL: on Linux README.md's
# messages and the manual page.
documents() {
  case $platform in
    linux)
      sed -n '/^## Exit status and messages/,/^<!-- The packages install/p' "$source/README.md" |
        reduce | tr -s '\n ' '  '
      printf '\0'
      reduce <"$source/release/man/$1.1" | tr -s '\n ' '  '
      printf '\0'
      ;;
    windows)
      tr -d '\r' <"$source/release/windows/README.txt" | reduce | tr -s '\n ' '  '
      printf '\0'
      ;;
  esac
}

# documented CLAUSE DOC: the clause stands in the document: whole; or what
# follows a quote of a count, a ring string or a look-alike; or, for a
# case file that could not be opened, read or written, the reason, where
# it is the kit's own (a document says "also for reading").
documented() {
  local clause=$1 doc=$2 part
  [[ "$doc" == *"$clause"* ]] && return 0
  part=$(sed -E 's/^(count|ring string|[a-z]+ holds) "Q" ?//' <<<"$clause")
  [[ "$part" != "$clause" && "$doc" == *"$part"* ]] && return 0
  part=${clause#cannot open for reading: }
  part=${part#cannot open for writing: }
  [[ "$part" != "$clause" && "$part" != SYS* && "$doc" == *"$part"* ]]
}

for program in "${programs[@]}"; do
  docs=()
  while IFS= read -r -d '' doc; do docs+=("$doc"); done < <(documents "$program")
  while IFS= read -r form; do
    message=${form#"$program: "}
    message=${message#PATH: }
    # Each clause of the line ("...; ...") stands on its own in a document.
    while IFS= read -r clause; do
      for doc in "${docs[@]}"; do
        documented "$clause" "$doc" ||
          fail "$platform: not in $(cut -c1-40 <<<"$doc"): \"$clause\", of: $form"
      done
    done <<<"${message//; /$'\n'}"
  done < <(tr -d '\r' <"$log" | grep -a "^$program: " | reduce | sort -u)
done
finish "every form of report that the tests made the $platform programs print is documented"
