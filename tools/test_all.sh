#!/usr/bin/env bash
# Configures, builds and runs every test of the kit: shellcheck and
# clang-format on every script and source, the Linux build, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets (KIT_FUZZ_SECONDS each, 60 by default), the Linux release packages,
# and the Windows x86-64 build under wine. First installs the packages the
# steps need that are missing (see tools/packages.sh). Exits non-zero if any step fails. Where a step's
# packages cannot be installed, outside CI it is skipped with one line; in CI
# the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# What it changes on the machine, said before it starts.
groups=(build tests lint fuzz windows release)
cat <<'SAYS'
test_all: what this changes on the machine:
  - it installs the Debian packages of tools/packages.list that are missing
    (apt-get, through sudo when not root), among them wine64,
    qemu-user-static, the mingw-w64 and aarch64 cross-compilers and lintian;
  - for Debian's arm64 C and C++ libraries, which the arm64 .deb's
    dependencies are computed from, it adds the arm64 architecture to dpkg;
  - as root, its tests mount small tmpfs and FUSE file systems of their own
    in temporary folders, and unmount them;
  - it writes below build/ in this clone and in temporary folders.
SAYS
if ! tools/packages.sh check "${groups[@]}" 2>/dev/null; then
  tools/packages.sh check "${groups[@]}" 2>&1 | sed 's/^packages: /test_all: /' || true
fi

# Everything at once, so apt runs once. Whatever it cannot do, the steps
# below say.
tools/packages.sh install "${groups[@]}" || true

# Succeeds if the groups' packages are there; otherwise says what is skipped,
# and in CI fails the run.
ready() {
  local what=$1 lacking
  shift
  if lacking=$(tools/packages.sh check "$@" 2>&1); then return 0; fi
  if [ "${CI:-}" = true ]; then
    echo "test_all: error: $what: ${lacking#packages: }" >&2
    exit 1
  fi
  echo "test_all: skipping $what: ${lacking#packages: }"
  return 1
}

# Without these there is nothing to test at all, so they are never skipped:
# treated as in CI, their lack fails the run.
CI=true ready "the Linux build and tests" build tests

if ready "shellcheck and clang-format" lint; then
  echo "== shellcheck and clang-format: any finding fails"
  # shellcheck disable=SC2046 # one name a line, none with a space
  shellcheck -x $(git ls-files '*.sh' .ci/run)
  # shellcheck disable=SC2046
  clang-format --dry-run -Werror $(git ls-files '*.cc' '*.h')
fi

echo "== Linux: build and tests"
cmake --workflow --preset linux

echo "== Linux with sanitizers: build and tests"
cmake --workflow --preset linux-sanitize

if ready "the fuzz targets" fuzz; then
  echo "== Fuzz targets, ${KIT_FUZZ_SECONDS:-60} s each"
  cmake --preset fuzz -DKIT_FUZZ_SECONDS="${KIT_FUZZ_SECONDS:-60}"
  cmake --build --preset fuzz
  ctest --preset fuzz
fi

if ready "the Linux release and its tests" release; then
  echo "== Linux release: the .debs and the static tarballs, and their tests"
  for preset in linux-arm64 linux-static-x86_64 linux-static-aarch64 linux-release; do
    cmake --workflow --preset "$preset"
  done
  ctest --preset linux-release
fi

if ready "the Windows build and tests" tests windows; then
  echo "== Windows x86-64 under wine: build and tests"
  # Should the tests be cut short, their wine server must not outlive them.
  trap 'WINEPREFIX="$PWD/build/windows/wineprefix" cmake/wine-prefix.sh stop' EXIT
  cmake --workflow --preset windows
fi
