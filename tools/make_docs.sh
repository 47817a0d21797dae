#!/usr/bin/env bash
# Makes the documents' lists of messages from the message catalogue
# (common/messages/catalogue.h): README.md's "Exit status and messages",
# each manual page's DIAGNOSTICS and README.txt's "Exit status and
# messages". Run it after changing a message, and commit what it changed.
#
# Usage: tools/make_docs.sh [--check] [MESSAGE_DOCS]
#   --check       change nothing; fail, naming each document that is stale
#   MESSAGE_DOCS  the built message_docs tool (else it is built, in
#                 build/linux)
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1-}" = --check ]; then
  check=true
  shift
fi
tool=${1-}
if [ -z "$tool" ]; then
  cmake --preset linux >/dev/null
  cmake --build --preset linux --target message_docs >/dev/null
  tool=build/linux/e2e/message_docs
fi

status=0
# make KIND FILE [PROGRAM]: FILE as the catalogue makes it.
make() {
  local made
  made=$(mktemp)
  if ! "$tool" "$@" >"$made"; then
    rm -f "$made"
    exit 1
  fi
  if ! cmp -s "$made" "$2"; then
    if $check; then
      echo "FAIL: $2 is stale: run tools/make_docs.sh and commit what it changes" >&2
      diff -u "$2" "$made" | head -20 >&2 || true
      status=1
    else
      cat "$made" >"$2"
      echo "made $2"
    fi
  fi
  rm -f "$made"
}

make readme-md README.md
for page in release/man/*.1; do
  program=$(basename "$page" .1)
  make man "$page" "$program"
done
make readme-txt release/windows/README.txt
if $check && [ "$status" = 0 ]; then
  echo "PASS: every document's list of messages is the catalogue's"
fi
exit "$status"
