#!/usr/bin/env bash
# Registers the server libraries into a system root under out/, then runs the
# example host script. With a display the script shows real windows;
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
script="${1:-$root/examples/main.js}"
shift || true
exec "$build/bin/tavlo-script" "$script" "$@"
