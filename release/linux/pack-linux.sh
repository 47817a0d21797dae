#!/usr/bin/env bash
# Packs the Linux release from a configured build of the kit: the .deb of
# the native programs and one of programs cross-built for 64-bit ARM, and a
# tarball for x86-64 and one for 64-bit ARM of programs linked statically,
# each with a SHA-256 file beside it, and one SHA256SUMS for them all. Two builds
# of one commit give the same bytes (see release/pack_lib.sh); names are
# sorted and owners are root.
#
# Usage: pack-linux.sh BUILD_DIR SOURCE_DIR VERSION ARM64_DIR STATIC_X86_64_DIR
#                      STATIC_AARCH64_DIR [OUTPUT_DIR]
#   BUILD_DIR holds this machine's programs, built; the other three the
#   trees that the presets linux-arm64, linux-static-x86_64 and
#   linux-static-aarch64 built.
# Needs dpkg-dev (dpkg-shlibdeps), g++-aarch64-linux-gnu, Debian's arm64
# C and C++ libraries (libc6:arm64, libstdc++6:arm64) and Ninja.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
arm64_tree=$4
declare -A static_trees=([x86_64]="$5" [aarch64]="$6")
out=$(realpath "${7:-$1}")
# The programs, as the build lists them.
read -r -a programs <<<"${KIT_PROGRAMS:?the programs, as CMake lists them}"
for tree in "$arm64_tree" "${static_trees[@]}"; do
  for program in "${programs[@]}"; do
    if [ ! -x "$tree/$program/$program" ]; then
      echo "pack-linux: ${tree:-a tree} holds no programs: build it first (cmake --workflow --preset" \
        "$(basename "${tree:-PRESET}")), as CONTRIBUTING.md says" >&2
      exit 1
    fi
  done
done
umask 022

# shellcheck source=release/pack_lib.sh
. "$source/release/pack_lib.sh"
same_build pack-linux "$source" "$version" "$build" "$arm64_tree" "${static_trees[@]}"
release_epoch pack-linux "$source"

# strip_programs DIR STRIP: as Debian strips them, with no compiler notes.
strip_programs() {
  local program
  for program in "$1"/*; do
    "$2" --remove-section=.comment --remove-section=.note --strip-unneeded "$program"
  done
}

# changelog: the package's changelog, made from NEWS.md. The newest entry is
# this version's, dated by the commit; each older one carries its date in
# its heading ("## 0.9.0 (2026-11-01)").
changelog() {
  local newest
  newest=$(sed -n 's/^## \([^ ]*\).*/\1/p' "$source/NEWS.md" | head -n 1)
  if [ "$newest" != "$version" ]; then
    echo "pack-linux: NEWS.md's newest entry is $newest, not $version: add one for $version" >&2
    exit 1
  fi
  awk -v now="$(date -u -R -d "@$SOURCE_DATE_EPOCH")" '
    function close_entry() {
      if (entry) printf "\n -- casekit authors <casekit@users.noreply.example.org>  %s\n", date
    }
    /^## / {
      close_entry()
      if (entry) printf "\n"
      entry = $2
      date = now
      if (match($0, /\(([0-9-]+)\)/)) {
        cmd = "date -u -R -d " substr($0, RSTART + 1, RLENGTH - 2)
        cmd | getline date
        close(cmd)
      }
      printf "casekit (%s) unstable; urgency=medium\n\n", entry
      next
    }
    !entry || /^$/ { next }
    /^- / { printf "  * %s\n", substr($0, 3); next }
    { sub(/^ +/, ""); printf "    %s\n", $0 }
    END { close_entry() }' "$source/NEWS.md"
}

# tree_strip TREE: the strip of the tree's toolchain.
tree_strip() { grep -m1 '^CMAKE_STRIP:' "$1/CMakeCache.txt" | cut -d= -f2; }

