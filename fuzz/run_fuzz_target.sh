#!/usr/bin/env bash
# run_fuzz_target.sh <target> <seed corpus> <seconds> <max input length>
# Runs a libFuzzer target for a bounded time over a scratch copy of its seed
# corpus: what it learns stays in the copy, and the committed seeds are never
# written to. A crash leaves its input in the test's scratch folder and is
# printed, to be added to the seed corpus once the fault is fixed.
set -euo pipefail
target="$1" seeds="$2" seconds="$3" max_len="$4"
work="$(mktemp -d "${TMPDIR:-/tmp}/tavlo-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/root"
cp -r "$seeds"/. "$work/corpus/"
export TAVLO_SYSTEM_ROOT="$work/root" TAVLO_UI_BACKEND=headless
status=0
(cd "$work" && "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus") || status=$?
if [ "$status" -ne 0 ]; then
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] || continue
    echo "failing input $(basename "$crash") (base64):"
    base64 "$crash"
  done
fi
exit "$status"
