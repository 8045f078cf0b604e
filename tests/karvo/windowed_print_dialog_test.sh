#!/usr/bin/env bash
# The report preview of a host script in a real window on a private X server,
# used through xdotool as a person would: a click on Print opens the print
# dialog, the pages typed into it and Enter print pages 2-3 of a five-page
# report to the file printer, and Close ends the preview. The PDF must hold
# exactly those two pages.
#   windowed_print_dialog_test.sh <bin dir> <script>
# Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -u
bin="$1"
script="$2"

. "$(dirname "$0")/../hosts/xvfb_session.sh"

pdf="$TAVLO_OUTPUT_DIR/pages.pdf"
export TAVLO_PRINT_TO_FILE="$pdf"
"$bin/regsvr" "$bin/libkarvo.so" >"$work/regsvr.log" 2>&1 \
  || { cat "$work/regsvr.log"; fail "regsvr could not register libkarvo.so"; }

xdo() { timeout 15 xdotool "$@" || fail "xdotool $* failed"; }

start_host
wait_for 300 printed "preview " || fail "the script did not show its preview"
alive || fail "the script ended before it was used"
grep -qx 'backend windowed' "$work/stdout" || fail "the script did not get a real window"
read -r _ print_x print_y close_x close_y < <(grep '^preview ' "$work/stdout")

xdo mousemove "$print_x" "$print_y" click 1
wait_for 150 printed "dialog " || fail "the Print button opened no print dialog"
read -r _ pages_x pages_y printer < <(grep '^dialog ' "$work/stdout")
[ "$printer" = "File" ] || fail "the dialog offers \"$printer\", not the file printer"
sleep 0.3
xdo mousemove "$pages_x" "$pages_y" click 1
sleep 0.2
xdo type --delay 40 "2-3"
sleep 0.2
xdo key Return
wait_for 150 test -s "$pdf" || fail "Enter in the print dialog printed nothing"

xdo mousemove "$close_x" "$close_y" click 1
wait_host 200 || fail "the Close button did not end the preview"
[ "$host_code" = 0 ] || tracer_crashed || fail "exit code $host_code"
grep -qx 'closed' "$work/stdout" || fail "ShowPreview did not return"

pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
[ "$pages" = 2 ] || fail "the PDF has ${pages:-no} pages, expected 2"
text="$(pdftotext -layout "$pdf" -)"
for wanted in "Row 2 행" "Page 2 of 5" "Row 3 행" "Page 3 of 5"; do
  grep -qF "$wanted" <<<"$text" || fail "the PDF lacks \"$wanted\": $text"
done
for unwanted in "Page 1 of 5" "Page 4 of 5" "Page 5 of 5"; do
  grep -qF "$unwanted" <<<"$text" && fail "the PDF holds \"$unwanted\""
done
[ -s "$work/stderr" ] && ! tracer_crashed && fail "unexpected output on stderr"
exit 0
