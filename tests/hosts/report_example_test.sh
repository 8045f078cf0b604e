#!/usr/bin/env bash
# Runs the report example headless in a fresh system root and checks the PDF
# it prints: poppler must read it, and its text must hold the Korean and
# Latin texts in the order the report prints them.
set -euo pipefail
bin="$1"
example="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TAVLO_SYSTEM_ROOT="$work/root"
export TAVLO_UI_BACKEND=headless
export TAVLO_PRINT_TO_FILE="$work/report.pdf"
mkdir -p "$TAVLO_SYSTEM_ROOT"
"$bin/regsvr" "$bin/libkarvo.so" >/dev/null
# The leak checker's tracer may crash at exit under the sanitizers (a fatal
# error of its own, not a leak): then the run is repeated.
for attempt in 1 2 3; do
  if "$bin/tavlo-script" "$example" 2>"$work/stderr"; then
    break
  fi
  grep -q "LeakSanitizer has encountered a fatal error" "$work/stderr" && [ "$attempt" -lt 3 ] && continue
  cat "$work/stderr" >&2
  exit 1
done
pages="$(pdfinfo "$TAVLO_PRINT_TO_FILE" | awk '/^Pages:/ { print $2 }')"
if [ "${pages:-0}" -lt 2 ]; then
  echo "expected several pages, got '${pages:-none}'" >&2
  exit 1
fi
text="$(pdftotext -layout "$TAVLO_PRINT_TO_FILE" -)"
expect_in_order() {
  local rest="$text"
  for piece in "$@"; do
    case "$rest" in
      *"$piece"*) rest="${rest#*"$piece"}" ;;
      *) echo "missing or out of order: $piece" >&2; exit 1 ;;
    esac
  done
}
expect_in_order "사용자 목록 · User list" "Name" "Dept" "Amount" "김민준 #1" "영업부 Sales" "이Brian #2" "총무부 General Affairs" "Page 1 of $pages"
expect_in_order "Page $pages of $pages"
# The last page renders.
pdftoppm -png -r 30 -f "$pages" -l "$pages" "$TAVLO_PRINT_TO_FILE" "$work/last"
ls "$work"/last*.png >/dev/null
echo "report example: $pages pages"