# --- The .debs --------------------------------------------------------------
# deb ARCH TREE: packs the programs built in TREE as casekit_VERSION_ARCH.deb
# (ARCH as Debian names it), with its Depends computed for ARCH from the
# libraries the programs use.
deb() {
  local arch=$1 tree=$2 deb="$out/casekit_${version}_$1.deb" debsrc stage doc depends size
  # Staged where dpkg-shlibdeps looks for a package's files: debian/PACKAGE.
  debsrc="$out/deb-$arch.source"
  stage="$debsrc/debian/casekit"
  rm -rf "$debsrc"
  echo "pack-linux: the .deb for $arch"
  cmake --install "$tree" --prefix "$stage/usr" >/dev/null
  strip_programs "$stage/usr/bin" "$(tree_strip "$tree")"
  doc="$stage/usr/share/doc/casekit"
  rm "$doc/LICENSE"  # the copyright file carries it
  cp "$source/release/linux/debian/copyright" "$doc/copyright"
  changelog | gzip -9n >"$doc/changelog.gz"
  gzip -9n "$doc/README.md"  # plain text over a few kB, as policy 12.3 has it
  gzip -9n "$stage"/usr/share/man/man1/*.1
  # Debian keeps no empty folder in a package; the manual pages say to make
  # the sample's outputs folder.
  find "$stage" -type d -empty -delete
  # dpkg-shlibdeps reads the package's name from a debian/control, and knows
  # a package's folder by the DEBIAN folder in it.
  mkdir "$stage/DEBIAN"
  printf 'Source: casekit\n\nPackage: casekit\nArchitecture: any\n' >"$debsrc/debian/control"
  depends=$(cd "$debsrc" && DEB_HOST_ARCH=$arch dpkg-shlibdeps -O \
    "${programs[@]/#/debian/casekit/usr/bin/}" | sed -n 's/^shlibs:Depends=//p')
  fix_tree "$stage"
  size=$(du -s -k --apparent-size --exclude=DEBIAN "$stage" | cut -f1)
  sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@INSTALLED_SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" "$source/release/linux/debian/control.in" >"$stage/DEBIAN/control"
  (cd "$stage" && find usr -type f | sort | xargs md5sum >DEBIAN/md5sums)
  fix_tree "$stage/DEBIAN"
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
  rm -rf "$debsrc"
  checksum pack-linux "$deb"
}
# This machine's programs, and ARM's, cross-built (their Depends need
# Debian's arm64 libraries installed).
deb "$(dpkg --print-architecture)" "$build"
deb arm64 "$arm64_tree"

# --- The tarballs -----------------------------------------------------------
# tarball ARCH: packs what the static programs' tree for ARCH installs.
tarball() {
  local target=$1 name="casekit-$version-linux-$1" tree=${static_trees[$1]}
  echo "pack-linux: the tarball for $target"
  stage="$out/$name.stage"
  rm -rf "$stage"
  cmake --install "$tree" --prefix "$stage/$name" >/dev/null
  # What the static programs link in, and its licences.
  "$source/release/notices.sh" "linux-$target" "$version" \
    >"$stage/$name/share/doc/casekit/THIRD-PARTY-NOTICES"
  strip_programs "$stage/$name/bin" "$(tree_strip "$tree")"
  fix_tree "$stage"
  tar -C "$stage" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" -cf - "$name" | gzip -9n >"$out/$name.tar.gz"
  rm -rf "$stage"
  checksum pack-linux "$out/$name.tar.gz"
}
tarball x86_64
tarball aarch64

# --- The source -------------------------------------------------------------
# The source the programs were built from, which the tarballs' notices offer
# for relinking them with another C library: every file git tracks, as it
# is in the checkout (every file but the builds', where it is no checkout),
# with the commit's time and fixed modes.
source_archive() {
  local name="casekit-$version-source"
  echo "pack-linux: the source"
  (
    cd "$source"
    if git rev-parse --git-dir >/dev/null 2>&1; then
      git ls-files -z
    else
      find . -path ./build -prune -o -type f -printf '%P\0'
    fi | tar --null -T - --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
      --mode='a+rX,u+w,go-w' --mtime="@$SOURCE_DATE_EPOCH" --transform "s|^|$name/|" -cf -
  ) | gzip -9n >"$out/$name.tar.gz"
  checksum pack-linux "$out/$name.tar.gz"
}
source_archive

# One list of every Linux release file, so that `sha256sum -c SHA256SUMS`
# checks a whole download.
(cd "$out" && sha256sum casekit_"$version"_*.deb casekit-"$version"-linux-*.tar.gz \
  "casekit-$version-source.tar.gz" >SHA256SUMS)
echo "pack-linux: $out/SHA256SUMS"
