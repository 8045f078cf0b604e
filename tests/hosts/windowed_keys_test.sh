#!/usr/bin/env bash
# The grid control ("Gerlo.Tavlo") in a host script's form with a real window
# on a private X server, typed into with xdotool: "abc" and one Backspace
# leave "ab"; Ctrl+B is one key press; Hangul arrives as its code page 949
# bytes, lead byte first, and a host that lets digits only through stops it.
# Checks what the script's key handler heard and what the cells hold.
#   windowed_keys_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/xvfb_session.sh"

"$bin/regsvr" "$bin/libgerlo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

start_host
wait_for 300 printed "cell 3 " || fail "the script did not show its form"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"

window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo keys window$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo keys window\""
xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }

# A click on a text cell focuses it; typing opens its editor; Return posts.
edit_cell() {
  local x y
  read -r _ _ x y < <(grep "^cell $1 " "$work/stdout")
  xdo mousemove --window "$window" "$x" "$y" click 1
  sleep 0.3
}
edit_cell 0
xdo type --delay 60 abc
xdo key --delay 60 BackSpace Return
edit_cell 1
xdo type --delay 60 xy
xdo key --delay 60 ctrl+b Return
edit_cell 2
xdo type --delay 100 가나
xdo key Return
edit_cell 3
xdo type --delay 100 1한2
xdo key Return
sleep 0.3
xdo key Escape

wait_host 100 || fail "Escape did not end the script"
[ "$host_code" = 5 ] || tracer_crashed || fail "exit code $host_code, expected 5 from the key handler"
expect() { grep -qxF -- "$1" "$work/stdout" || fail "stdout lacks the line: $1"; }
expect "keys 0: 97 98 99 8 13"
expect "value 0: ab"
expect "keys 1: 120 121 2 13"
expect "value 1: xy"
expect "keys 2: 176 161 179 170 13"
expect "value 2: 가나"
expect "keys 3: 49 199 50 13"
expect "value 3: 12"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
