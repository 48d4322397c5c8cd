#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package from a copy of the source tree, so that the tree itself stays clean:
#
#   scripts/build-deb.sh [OUT_DIR]      (default: build-deb; the .deb and its .buildinfo land there)
#
# VANTOR_BUILD_JOBS (default 4) and VANTOR_DEB_BUILD_OPTIONS (added to DEB_BUILD_OPTIONS) tune it.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$source_dir/build-deb}")
work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-debXXXXX")
trap 'rm -rf "$work"' EXIT

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
copy="$work/vantor-$version"
mkdir -p "$copy" "$out"
# Only the files of the tree, never a build folder.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard 2>/dev/null ||
  find . -path './build*' -prune -o -type f -print0) |
  (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$copy"

# The copy is fresh, so there is nothing to clean first (-nc).
(cd "$copy" && DEB_BUILD_OPTIONS="parallel=${VANTOR_BUILD_JOBS:-4} ${VANTOR_DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -b -nc -us -uc >"$work/build.log" 2>&1) || {
  tail -40 "$work/build.log" >&2
  echo "build-deb: dpkg-buildpackage failed" >&2
  exit 1
}
mv "$work"/vantor_"$version"_*.deb "$work"/vantor_"$version"_*.buildinfo "$out"/
ls "$out"/vantor_"$version"_*.deb
