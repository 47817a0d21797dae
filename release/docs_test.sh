#!/usr/bin/env bash
# The documents as their readers get them: the manual pages are clean roff,
# README.txt fits Notepad, and every release named in the READMEs carries
# the version of project(), the one place it is set. (Their lists of
# messages are the catalogue's: tools/make_docs.sh --check.)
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
# message stays whole, as printed, so that it can be searched for. Lines
# that start "@@" are left out of the ZIP.
long=$(tr -d '\r' <"$source/release/windows/README.txt" |
  awk -v programs="^($programs_pattern|@@)" 'length($0) > 80 && $0 !~ programs { print NR ": " $0 }')
[ -z "$long" ] || fail "release/windows/README.txt has prose lines over 80 characters: $long"

finish "the manual pages are clean, README.txt fits Notepad, and every release named is $version"
