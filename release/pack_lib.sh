# shellcheck shell=bash
# What packing a release takes on every platform, sourced by the packers:
# two builds of one commit give the same bytes, wherever they are built and
# under any umask or time zone, and no release packs a tree built from
# another commit. Every time stored is the commit's
# (SOURCE_DATE_EPOCH where the source is no git checkout), modes are fixed,
# and each release file gets a SHA-256 file beside it.

# release_epoch WHO SOURCE_DIR: exports SOURCE_DATE_EPOCH, the commit's time
# unless it is set, and a neutral time zone and locale.
release_epoch() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$2" log -1 --format=%ct 2>/dev/null) || {
      echo "$1: $2 is no git checkout; set SOURCE_DATE_EPOCH to the time the files should carry" >&2
      exit 1
    }
  fi
  export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
}

# source_commit SOURCE_DIR: the commit the source is at, with "-modified"
# where files differ from it; "none" where it is no git checkout.
source_commit() {
  local commit
  commit=$(git -C "$1" rev-parse HEAD 2>/dev/null) || { echo none; return; }
  git -C "$1" diff --quiet HEAD 2>/dev/null || commit+=-modified
  echo "$commit"
}

# built_from TREE: the commit and version a build tree's programs were
# built from, as its build wrote them (release-stamp), or "nothing".
built_from() { cat "$1/release-stamp" 2>/dev/null || echo nothing; }

# same_build WHO SOURCE_DIR VERSION TREE...: exits unless every TREE was
# built from the source as it is now, so that no release mixes the programs
# of two commits.
same_build() {
  local who=$1 want tree
  want="$(source_commit "$2") $3"
  shift 3
  for tree in "$@"; do
    if [ "$(built_from "$tree")" != "$want" ]; then
      echo "$who: $tree holds programs built from $(built_from "$tree"), not from the source" \
        "as it is ($want): build it again (cmake --workflow --preset $(basename "$tree"))" >&2
      exit 1
    fi
  done
}

# fix_tree DIR: modes as a release has them, whatever the builder's umask
# (programs, in bin/ or named *.exe, executable), and the commit's time on
# everything.
fix_tree() {
  find "$1" -type d -exec chmod 0755 {} +
  find "$1" -type f -exec chmod 0644 {} +
  find "$1" -type f \( -path '*/bin/*' -o -name '*.exe' \) -exec chmod 0755 {} +
  find "$1" -depth -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# checksum WHO FILE: writes FILE.sha256 beside FILE, and says the sum.
checksum() {
  (cd "$(dirname "$2")" && sha256sum "$(basename "$2")" >"$(basename "$2").sha256")
  echo "$1: $2: SHA-256 $(cut -d' ' -f1 "$2.sha256")"
}
