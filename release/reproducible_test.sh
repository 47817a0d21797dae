#!/usr/bin/env bash
# Two builds of the committed source must give the same release files, byte
# for byte: from clones in two different folders, one under umask 022 in
# UTC, the other under umask 077 fourteen hours ahead. Checks what is
# committed: changes not yet committed are not in the clones.
#
# Usage: reproducible_test.sh SOURCE_DIR PRESET[,PRESET...] FILE...
#   runs the workflow PRESETs in turn in each clone, and compares the FILEs
#   (paths in build/LAST_PRESET, which may hold a *).
# Exits 77 (skipped) where SOURCE_DIR is no git checkout.
set -euo pipefail
source=$1
IFS=, read -r -a presets <<<"$2"
preset=${presets[-1]}
shift 2
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || {
  echo "skipped: $source is no git checkout"
  exit 77
}
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"
# Folders of different lengths, so that a build path in a binary shows.
build() {
  local clone=$1 mask=$2 zone=$3
  (
    umask "$mask"
    git clone -q "$source" "$work/$clone"
    cd "$work/$clone" || exit 1
    for each in "${presets[@]}"; do
      TZ=$zone cmake --workflow --preset "$each" >>"$work/build.log" 2>&1 || exit 1
    done
  ) || {
    cat "$work/build.log" >&2
    exit 1
  }
}
build a/casekit 022 UTC
build bb/deeper/checkout 077 Pacific/Kiritimati
# sums CLONE FILE...: the FILEs' SHA-256, their * expanded in the build.
sums() {
  local clone=$1
  shift
  # shellcheck disable=SC2068 # the names are globs, to be expanded there
  (cd "$work/$clone/build/$preset" && sha256sum $@)
}
echo "$(git -C "$source" log -1 --format='commit %h'):"
sums a/casekit "$@"
[ "$(sums a/casekit "$@")" = "$(sums bb/deeper/checkout "$@")" ] ||
  fail "the second build differs:
$(sums bb/deeper/checkout "$@")"
finish "the same bytes from both builds"
