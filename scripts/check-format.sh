#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Fails when a C++ file of the tree differs from what clang-format makes of it (Debian's
# clang-format-14, as scripts/install-deps.sh installs it), naming each such file.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "check-format: clang-format-14 is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# --dry-run names every file and line it would change; the files go in batches over all cores.
if ! printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 "$format" --style=file --dry-run -Werror 2>"$log"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$log" | cut -d: -f1 | sort -u |
    sed 's/^/check-format: not as clang-format writes it: /' >&2
  echo "check-format: run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files as clang-format writes them"
