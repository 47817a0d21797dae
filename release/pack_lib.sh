# shellcheck shell=bash
# What packing a release takes on every platform, sourced by the packers:
# two builds of one commit give the same bytes, wherever they are built and
# under any umask or time zone. Every time stored is the commit's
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
