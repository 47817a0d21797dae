#!/usr/bin/env bash
# Builds the programs (the linux-programs preset, as the release builds
# them) and times ringscore against its floor on a fixed-seed ring-case set
# of one file of 200,000 ring strings a case (about 52 MB for five cases),
# written to build/bench-work with a set a tenth that size beside it. Then counts the
# instructions of both on the smaller set with callgrind, which counts the
# same on every run whatever else the machine does; its profile of
# ringscore is kept for callgrind_annotate.
# Installs the build tools and valgrind first if they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh install build bench
cmake --preset linux-programs >/dev/null
cmake --build --preset linux-programs --target ringscore make_ring_set ring_floor ringscore_bench >/dev/null
bin=$PWD/build/linux-programs
work=$PWD/build/bench-work
"$bin/bench/make_ring_set" "$work/large" 200000
"$bin/bench/make_ring_set" "$work/small" 20000
cases=$(find "$work/large/inputs" -name 'input*.txt' | wc -l)
echo "ring-case set: $cases x 200000 ring strings, $(du -sh "$work/large/inputs" | cut -f1)"
"$bin/bench/ringscore_bench" "$bin/ringscore/ringscore" "$bin/bench/ring_floor" "$work/large" "$work/small"

# The instructions PROGRAM runs in the small set, its profile in OUT.
instructions() {
  (cd "$work/small" && valgrind --tool=callgrind --callgrind-out-file="$2" "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : //p')
}
ring=$(instructions "$bin/ringscore/ringscore" "$work/ringscore.callgrind")
floor=$(instructions "$bin/bench/ring_floor" /dev/null)
echo "instructions, $cases x 20000 ring strings (callgrind):"
awk -v r="$ring" -v f="$floor" -v n=$((cases * 20000)) \
  'BEGIN { printf "  ringscore %d (%.1f a ring string), floor %d, ratio %.2f\n", r, r / n, f, r / f }'
echo "  where they go: callgrind_annotate $work/ringscore.callgrind"
