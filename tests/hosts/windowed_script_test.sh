#!/usr/bin/env bash
# Runs a host script with a real window on a private X server (Xvfb on a
# display number it picks itself), types into its edit and clicks its button
# with xdotool, and checks what the script's click handler did.
#   windowed_script_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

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

timeout 60 "$bin/tavlo-script" "$script" >"$work/stdout" 2>"$work/stderr" &
host_pid=$!

alive() { kill -0 "$host_pid" 2>/dev/null; }
ready() { grep -q '^button ' "$work/stdout" 2>/dev/null || ! alive; }
wait_for 300 ready || fail "the script did not show its form"
alive || fail "the script ended before it was clicked"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"

window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo windowed script$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo windowed script\""

read -r _ edit_x edit_y < <(grep '^edit ' "$work/stdout")
read -r _ button_x button_y < <(grep '^button ' "$work/stdout")

# The pointer stays over the window, so the keys go to it.
timeout 15 xdotool mousemove --window "$window" "$edit_x" "$edit_y" click 1 || fail "xdotool could not click the edit"
sleep 0.3
timeout 15 xdotool type --delay 30 "hello" || fail "xdotool could not type"
sleep 0.3
timeout 15 xdotool mousemove --window "$window" "$button_x" "$button_y" click 1 || fail "xdotool could not click the button"

wait_for 200 bash -c "! kill -0 $host_pid 2>/dev/null" || fail "the click did not end the script"
wait "$host_pid"
code=$?
host_pid=""
[ "$code" = 7 ] || fail "exit code $code, expected 7 from the click handler"
grep -qx 'clicked: hello' "$work/stdout" || fail "the handler did not see the typed text"
[ -s "$work/stderr" ] && fail "unexpected output on stderr"
exit 0
