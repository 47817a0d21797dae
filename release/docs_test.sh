#!/usr/bin/env bash
# The documents that list the programs' messages agree, each holds what its
# platform's programs print, and the manual pages are clean roff.
# README.md's table is the list, each message once, marked with the
# platforms it appears on: a meaning that starts "Windows:" only Windows'
# programs print, one that starts "Linux:" only the Linux ones, and any
# other both. Each message, from the words after "PROGRAM: PATH[:LINE]: "
# on, must be in release/windows/README.txt (with "..." for "…") unless
# only Linux prints it, and then must not be; and in the manual page of its
# program (both pages for a message of either) unless only Windows prints
# it, and then must not be. Each document is written for its readers
# (Markdown, Notepad, man), so none is made from another; this test keeps
# them together.
#
# It also checks that every release named in the READMEs and the manual
# pages carries the version of project(), the one place it is set.
#
# Usage: docs_test.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1
version=$2
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"

for doc in README.md release/windows/README.txt; do
  stale=$(grep -oE 'casekit[-_][0-9]+\.[0-9]+\.[0-9]+' "$source/$doc" | grep -vF "casekit-$version" |
    grep -vF "casekit_$version" | sort -u || true)
  [ -z "$stale" ] || fail "$doc names another version than $version: $stale"
done

# Each page as the release holds it (dated): groff's and mandoc's warnings,
# and no word or path broken at a line end at 80 columns. mandoc's style
# notes on long input lines are not counted: a message stays one line, as
# the program prints it.
for page in "$source"/release/man/*.1; do
  sed -e 's/@KIT_RELEASE_DATE@/2026-01-01/' -e "s/@PROJECT_VERSION@/$version/" "$page" \
    >"$work/${page##*/}"
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/${page##*/}" 2>"$work/warnings") ||
    fail "man cannot show $page"
  [ ! -s "$work/warnings" ] || fail "groff warns about ${page##*/}: $(cat "$work/warnings")"
  lint=$(mandoc -Tlint -W warning "$work/${page##*/}" 2>&1) || fail "mandoc on ${page##*/}: $lint"
  broken=$(grep -E '(‐|-)$' <<<"$shown" || true)
  [ -z "$broken" ] || fail "${page##*/} breaks a word at a line end: $broken"
done

# README.txt's prose fits Notepad without word wrap (80 columns); a
# message stays whole, as printed, so that it can be searched for.
long=$(tr -d '\r' <"$source/release/windows/README.txt" |
  awk -v programs="^($programs_pattern|PROGRAM): " 'length($0) > 80 && $0 !~ programs { print NR ": " $0 }')
[ -z "$long" ] || fail "release/windows/README.txt has prose lines over 80 characters: $long"

# The first column of the message table, one message a line, marked with
# a leading "W" (only Windows prints it), "L" (only Linux) or " " (both).
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
messages=$(sed -n '/^| message | meaning |/,/^$/p' "$source/README.md" |
  sed -n -e 's/^| `\([^`]*\)` | Windows:.*/W\1/p' -e 's/^| `\([^`]*\)` | Linux:.*/L\1/p' \
    -e 's/^| `\([^`]*\)` |.*/ \1/p')
[ "$(wc -l <<<"$messages")" -ge 20 ] || fail "README.md's message table was not found"

txt=$(tr -d '\r' <"$source/release/windows/README.txt")
while IFS= read -r message; do
  platforms=${message:0:1}
  message=${message:1}
  program=${message%%: *}
  # Past the program and the path, absolute or relative, with either separator.
  words=$(sed -E 's/^[^ ]+: ((\/|[A-Z]:\\)[^ ]*: |[a-z]+[\/\\][^ :]+(:[0-9]+)?: )?//' <<<"$message")
  words=${words//…/...}
  # A case path in the words, as Windows spells it.
  txt_words=${words//\//\\}
  if [ "$platforms" = L ]; then
    [[ "$txt" != *"$txt_words"* ]] || fail "release/windows/README.txt holds a Linux message: $words"
  else
    [[ "$txt" == *"$txt_words"* ]] || fail "release/windows/README.txt lacks: $txt_words"
  fi
  # A message of one program is in its page; one of either in every page.
  if [[ " ${programs[*]} " == *" $program "* ]]; then pages=("$program"); else pages=("${programs[@]}"); fi
  # roff writes a backslash as \e.
  man_words=${words//\\/\\e}
  for page in "${pages[@]}"; do
    if [ "$platforms" = W ]; then
      ! grep -qF -- "$man_words" "$source/release/man/$page.1" ||
        fail "$page.1 holds a Windows message: $words"
    else
      grep -qF -- "$man_words" "$source/release/man/$page.1" || fail "$page.1 lacks: $words"
    fi
  done
done <<<"$messages"
finish "README.md's $(wc -l <<<"$messages") messages are in the documents of their platforms, and the manual pages are clean"
