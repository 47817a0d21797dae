#!/usr/bin/env bash
# Sets the kit's version: in project() of CMakeLists.txt, where the build,
# the programs, the manual pages and the Windows README take it from, and in
# README.md's names of the release files, which are Markdown and so not
# made by the build. The documents' test then passes with the new version.
#
# Usage: tools/set_version.sh NEW_VERSION (such as 1.0.1)
set -euo pipefail
cd "$(dirname "$0")/.."
new=${1:?the new version, such as 1.0.1}
[[ "$new" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "set_version: not a version: $new" >&2; exit 1; }
old=$(sed -n 's/^  VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
[ -n "$old" ] || { echo "set_version: no VERSION line in project() of CMakeLists.txt" >&2; exit 1; }
sed -i "s/^  VERSION $old\$/  VERSION $new/" CMakeLists.txt
sed -i -e "s/casekit-$old/casekit-$new/g" -e "s/casekit_${old}_/casekit_${new}_/g" README.md
echo "set_version: $old -> $new in CMakeLists.txt and README.md; add its entry to NEWS.md"
