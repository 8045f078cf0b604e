# Sourced by the Windows stage's scripts: Wine without a display, in the
# stage's own prefix (under the build folder), quiet, and with no prompt to
# install Mono or Gecko (nothing here needs them).
#   wine_env <prefix>        exports the environment
#   windows_path <path>      the path as Wine's programs see it (drive Z: is /)
#   run_wine <seconds> ...   runs a Wine command, killed after that many seconds
wine_env() {
  if ! command -v wine >/dev/null 2>&1 || ! command -v wineserver >/dev/null 2>&1; then
    echo "Windows stage: wine is not installed (scripts/install-deps.sh installs wine and wine64)" >&2
    exit 1
  fi
  export WINEPREFIX="$1"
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
