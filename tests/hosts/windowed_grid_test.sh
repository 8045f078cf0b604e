#!/usr/bin/env bash
# The grid control ("Gerlo.Tavlo") in a host script's form with a real window
# on a private X server, used through xdotool as a person would: a click on a
# data cell, a right click that opens the control's menu at the pointer as a
# window of its own (closed with Escape), a double click that opens the
# record's detail window first, the wheel, a resize of the window and a key.
# Checks what the script's event handlers printed.
#   windowed_grid_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/xvfb_session.sh"

"$bin/regsvr" "$bin/libgerlo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

start_host
wait_for 300 printed "cell 7 " || fail "the script did not show its form"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"

window="$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavlo grid window$' | head -n1)"
[ -n "$window" ] || fail "no window named \"Tavlo grid window\""

# "cell <row> <item> <x> <y> <record>", x and y in the form's client area.
read -r _ _ _ click_x click_y click_record < <(grep '^cell 3 2 ' "$work/stdout")
read -r _ _ _ menu_at_x menu_at_y _ < <(grep '^cell 5 0 ' "$work/stdout")
read -r _ _ _ double_x double_y double_record < <(grep '^cell 7 1 ' "$work/stdout")
xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }
has_line() { grep -qxF -- "$1" "$work/stdout"; }

# A left click on a data cell: its record and the column's item index.
xdo mousemove --window "$window" "$click_x" "$click_y" click 1
wait_for 150 has_line "click $click_record 2" || fail "the click did not report \"click $click_record 2\""

# A right click opens the menu, with its Korean captions, where the pointer is.
xdo mousemove --window "$window" "$menu_at_x" "$menu_at_y" click 3
wait_for 150 printed "menu " || fail "the right click opened no menu"
read -r _ menu_x menu_y captions < <(grep '^menu ' "$work/stdout")
[ "$captions" = "검색 (&U)|검색취소 (&V)|-|숨기기 (&W)|숨기기취소 (&X)|-|보기저장 (&Y)|초기설정복구 (&Z)" ] \
  || fail "the menu shows: $captions"
eval "$(xdotool getmouselocation --shell)"
[ "$menu_x $menu_y" = "$X $Y" ] || fail "the menu opened at $menu_x,$menu_y, the pointer is at $X,$Y"
# Inside the menu the pointer is over a window of its own, placed there.
xdo mousemove "$((X + 30))" "$((Y + 12))"
sleep 0.3
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" != "$window" ] || fail "the menu is not a window of its own"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$X $Y" = "$menu_x $menu_y" ] || fail "the window under the pointer is at $X,$Y, not the menu's $menu_x,$menu_y"
[ "$(grep -c '^click ' "$work/stdout")" = 1 ] || fail "the right click was reported as a click"
xdo key Escape
sleep 0.3

# A double click (the menu must be closed, or it would take the clicks) opens
# the record's detail window, a window of its own; once it has closed, the
# script hears of the double click.
xdo mousemove --window "$window" "$double_x" "$double_y" click --repeat 2 --delay 80 1
wait_for 150 printed "detail " || fail "the double click opened no detail window"
has_line "detail 상세보기 고객 $double_record" || fail "the detail window is not that of record $double_record"
# (By its UTF-8 name: xdotool's search reads the Latin-1 one.)
detail_shown() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "상세보기" ] && return 0
  done
  return 1
}
wait_for 50 detail_shown || fail "the detail window is not on the screen"
has_line "dblclick $double_record 1" && fail "the double click was reported before its detail window closed"
wait_for 150 has_line "dblclick $double_record 1" || fail "the double click did not report \"dblclick $double_record 1\""
detail_shown && fail "the detail window is still on the screen"

# The wheel scrolls the grid; a larger window makes the site and the grid
# follow its anchors; q ends the script, which reports both.
xdo click --repeat 3 --delay 60 5
xdo windowsize "$window" 800 500
sleep 0.5
xdo key q
wait_host 100 || fail "the key q did not end the script"
[ "$host_code" = 5 ] || tracer_crashed || fail "exit code $host_code, expected 5 from the key handler"
read -r _ top < <(grep '^top ' "$work/stdout")
[ "${top:-0}" -gt 0 ] || fail "the wheel did not scroll the grid (top record ${top:-none})"
has_line "site 760 460" || fail "the site did not follow the window's new size"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
