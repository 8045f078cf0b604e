# Sourced by the windowed host-script tests: a private X server (Xvfb on a
# display number it picks itself) for one host script run, and the helpers
# to wait for it and report failures. The caller sets `bin` and `script`.
# Exit code 77 (skipped) when Xvfb or xdotool is missing.

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/debian-packages.txt lists it)"
    exit 77
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tavlo-windowed-XXXXXX")"
xvfb_pid=""
host_pid=""
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$host_pid" ] && wait "$host_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "--- stdout"; cat "$work/stdout" 2>/dev/null
  echo "--- stderr"; cat "$work/stderr" 2>/dev/null
  exit 1
}

# Waits up to $1 tenths of a second for the command to succeed.
wait_for() {
  local tenths="$1"; shift
  local i
  for ((i = 0; i < tenths; ++i)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb writes the display number it chose to the descriptor once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
started() { grep -q '[0-9]' "$work/display" 2>/dev/null; }
wait_for 150 started || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

export TAVLO_UI_BACKEND=windowed
export TAVLO_SYSTEM_ROOT="$work/system-root"
export TAVLO_OUTPUT_DIR="$work/out"
mkdir -p "$TAVLO_SYSTEM_ROOT" "$TAVLO_OUTPUT_DIR"

# Starts the host script in the background (arguments are the script's).
start_host() {
  timeout 60 "$bin/tavlo-script" "$script" "$@" >"$work/stdout" 2>"$work/stderr" &
  host_pid=$!
}
alive() { kill -0 "$host_pid" 2>/dev/null; }
# Whether the script has printed a line starting with $1 (or has ended).
printed() { grep -q "^$1" "$work/stdout" 2>/dev/null || ! alive; }
# Waits for the script to end; its exit code in `host_code`.
wait_host() {
  wait_for "$1" bash -c "! kill -0 $host_pid 2>/dev/null" || return 1
  wait "$host_pid"
  host_code=$?
  host_pid=""
}
# Under the sanitizers the leak checker's own tracer now and then crashes
# while stopping the process at exit (a fatal error of its own, not a leak):
# that says nothing of the script, whose exit code it replaces.
tracer_crashed() { grep -q "LeakSanitizer has encountered a fatal error" "$work/stderr" 2>/dev/null; }
