#!/usr/bin/env bash
# run_wine_script.sh <prefix> <script>: runs one script of the suite with
# Wine's cscript. Wine's script host ends with exit code 0 even when the
# script failed to parse or threw, so a script passes only when it exits
# with 0, prints every line its "expect-stdout:" comments name, prints no
# "FAILED:" line, and Wine's heap checks report nothing.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine_env.sh"
prefix="$(realpath -m "$1")"
script="$2"
wine_env "$prefix"

out="$(mktemp -d "${TMPDIR:-/tmp}/tavlo-wine-XXXXXX")"
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAILED: $*"
  echo "--- stdout"; cat "$out/stdout"
  echo "--- stderr"; cat "$out/stderr"
  exit 1
}

run_heap_checked 60 "$out/stderr" wine cscript //nologo "$(windows_path "$script")" >"$out/raw" 2>"$out/heap"
code=$?
tr -d '\r' <"$out/raw" >"$out/stdout"
[ "$code" = 124 ] && fail "cscript did not end within 60 seconds"
[ "$code" = 3 ] && fail "$(cat "$out/heap")"
[ "$code" = 0 ] || fail "cscript ended with exit code $code"
grep -q '^FAILED:' "$out/stdout" && fail "a check failed"
# Directive comments: "// expect-stdout: text" in JScript, "' expect-stdout: text" in VBScript.
mapfile -t expected < <(sed -n "s/^\(\/\/\|'\) expect-stdout: //p" "$script" | tr -d '\r')
[ "${#expected[@]}" -gt 0 ] || fail "the script names no expect-stdout line"
for text in "${expected[@]}"; do
  grep -qxF -- "$text" "$out/stdout" || fail "stdout lacks the line \"$text\" (the script stopped early)"
done
exit 0
