#!/usr/bin/env bash
# Packs the Windows release: installs the build into a fresh folder and zips
# it, with a SHA-256 file beside the ZIP. The entries go in sorted order,
# each with the commit's time and fixed permissions, and the programs are
# stripped (see release/pack_lib.sh). Needs zip.
#
# Usage: pack-zip.sh BUILD_DIR SOURCE_DIR ZIP_NAME [OUTPUT_DIR]
#   OUTPUT_DIR, BUILD_DIR by default, receives ZIP_NAME.zip and its .sha256.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
name=$3
out=$(realpath "${4:-$1}")
# shellcheck source=release/pack_lib.sh
. "$source/release/pack_lib.sh"
release_epoch pack-zip "$source"
command -v zip >/dev/null || {
  echo "pack-zip: needs zip (apt-get install zip)" >&2
  exit 1
}

stage="$out/$name.stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/$name" --strip >/dev/null
# What the programs link in, and its licences, in Notepad's line ends.
version=${name#casekit-}
"$source/release/notices.sh" windows "${version%-win64}" | sed 's/$/\r/' \
  >"$stage/$name/THIRD-PARTY-NOTICES.txt"
fix_tree "$stage"
zip="$out/$name.zip"
rm -f "$zip"
# The files, and the folders that hold none (a folder named in the archive
# would bring its files along in the order the disk lists them). -X leaves
# out the extra fields that hold the disk's access and change times and the
# builder's user; the ZIP's own times are local times, here UTC.
(cd "$stage" && find . -mindepth 1 \( -type f -o -type d -empty \) | sed 's|^\./||' | sort |
  zip -X -q "$zip" -@)
rm -rf "$stage"
checksum pack-zip "$zip"
