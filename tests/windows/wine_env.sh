# Sourced by the Windows stage's scripts: Wine without a display, in the
# stage's own prefix (under the build folder), quiet, and with no prompt to
# install Mono or Gecko (nothing here needs them).
#   wine_env <prefix>        exports the environment
#   windows_path <path>      the path as Wine's programs see it (drive Z: is /)
#   run_wine <seconds> ...   runs a Wine command, killed after that many seconds
#   run_heap_checked <seconds> <stderr file> ...
#                            the same with Wine's heap checks reporting to
#                            that file; fails (exit code 3) when they report
#                            anything
wine_env() {
  if ! command -v wine >/dev/null 2>&1 || ! command -v wineserver >/dev/null 2>&1; then
    echo "Windows stage: wine is not installed (scripts/install-deps.sh installs wine and wine64)" >&2
    exit 1
  fi
  # Wine takes an absolute prefix only.
  WINEPREFIX="$(realpath -m "$1")"
  export WINEPREFIX
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset DISPLAY WAYLAND_DISPLAY
}

windows_path() {
  local path
  path="$(realpath -m "$1")"
  printf 'Z:%s' "${path//\//\\}"
}

run_wine() {
  local seconds="$1"
  shift
  timeout --kill-after=5 "$seconds" "$@"
}

# Wine's oleaut32 quietly ignores a string or array freed through it that
# another allocator made (as a BSTR our own code allocated); only the heap's
# warning channel tells. The programs the stage tests run with it on.
run_heap_checked() {
  local seconds="$1" errors="$2"
  shift 2
  WINEDEBUG=-all,err+heap,warn+heap run_wine "$seconds" "$@" 2>"$errors"
  local code=$?
  [ "$code" = 0 ] || return "$code"
  if grep -q ':heap:' "$errors"; then
    echo "Wine's heap checks report misuse (a block freed by the wrong allocator, or twice):" >&2
    grep ':heap:' "$errors" | head -n 10 >&2
    return 3
  fi
  return 0
}
