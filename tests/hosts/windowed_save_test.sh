#!/usr/bin/env bash
# The control's save window ("저장설정") with real windows on a private X
# server, used through xdotool as a person would: a click on the spreadsheet
# button, a file name typed into the file dialog and Enter, Enter on the
# "saved" message, a click on the close button. The file must be there.
#   windowed_save_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/xvfb_session.sh"

"$bin/regsvr" "$bin/libgerlo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

start_host
wait_for 300 printed "ready" || fail "the script did not get ready"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"
xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }
# xdotool's name search does not match Hangul titles: compare each shown
# window's name instead, for up to 15 seconds.
find_window() {
  local tries w
  for ((tries = 0; tries < 150; ++tries)); do
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
    done
    sleep 0.1
  done
}

save="$(find_window 저장설정)"
[ -n "$save" ] || fail "no save window"
# The spreadsheet button: 103 x 25 at (312, 6) of the bar that starts 49
# pixels down the window's client area.
xdo mousemove --window "$save" 360 67 click 1
dialog="$(find_window '다른 이름으로 저장')"
[ -n "$dialog" ] || fail "the spreadsheet button opened no file dialog"
# Keys go where the pointer is: over the dialog, which focuses its name box.
xdo mousemove --window "$dialog" 5 5
sleep 0.3
xdo key ctrl+a BackSpace
xdo type --delay 30 "report"
xdo key Return
box="$(find_window 엑셀파일저장)"
[ -n "$box" ] || fail "no message after the save"
xdo mousemove --window "$box" 5 5
sleep 0.3
xdo key Return
sleep 0.5
# The close button: 59 x 25 at (675, 6) of the same bar.
xdo mousemove --window "$save" 700 67 click 1

wait_host 200 || fail "closing the save window did not end the script"
[ "$host_code" = 5 ] || tracer_crashed || fail "exit code $host_code, expected 5"
grep -qx 'closed' "$work/stdout" || fail "ShowSaveForm did not return"
sheet="$TAVLO_OUTPUT_DIR/거래/report.xls"
[ -f "$sheet" ] || fail "no $sheet"
head -c 6 "$sheet" | grep -q '<HTML>' || fail "$sheet is not the spreadsheet document"
iconv -f CP949 -t UTF-8 "$sheet" | grep -q 'Lee &amp; Co' || fail "$sheet lacks the grid's rows"
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
