#!/usr/bin/env bash
# Writes to standard output the third-party notices of one release: what its
# programs link in statically, under which licence, where its source is, and
# the licence texts, taken from the Debian packages the programs were built
# with. The one place that says what each release links in.
#
# Usage: notices.sh linux-x86_64|linux-aarch64|windows VERSION
set -euo pipefail
release=$1
version=$2

# The programs, as the build lists them, named as a sentence names them:
# "casegen and ringscore", each with SUFFIX.
read -r -a programs <<<"${KIT_PROGRAMS:?the programs, as CMake lists them}"
# With `inside`, each as the build tree holds it: "casegen/casegen".
named() {
  local last=$((${#programs[@]} - 1)) k text=""
  for ((k = 0; k <= last; k++)); do
    if ((k == 0)); then :; elif ((k == last)); then text+=" and "; else text+=", "; fi
    [ "${2-}" != inside ] || text+=${programs[k]}/
    text+=${programs[k]}$1
  done
  echo "$text"
}

# package PACKAGE: "PACKAGE VERSION (Debian source package SOURCE VERSION)".
package() {
  dpkg-query -W -f='${Package} ${Version} (Debian source package ${source:Package} ${source:Version})' "$1"
}

# text TITLE FILE: a licence text, under a heading.
text() {
  printf '\n\n==== %s ====\n\n' "$1"
  cat "$2"
}

case $release in
  linux-x86_64 | linux-aarch64)
    # The C++ library of Debian's default g++ for the target, whichever
    # version that is.
    if [ "$release" = linux-x86_64 ]; then
      major=$(g++ -dumpversion | cut -d. -f1)
      libc=libc6-dev gcc=libstdc++-$major-dev
    else
      major=$(aarch64-linux-gnu-g++ -dumpversion | cut -d. -f1)
      libc=libc6-dev-arm64-cross gcc=libstdc++-$major-dev-arm64-cross
    fi
    cat <<NOTICE
casekit $version for Linux (${release#linux-}): third-party notices

$(named ""), in bin/, are casekit's own code under the MIT licence
(LICENSE), linked statically with:

1. The GNU C Library (glibc), from $(package "$libc").
   It is under the GNU Lesser General Public License, version 2.1 or later;
   its text, and the library's own copyright file, follow. Its source is
   that Debian source package: \`apt-get source\` with the name and version
   above fetches it, and snapshot.debian.org keeps every version.
   To relink the programs with a changed C library, in an empty folder:
   a. Unpack casekit's source, casekit-$version-source.tar.gz, which is
      published beside this tarball (listed in SHA256SUMS) and is under the
      MIT licence, and go into it:
        tar -xzf casekit-$version-source.tar.gz
        cd casekit-$version-source
   b. Put the changed library's static archives (libc.a, libm.a,
      libpthread.a) and start files (rcrt1.o, crti.o, crtn.o) in one
      folder, DIR: glibc's own "make install" puts them in its prefix's lib.
   c. Build the programs with the preset of this tarball's, linking from
      DIR before the system's library (its CONTRIBUTING.md says what the
      build needs: tools/packages.sh install build):
        cmake --preset ${release/linux-/linux-static-} -DCMAKE_EXE_LINKER_FLAGS="-BDIR -LDIR"
        cmake --build --preset ${release/linux-/linux-static-}
      The programs are $(named "" inside) in
      build/${release/linux-/linux-static-}, linked statically (the CMake
      option KIT_STATIC=ON) with your library.

2. The GNU C++ library (libstdc++) and GCC's runtime library (libgcc), from
   $(package "$gcc").
   They are under the GNU General Public License, version 3, with the GCC
   Runtime Library Exception, version 3.1, which lets programs compiled
   with GCC be shipped under terms of their own; both texts follow.
NOTICE
    text "GNU Lesser General Public License, version 2.1" /usr/share/common-licenses/LGPL-2.1
    text "The GNU C Library's copyright file (Debian)" /usr/share/doc/libc6/copyright
    text "GNU General Public License, version 3" /usr/share/common-licenses/GPL-3
    text "GCC's copyright file (Debian), with the GCC Runtime Library Exception" \
      "/usr/share/doc/gcc-$major-base/copyright"
    ;;
  windows)
    cat <<NOTICE
casekit $version for Windows x86-64: third-party notices

$(named .exe) are casekit's own code under the MIT licence
(LICENSE.txt), linked statically with:

1. The mingw-w64 runtime and its POSIX threads library (winpthreads), from
   $(package mingw-w64-x86-64-dev).
   Their notices, for every part of the runtime (the expat, BSD-style,
   ZPL and other terms that the parts linked in carry), are in the
   runtime's copyright file, which follows whole.

2. The GNU C++ library (libstdc++) and GCC's runtime library (libgcc), from
   $(package g++-mingw-w64-x86-64-posix).
   They are under the GNU General Public License, version 3, with the GCC
   Runtime Library Exception, version 3.1, which lets programs compiled
   with GCC be shipped under terms of their own; both texts follow.
NOTICE
    text "The mingw-w64 runtime's copyright file (Debian)" \
      /usr/share/doc/mingw-w64-x86-64-dev/copyright
    text "GNU General Public License, version 3" /usr/share/common-licenses/GPL-3
    text "GCC's copyright file (Debian), with the GCC Runtime Library Exception" \
      /usr/share/doc/gcc-mingw-w64-base/copyright
    ;;
  *)
    echo "usage: notices.sh linux-x86_64|linux-aarch64|windows VERSION" >&2
    exit 2
    ;;
esac
