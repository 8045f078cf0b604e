#!/usr/bin/env bash
# Registers the server libraries into a system root under out/, then runs the
# example host scripts (the grid demo, the UI-kit demo, the report). With a display the script shows real windows;
# headless it writes screenshots and files into out/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
out="$root/out"
mkdir -p "$out/system-root"
export TAVLO_SYSTEM_ROOT="$out/system-root"
export TAVLO_OUTPUT_DIR="$out"
for lib in "$build"/bin/libgerlo.so "$build"/bin/libkarvo.so; do
  [ -f "$lib" ] && "$build/bin/regsvr" "$lib"
done
# Headless, printing goes to a PDF file beside the screenshots.
export TAVLO_PRINT_TO_FILE="${TAVLO_PRINT_TO_FILE:-$out/report.pdf}"
if [ $# -gt 0 ]; then
  exec "$build/bin/tavlo-script" "$@"
fi
TAVLO_PRINT_TO_FILE="$out/main-print.pdf" "$build/bin/tavlo-script" "$root/examples/main.js"
"$build/bin/tavlo-script" "$root/examples/kit_demo.js"
"$build/bin/tavlo-script" "$root/examples/report.js"
for pdf in "$out/main-print.pdf" "$TAVLO_PRINT_TO_FILE"; do
  if [ -f "$pdf" ]; then
    echo "wrote $pdf"
  fi
done
