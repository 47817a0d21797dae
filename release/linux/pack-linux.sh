#!/usr/bin/env bash
# Packs the Linux release from a configured build of the kit: the .deb of
# the native programs, and a tarball for x86-64 and one for 64-bit ARM of
# programs linked statically, each with a SHA-256 file beside it. Two builds
# of one commit give the same bytes (see release/pack_lib.sh); names are
# sorted and owners are root.
#
# Usage: pack-linux.sh BUILD_DIR SOURCE_DIR VERSION [OUTPUT_DIR]
#   CXX_FLAGS and LINKER_FLAGS (environment): the build's flags, which the
#   static builds share.
# Needs dpkg-dev (dpkg-shlibdeps), g++-aarch64-linux-gnu and Ninja.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
out=$(realpath "${4:-$1}")
umask 022

# shellcheck source=release/pack_lib.sh
. "$source/release/pack_lib.sh"
release_epoch pack-linux "$source"

# strip_programs DIR STRIP: as Debian strips them, with no compiler notes.
strip_programs() {
  local program
  for program in "$1"/*; do
    "$2" --remove-section=.comment --remove-section=.note --strip-unneeded "$program"
  done
}

# --- The .deb -------------------------------------------------------------
arch=$(dpkg --print-architecture)
deb="$out/casekit_${version}_${arch}.deb"
stage="$out/deb.stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
strip_programs "$stage/usr/bin" strip
doc="$stage/usr/share/doc/casekit"
rm "$doc/LICENSE"  # the copyright file carries it
cp "$source/release/linux/debian/copyright" "$doc/copyright"
sed "s/@VERSION@/$version/" "$source/release/linux/debian/changelog.in" | gzip -9n >"$doc/changelog.gz"
gzip -9n "$stage"/usr/share/man/man1/*.1
# Debian keeps no empty folder in a package; the manual pages say to make
# the sample's outputs folder.
find "$stage" -type d -empty -delete
# dpkg-shlibdeps reads the package's name from a debian/control.
shlibs="$out/deb.shlibs"
rm -rf "$shlibs"
mkdir -p "$shlibs/debian"
printf 'Source: casekit\n\nPackage: casekit\nArchitecture: any\n' >"$shlibs/debian/control"
depends=$(cd "$shlibs" && dpkg-shlibdeps -O "$stage/usr/bin/casegen" "$stage/usr/bin/ringscore" |
  sed -n 's/^shlibs:Depends=//p')
rm -rf "$shlibs"
fix_tree "$stage"
size=$(du -s -k --apparent-size "$stage" | cut -f1)
mkdir "$stage/DEBIAN"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@INSTALLED_SIZE@/$size/" \
  -e "s/@DEPENDS@/$depends/" "$source/release/linux/debian/control.in" >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f | sort | xargs md5sum >DEBIAN/md5sums)
fix_tree "$stage/DEBIAN"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
rm -rf "$stage"
checksum pack-linux "$deb"

# --- The tarballs -----------------------------------------------------------
# tarball ARCH [TOOLCHAIN]: configures and builds the static programs in
# BUILD_DIR/static-ARCH, and packs what they install.
tarball() {
  local target=$1 toolchain=${2:-} name="casekit-$version-linux-$1" tree flags=${CXX_FLAGS:-}
  tree="$build/static-$target"
  # ARM's control-flow protection has its own name, as dpkg-buildflags gives it.
  [ "$target" = x86_64 ] || flags=${flags//-fcf-protection/-mbranch-protection=standard}
  cmake -S "$source" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKIT_STATIC=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$source/cmake/$toolchain"} \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="${LINKER_FLAGS:-}" >/dev/null
  cmake --build "$tree" >/dev/null
  stage="$out/$name.stage"
  rm -rf "$stage"
  cmake --install "$tree" --prefix "$stage/$name" >/dev/null
  strip_programs "$stage/$name/bin" "$(grep -m1 '^CMAKE_STRIP:' "$tree/CMakeCache.txt" | cut -d= -f2)"
  fix_tree "$stage"
  tar -C "$stage" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" -cf - "$name" | gzip -9n >"$out/$name.tar.gz"
  rm -rf "$stage"
  checksum pack-linux "$out/$name.tar.gz"
}
tarball x86_64
tarball aarch64 aarch64-linux-gnu.cmake
