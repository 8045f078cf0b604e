#!/usr/bin/env bash
# The control's print window ("인쇄설정") with real windows on a private X
# server, used through xdotool as a person would: a click on Preview opens
# the report library's preview window with the grid, a click on its Close
# ends it, a click on Print writes the grid to the file printer's PDF, and a
# click on Close ends the print window.
#   windowed_print_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/xvfb_session.sh"

pdf="$TAVLO_OUTPUT_DIR/print.pdf"
export TAVLO_PRINT_TO_FILE="$pdf"
for library in libgerlo.so libkarvo.so; do
  "$bin/regsvr" "$bin/$library" >>"$work/regsvr.log" 2>&1 \
    || { cat "$work/regsvr.log"; fail "regsvr could not register $library"; }
done

xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }

start_host
wait_for 300 printed "print " || fail "the script did not show its print window"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"
read -r _ preview_x preview_y print_x print_y close_x close_y < <(grep '^print ' "$work/stdout")

sleep 0.3
xdo mousemove "$preview_x" "$preview_y" click 1
wait_for 150 printed "preview " || fail "the Preview button opened no preview window"
read -r _ preview_close_x preview_close_y caption < <(grep '^preview ' "$work/stdout")
[ "$caption" = "미리보기" ] || fail "the preview window is \"$caption\""
[ -e "$pdf" ] && fail "Preview printed"
sleep 0.3
xdo mousemove "$preview_close_x" "$preview_close_y" click 1
sleep 0.5

xdo mousemove "$print_x" "$print_y" click 1
wait_for 150 test -s "$pdf" || fail "the Print button printed nothing"
xdo mousemove "$close_x" "$close_y" click 1

wait_host 200 || fail "closing the print window did not end the script"
[ "$host_code" = 5 ] || tracer_crashed || fail "exit code $host_code, expected 5"
grep -qx 'closed' "$work/stdout" || fail "ShowPrint did not return"
grep -q '^unexpected' "$work/stdout" && fail "a window the test did not expect opened"
text="$(pdftotext -layout "$pdf" -)"
for wanted in "월간 거래" "고객명" "김민수" "Lee & Co" "-2,500"; do
  grep -qF -- "$wanted" <<<"$text" || fail "the PDF lacks \"$wanted\": $text"
done
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
