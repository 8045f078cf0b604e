#!/usr/bin/env bash
# One entry point for newcomers and CI.
#   ./tavlo.sh run            install, build, run the example host script
#   ./tavlo.sh test           install, build, run the test suite, then the
#                             Windows stage (below)
#   ./tavlo.sh test --asan    the same built with clang under AddressSanitizer + UBSan,
#                             plus the fuzz targets (no Windows stage)
#   ./tavlo.sh test --windows the Windows stage alone: the automation runtime
#                             and its test servers cross-built with mingw-w64
#                             and tested under Wine (docs/windows.md)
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

# The Windows stage runs in a bounded time: CTest bounds each test, this the
# whole run (about a minute and a half on a quiet machine).
windows_stage() {
  local missing=()
  command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64)
  command -v wine >/dev/null 2>&1 || missing+=(wine wine64)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "tavlo.sh: the Windows stage needs ${missing[*]} (scripts/install-deps.sh installs them)" >&2
    exit 1
  fi
  local started=$SECONDS
  configure_and_build "$root/build-windows" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  (cd "$root/build-windows" && timeout 1200 ctest --output-on-failure -j "$jobs")
  echo "Windows stage: $((SECONDS - started)) s"
}

"$root/scripts/install-deps.sh"

case "$verb" in
  run)
    configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec "$root/scripts/run-example.sh" "$root/build" "$@"
    ;;
  test)
    if [ "${1:-}" = "--windows" ]; then
      windows_stage
    elif [ "${1:-}" = "--asan" ]; then
      # clang, so that the suite also runs the libFuzzer targets (fuzz/), each
      # for a bounded time over its seed corpus.
      configure_and_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON \
        -DTAVLO_BUILD_BENCH=OFF -DTAVLO_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
      cd "$root/build-asan"
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$jobs"
    else
      configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
      (cd "$root/build" && ctest --output-on-failure -j "$jobs")
      windows_stage
    fi
    ;;
  bench)
    configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    for b in "$root"/build/bin/bench_*; do
      [ -x "$b" ] && "$b" "$@"
    done
    ;;
  *)
    echo "usage: $0 run|test [--asan|--windows]|bench" >&2
    exit 2
    ;;
esac
