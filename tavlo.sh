#!/usr/bin/env bash
# One entry point for newcomers and CI.
#   ./tavlo.sh run            install, build, run the example host script
#   ./tavlo.sh test           install, build, run the test suite
#   ./tavlo.sh test --asan    the same with AddressSanitizer + UBSan
#   ./tavlo.sh bench          build and run the benchmarks
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
verb="${1:-run}"
shift || true
jobs="$(nproc)"

configure_and_build() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

"$root/scripts/install-deps.sh"

case "$verb" in
  run)
    configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec "$root/scripts/run-example.sh" "$root/build" "$@"
    ;;
  test)
    if [ "${1:-}" = "--asan" ]; then
      configure_and_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON -DTAVLO_BUILD_BENCH=OFF
      cd "$root/build-asan"
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$jobs"
    else
      configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
      cd "$root/build"
      ctest --output-on-failure -j "$jobs"
    fi
    ;;
  bench)
    configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    for b in "$root"/build/bin/bench_*; do
      [ -x "$b" ] && "$b" "$@"
    done
    ;;
  *)
    echo "usage: $0 run|test [--asan]|bench" >&2
    exit 2
    ;;
esac
