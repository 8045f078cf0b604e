#!/usr/bin/env bash
# The search dialog on a private X server, used through xdotool as a person
# would: a right click on the grid opens the popup menu, a click on "검색"
# opens the search dialog, typing a word and Enter confirms it, and the grid
# shows only the matching rows.
#   windowed_search_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/../../hosts/xvfb_session.sh"

"$bin/regsvr" "$bin/libgerlo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

start_host
wait_for 300 printed "cell " || fail "the script did not show its form"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"
window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo search window$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo search window\""
read -r _ cell_x cell_y < <(grep '^cell ' "$work/stdout")
xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }
has_line() { grep -qxF -- "$1" "$work/stdout"; }

# The right click opens the menu at the pointer; its first item is "검색".
xdo mousemove --window "$window" "$cell_x" "$cell_y" click 3
wait_for 150 printed "menu " || fail "the right click opened no menu"
read -r _ menu_x menu_y captions < <(grep '^menu ' "$work/stdout")
[ "${captions%%|*}" = "검색 (&U)" ] || fail "the menu shows: $captions"
xdo mousemove "$((menu_x + 20))" "$((menu_y + 8))"
sleep 0.3
xdo click 1
wait_for 150 printed "dialog " || fail "검색 opened no dialog"
has_line "dialog search 검색" || fail "the dialog is not the search dialog"

# The dialog by its UTF-8 name (xdotool's search reads the Latin-1 one).
dialog=""
find_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "검색" ]; then
      dialog="$id"
      return 0
    fi
  done
  return 1
}
wait_for 50 find_dialog || fail "the search dialog is not on the screen"
# Into the word box (EditSch: 24, 96 in the client area), a word, Enter.
xdo mousemove --window "$dialog" 100 106 click 1
sleep 0.2
xdo type --delay 50 abc
xdo key Return
closed() { ! find_dialog; }
wait_for 50 closed || fail "Enter did not close the search dialog"

# Back in the grid: q prints the rows it shows.
xdo mousemove --window "$window" "$cell_x" "$cell_y" click 1
sleep 0.2
xdo key q
wait_host 100 || fail "the key q did not end the script"
[ "$host_code" = 0 ] || tracer_crashed || fail "exit code $host_code"
has_line "rows abc,xabcx" || fail "the grid does not show only the rows with abc"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
