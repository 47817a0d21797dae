#!/usr/bin/env bash
# Two builds of the committed source, from clones in two different folders,
# must give the same Windows programs and the same ZIP, byte for byte.
# Checks what is committed: changes not yet committed are not in the clones.
#
# Usage: release_reproducible_test.sh SOURCE_DIR ZIP_NAME
# Exits 77 (skipped) where SOURCE_DIR is no git checkout.
set -euo pipefail
source=$1
name=$2
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || {
  echo "skipped: $source is no git checkout"
  exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Folders of different lengths, so that a build path in a binary shows.
for clone in a/casekit bb/deeper/checkout; do
  git clone -q "$source" "$work/$clone"
  (cd "$work/$clone" && cmake --workflow --preset windows-release >"$work/build.log" 2>&1) || {
    cat "$work/build.log" >&2
    exit 1
  }
done
sums() {
  (cd "$work/$1/build/windows-release" &&
    sha256sum "$name.zip" casegen/casegen.exe ringscore/ringscore.exe)
}
echo "$(git -C "$source" log -1 --format='commit %h'):"
sums a/casekit
if [ "$(sums a/casekit)" != "$(sums bb/deeper/checkout)" ]; then
  echo "FAIL: the second build differs:" >&2
  sums bb/deeper/checkout >&2
  exit 1
fi
echo "ok: the same bytes from both builds"
