#!/usr/bin/env bash
# Fails when a tracked C or C++ source differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (scripts/debian-packages.txt lists it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if ! report=$(printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run -Werror 2>&1); then
  echo "check-format: these files are not formatted (run: clang-format -i <file>):" >&2
  printf '%s\n' "$report" | grep -oE '^[^:]+\.(cpp|h|c):' | sort -u | sed 's/:$//; s/^/  /' >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
