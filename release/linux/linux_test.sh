#!/usr/bin/env bash
# The Linux release as authors get it: lintian on the .deb; the .deb
# unpacked and both programs run in fresh exercise folders; the x86-64
# tarball's programs run in an empty root that holds no C library; the
# aarch64 tarball's under qemu; and the licence in each.
#
# Usage: linux_test.sh BUILD_DIR SOURCE_DIR VERSION
# (the packages are made by the build's target linux-packages).
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
# shellcheck source=tools/test_lib.sh
. "$source/tools/test_lib.sh"
deb="$build/casekit_${version}_$(dpkg --print-architecture).deb"
armdeb="$build/casekit_${version}_arm64.deb"
x86="$build/casekit-$version-linux-x86_64.tar.gz"
arm="$build/casekit-$version-linux-aarch64.tar.gz"
src="$build/casekit-$version-source.tar.gz"
for file in "$deb" "$armdeb" "$x86" "$arm" "$src"; do
  [ -f "$file" ] || { echo "FAIL: no $file: run cmake --workflow --preset linux-release" >&2; exit 1; }
  (cd "$build" && sha256sum --quiet -c "$(basename "$file").sha256") ||
    fail "$(basename "$file").sha256 does not match"
done
# One SHA256SUMS checks the whole download, and names every release file.
(cd "$build" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match"
for file in "$deb" "$armdeb" "$x86" "$arm" "$src"; do
  grep -q "  $(basename "$file")\$" "$build/SHA256SUMS" || fail "SHA256SUMS lacks $(basename "$file")"
done

# The source, as the notices offer it for relinking: what builds the
# tarballs' programs, under one folder.
sources=$(tar -tzf "$src")
for entry in CMakeLists.txt CMakePresets.json CONTRIBUTING.md LICENSE tools/packages.list; do
  grep -qx "casekit-$version-source/$entry" <<<"$sources" || fail "the source archive lacks $entry"
done
! grep -qv "^casekit-$version-source/" <<<"$sources" ||
  fail "the source archive holds files outside its folder"

# lintian's tags go to standard output; it notes a run as root on standard error.
for file in "$deb" "$armdeb"; do
  tags=$(lintian --pedantic -I -E "$file" 2>/dev/null) || fail "lintian failed on $(basename "$file")"
  [ -z "$tags" ] || fail "lintian on $(basename "$file"): $tags"
done

# each_program NAME WHAT BIN EXAMPLES [LAUNCHER...]: each program of the
# folder BIN, run through LAUNCHER in a fresh exercise folder
# $work/NAME-PROGRAM made from the sample folders in EXAMPLES, reports
# nothing and does its job.
each_program() {
  local name=$1 what=$2 bin=$3 examples=$4 program
  shift 4
  for program in "${programs[@]}"; do
    exercise_folder "$program" "$work/$name-$program" "$examples"
    (cd "$work/$name-$program" && runs "$what $program" "$@" "$bin/$program")
    did_its_job "$program" "$work/$name-$program" "$what $program"
  done
}

# The .deb, unpacked.
dpkg-deb -x "$deb" "$work/deb"
doc="$work/deb/usr/share/doc/casekit"
grep -q "^License: Expat" "$doc/copyright" || fail "the .deb's copyright names no licence"
# The changelog follows NEWS.md: this version first, with the entry's text.
changes=$(zcat "$doc/changelog.gz")
[[ "$changes" == "casekit ($version) unstable; urgency=medium"* ]] ||
  fail "the changelog does not start with $version: $changes"
[[ "$changes" == *"  * First release: casegen and ringscore"* ]] ||
  fail "the changelog lacks NEWS.md's entry: $changes"
[ "$(dpkg-deb -f "$deb" Multi-Arch)" = foreign ] || fail "the .deb is not Multi-Arch: foreign"
# README.md's part for authors, compressed; building from source is not theirs.
readme=$(zcat "$doc/README.md.gz")
[[ "$readme" == *"## Exit status and messages"* ]] || fail "the .deb's README lacks the messages"
[[ "$readme" != *"## Building and testing from source"* ]] || fail "the .deb's README holds the developer's part"
[[ "$readme" != *"<!--"* ]] || fail "the .deb's README holds the marker of its end"
# Written for Linux, where it is installed: no Windows section, and no
# repository, which the reader of an installed README has not.
[[ "$readme" != *"## Using them on Windows"* ]] || fail "the .deb's README holds the Windows section"
[[ "$readme" != *"repository"* && "$readme" != *"CONTRIBUTING"* ]] ||
  fail "the .deb's README speaks of the repository"
# It ends in a whole sentence, not cut half way.
whole='[.:)]$'
[[ "$(tail -n 1 <<<"$readme")" =~ $whole ]] || fail "the .deb's README ends: $(tail -n 1 <<<"$readme")"
for page in "${programs[@]}"; do
  [ -f "$work/deb/usr/share/man/man1/$page.1.gz" ] || fail "the .deb has no $page(1)"
done
each_program deb "the .deb's" "$work/deb/usr/bin" "$doc/examples"

# The arm64 .deb: built for ARM, its Depends computed for arm64 from the
# libraries its programs use, and its programs score the sample under qemu
# with Debian's arm64 libraries.
[ "$(dpkg-deb -f "$armdeb" Architecture)" = arm64 ] || fail "the arm64 .deb is for another machine"
[[ "$(dpkg-deb -f "$armdeb" Depends)" == *"libc6 (>= "* ]] || fail "the arm64 .deb has no libc6 Depends"
dpkg-deb -x "$armdeb" "$work/armdeb"
readelf -h "$work/armdeb/usr/bin/ringscore" | grep -q "Machine: *AArch64" || fail "the arm64 .deb's ringscore is not for ARM"
each_program armdeb "the arm64 .deb's" "$work/armdeb/usr/bin" \
  "$work/armdeb/usr/share/doc/casekit/examples" qemu-aarch64-static

# unpack TARBALL DIR: unpacks it as an author installs it into ~/.local.
unpack() {
  mkdir -p "$2"
  tar -xzf "$1" -C "$2" --strip-components=1
  local entry
  for entry in "${programs[@]/#/bin/}" "${programs[@]/%/.1}" share/doc/casekit/LICENSE \
    share/doc/casekit/README.md share/doc/casekit/THIRD-PARTY-NOTICES; do
    [[ "$entry" != *.1 ]] || entry=share/man/man1/$entry
    [ -f "$2/$entry" ] || fail "$(basename "$1") has no $entry"
  done
  # The notices of what the static programs link in: the C library under
  # the LGPL, with where its source is; GCC's libraries under their exception.
  local notice
  for notice in "GNU C Library (glibc), from libc6-dev" "GNU LESSER GENERAL PUBLIC LICENSE" \
    "Debian source package" "GCC RUNTIME LIBRARY EXCEPTION" "casekit-$version-source.tar.gz"; do
    grep -q "$notice" "$2/share/doc/casekit/THIRD-PARTY-NOTICES" ||
      fail "$(basename "$1")'s THIRD-PARTY-NOTICES lacks: $notice"
  done
  cmp -s "$2/share/doc/casekit/LICENSE" "$source/LICENSE" || fail "$(basename "$1"): LICENSE differs"
}

# x86-64: in an empty root, with nothing but the program and the folders
# (chroot, as root; otherwise in a user namespace of its own).
chroot=(chroot)
[ "$(id -u)" = 0 ] || chroot=(unshare --map-root-user chroot)
unpack "$x86" "$work/x86"
for program in "${programs[@]}"; do
  root="$work/root-$program"
  exercise_folder "$program" "$root" "$work/x86/share/doc/casekit/examples"
  mkdir -p "$root/bin"
  cp "$work/x86/bin/$program" "$root/bin/"
  [ -z "$(find "$root" -name 'libc*' -o -name 'ld-linux*')" ] || fail "the empty root holds a C library"
  runs "the static $program in an empty root" "${chroot[@]}" "$root" "/bin/$program"
  did_its_job "$program" "$root" "the static $program in an empty root"
done

# Under a limit of three descriptors, which only a static program can start
# in: every case is done, none reported.
each_program few-fds "with three descriptors, the static" "$work/x86/bin" \
  "$work/x86/share/doc/casekit/examples" prlimit --nofile=3 --

# Under a limit of one descriptor, no case file can be put on its stream:
# each case is told in the system's words for the descriptor it could not
# have, and every old file stays as it was.
too_many=$(perl -e '$! = 24; print "$!"') # EMFILE, in the C library's words
# one_descriptor PROGRAM: runs the static PROGRAM in the current folder, an
# exercise folder whose folder it writes in holds an old file for each case.
one_descriptor() {
  local status=0 i folder
  folder=$(writes_in "$1")
  for i in $cases; do echo old >"$folder/${folder%s}0$i.txt"; done
  prlimit --nofile=1 -- "$work/x86/bin/$1" </dev/null 2>"$work/stderr" || status=$?
  [ "$status" = 1 ] || fail "the static $1 with one descriptor exited with $status"
  [ "$(grep -c ": cannot open for writing: $too_many\$" "$work/stderr")" = "$case_count" ] ||
    fail "the static $1 with one descriptor reported: $(cat "$work/stderr")"
  for i in $cases; do
    [ "$(cat "$folder/${folder%s}0$i.txt")" = old ] ||
      fail "the static $1 with one descriptor emptied a file"
  done
}
for program in "${programs[@]}"; do
  exercise_folder "$program" "$work/one-fd-$program" "$work/x86/share/doc/casekit/examples"
  (cd "$work/one-fd-$program" && one_descriptor "$program")
done

# A case file whose close fails (a full quota on a network or FUSE file
# system: the flush that each close sends fails, an fsync passes), under
# three descriptors: told, for that file only, and the run exits 1. On the
# tests' own file system, which needs root to mount.
build_failing_fs
quota=$(perl -e '$! = 122; print "$!"') # EDQUOT, in the C library's words
# closes_checked PROGRAM FOLDER NAME: runs the static PROGRAM in the current
# folder with FOLDER failing NAME's close, and checks the one report.
closes_checked() {
  local status=0
  "$work/flush_failing_fs" "$2" --flush-only "$3" -- \
    prlimit --nofile=3 -- "$work/x86/bin/$1" </dev/null 2>"$work/stderr" || status=$?
  if [ "$status" = 77 ]; then
    echo "skipping the close checks of the static $1: $(cat "$work/stderr")"
    return
  fi
  [ "$status" = 1 ] || fail "the static $1 with a failing close exited with $status"
  [ "$(cat "$work/stderr")" = "$1: $2/$3: cannot write: $quota" ] ||
    fail "the static $1 with a failing close reported: $(cat "$work/stderr")"
}
for program in "${programs[@]}"; do
  exercise_folder "$program" "$work/quota-$program" "$work/x86/share/doc/casekit/examples"
  folder=$(writes_in "$program")
  (cd "$work/quota-$program" && closes_checked "$program" "$folder" "${folder%s}02.txt")
done

# A tree built from another commit is never packed: the packer refuses it,
# packs nothing, and names the preset that builds it again.
stale="$work/linux-static-x86_64"
for program in "${programs[@]}"; do
  mkdir -p "$stale/$program"
  cp "$work/x86/bin/$program" "$stale/$program/"
done
echo "0123456789012345678901234567890123456789 $version" >"$stale/release-stamp"
status=0
"$source/release/linux/pack-linux.sh" "$build" "$source" "$version" "$stale" "$stale" "$stale" \
  "$work/stale-out" >/dev/null 2>"$work/stderr" || status=$?
[ "$status" = 1 ] || fail "the packer took a tree of another commit (exit $status)"
if ! grep -qF "$stale holds programs built from 0123456789012345678901234567890123456789" \
  "$work/stderr" || ! grep -qF "(cmake --workflow --preset linux-static-x86_64)" "$work/stderr"; then
  fail "the packer said of a tree of another commit: $(cat "$work/stderr")"
fi
[ -z "$(ls -A "$work/stale-out" 2>/dev/null)" ] || fail "the packer packed from a tree of another commit"

# README.md's tarball install, pasted as it stands by a new account (no
# ~/.local) and by one whose ~/.local/bin is private (0700): it works, keeps
# that folder's mode, and the programs run by name; then its removal.
# block START: the indented block of README.md whose first line starts so.
block() {
  awk -v first="    $1" 'index($0, first) == 1 { on = 1 } on && /^$/ { exit } on { sub(/^    /, ""); print }' \
    "$source/README.md"
}
install=$(block "mkdir -p ~/.local")
remove=$(block "cd ~/.local && rm -f bin/casegen")
if [ -z "$install" ] || [ -z "$remove" ]; then fail "README.md's tarball blocks were not found"; fi
for account in new private; do
  home="$work/home-$account"
  mkdir -p "$home"
  if [ "$account" = private ]; then mkdir -p "$home/.local/bin" && chmod 0700 "$home/.local/bin"; fi
  (cd "$build" && HOME=$home PATH=/usr/bin:/bin bash -euc "$install
    mkdir -p ~/records/inputs && cd ~/records && casegen") >"$work/install.log" 2>&1 ||
    fail "README.md's tarball install fails for a $account account: $(cat "$work/install.log")"
  records "$home/records" "casegen installed from the tarball by a $account account"
  if [ "$account" = private ] && [ "$(stat -c %a "$home/.local/bin")" != 700 ]; then
    fail "README.md's tarball install made ~/.local/bin $(stat -c %a "$home/.local/bin")"
  fi
  (HOME=$home bash -euc "$remove") || fail "README.md's tarball removal fails"
  left=$(cd "$home/.local" && find . -type f)
  [ -z "$left" ] || fail "README.md's tarball removal leaves: $left"
done

# aarch64: under qemu, in fresh exercise folders.
unpack "$arm" "$work/arm"
each_program arm "the aarch64" "$work/arm/bin" "$work/arm/share/doc/casekit/examples" \
  qemu-aarch64-static

finish "both .debs pass lintian, and the programs of both .debs and both tarballs score the sample"
