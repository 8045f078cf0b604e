#!/usr/bin/env bash
# A user's layout across starts of a host: round_trip/layout_round_trip.js
# runs several times in one fresh system root, as the same host started
# again. The first run arranges the grid and saves the layout from the popup
# menu; the next start finds it as it was saved; "초기설정복구" returns to the
# host's layout and removes the file, so the start after it shows the host's
# layout again.
#   layout_round_trip_test.sh <bin dir> <script>
set -u
bin="$1"
script="$2"

root="$(mktemp -d "${TMPDIR:-/tmp}/tavlo-layout-XXXXXX")"
trap 'rm -rf "$root"' EXIT
export TAVLO_SYSTEM_ROOT="$root/system-root"
export TAVLO_UI_BACKEND=headless
export TAVLO_OUTPUT_DIR="$root/out"
mkdir -p "$TAVLO_SYSTEM_ROOT" "$TAVLO_OUTPUT_DIR"
file="$TAVLO_SYSTEM_ROOT/drive_c/Data/RoundTrip/RoundTrip.ini"

fail() {
  echo "FAILED: $*"
  for run in "$root"/run-*; do echo "--- $run"; cat "$run"; done
  exit 1
}

"$bin/regsvr" "$bin/libgerlo.so" >"$root/regsvr.log" 2>&1 \
  || { cat "$root/regsvr.log"; fail "regsvr could not register libgerlo.so"; }

run() {
  "$bin/tavlo-script" "$script" "$1" >"$root/run-$2" 2>"$root/err-$2" || fail "run $2 ($1) failed: $(cat "$root/err-$2")"
  [ -s "$root/err-$2" ] && fail "run $2 ($1) wrote to stderr: $(cat "$root/err-$2")"
  return 0
}
line() { sed -n "s/^$2 //p" "$root/run-$1"; }

run arrange 1
host="$(line 1 state)"
saved="$(line 1 saved)"
[ -n "$saved" ] && [ "$saved" != "$host" ] || fail "the first run did not arrange and save its grid"
[ -f "$file" ] || fail "no layout file at $file"
grep -q 'message:' "$root/run-1" && fail "an error was shown"

run look 2
[ "$(line 2 state)" = "$saved" ] || fail "the second start shows \"$(line 2 state)\", saved was \"$saved\""

run restore 3
[ "$(line 3 restored)" = "$host" ] || fail "restoring shows \"$(line 3 restored)\", the host's layout is \"$host\""
[ -e "$file" ] && fail "restoring left the layout file"

run look 4
[ "$(line 4 state)" = "$host" ] || fail "the start after restoring shows \"$(line 4 state)\""
exit 0
