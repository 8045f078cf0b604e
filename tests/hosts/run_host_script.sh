#!/usr/bin/env bash
# Runs one host script with tavlo-script in a fresh system root and checks
# the result against the script's own directives (comment lines), or those of
# a directives file given third (for scripts that are not tests themselves,
# such as the examples):
#   // server: registered | missing | none
#        registered (default): the test server library is registered;
#        missing: it is registered from a copy that is then deleted, so the
#        registry points at a library that is not there.
#   // register: libx.so       another server library of the build folder to
#                             register first (repeatable)
#   // args: a b c            arguments passed to the script
#   // expect-exit: N         expected exit code (default 0)
#   // leak-check: off        under the sanitizers, run without the leak
#                             checker (address errors are still caught)
#   // expect-stderr: text    stderr must contain this text (repeatable);
#                             without it stderr must be empty
#   // expect-png: name WxH   the script wrote a PNG image of that size into
#                             its output folder (repeatable)
#   // expect-stdout: text    stdout must contain this line (repeatable)
#   // print-to: name.pdf      the file printer writes this file of the output
#                             folder (TAVLO_PRINT_TO_FILE)
#   // expect-pdf: name.pdf N a|b|...
#                             the script printed a PDF of N pages whose text
#                             (pdftotext) holds a, b, ... in this order
#                             (repeatable)
#   // expect-pdf-lacks: name.pdf text
#                             and whose text does not hold this (repeatable)
# The script runs headless with TAVLO_OUTPUT_DIR set to a fresh folder.
# and, when <script>.out exists beside it, stdout must equal that file.
set -u
bin="$1"
script="$2"
directives="${3:-$script}"

directive() { sed -n "s|^// $1: ||p" "$directives"; }

root="$(mktemp -d "${TMPDIR:-/tmp}/tavlo-host-XXXXXX")"
trap 'rm -rf "$root"' EXIT
export TAVLO_SYSTEM_ROOT="$root/system-root"
export TAVLO_UI_BACKEND=headless
export TAVLO_OUTPUT_DIR="$root/out"
mkdir -p "$TAVLO_SYSTEM_ROOT" "$TAVLO_OUTPUT_DIR"
print_to="$(directive print-to | head -n1)"
[ -n "$print_to" ] && export TAVLO_PRINT_TO_FILE="$TAVLO_OUTPUT_DIR/$print_to"

fail() {
  echo "FAILED: $*"
  echo "--- stdout"; cat "$root/stdout" 2>/dev/null
  echo "--- stderr"; cat "$root/stderr" 2>/dev/null
  exit 1
}

server="$bin/libtavlo_test_server.so"
case "$(directive server | head -n1)" in
  none) ;;
  missing)
    mkdir -p "$root/gone"
    cp "$server" "$root/gone/libtavlo_test_server.so"
    "$bin/regsvr" "$root/gone/libtavlo_test_server.so" >"$root/regsvr.log" 2>&1 \
      || { cat "$root/regsvr.log"; fail "regsvr could not register the copied test server"; }
    rm -rf "$root/gone"
    ;;
  *)
    "$bin/regsvr" "$server" >"$root/regsvr.log" 2>&1 \
      || { cat "$root/regsvr.log"; fail "regsvr could not register the test server"; }
    ;;
esac

while IFS= read -r library; do
  [ -n "$library" ] || continue
  "$bin/regsvr" "$bin/$library" >>"$root/regsvr.log" 2>&1 \
    || { cat "$root/regsvr.log"; fail "regsvr could not register $library"; }
done < <(directive register)

read -r -a args <<<"$(directive args | head -n1)"
expected_exit="$(directive expect-exit | head -n1)"
expected_exit="${expected_exit:-0}"

# Under the sanitizers the leak checker's own tracer thread now and then
# crashes while stopping the process at exit (it reports a fatal error of its
# own, not a leak). That says nothing of the script: run it again.
if [ "$(directive leak-check | head -n1)" = "off" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
for attempt in 1 2 3; do
  "$bin/tavlo-script" "$script" "${args[@]}" >"$root/stdout" 2>"$root/stderr"
  code=$?
  grep -q "LeakSanitizer has encountered a fatal error" "$root/stderr" || break
done

[ "$code" = "$expected_exit" ] || fail "exit code $code, expected $expected_exit"

if [ -n "$(directive expect-stderr)" ]; then
  while IFS= read -r text; do
    grep -qF -- "$text" "$root/stderr" || fail "stderr lacks: $text"
  done < <(directive expect-stderr)
elif [ -s "$root/stderr" ]; then
  fail "unexpected output on stderr"
fi

# Width and height from the PNG header (big-endian, bytes 16 to 23).
png_size() {
  local signature
  signature="$(od -An -tx1 -N8 "$1" | tr -d ' \n')"
  [ "$signature" = "89504e470d0a1a0a" ] || return 1
  local w h
  w="$(od -An -tu1 -j16 -N4 "$1" | awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }')"
  h="$(od -An -tu1 -j20 -N4 "$1" | awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }')"
  echo "${w}x${h}"
}
while read -r name size; do
  [ -n "$name" ] || continue
  file="$TAVLO_OUTPUT_DIR/$name"
  [ -f "$file" ] || fail "the script wrote no $name"
  actual="$(png_size "$file")" || fail "$name is not a PNG image"
  [ "$actual" = "$size" ] || fail "$name is $actual, expected $size"
done < <(directive expect-png)

while IFS= read -r text; do
  [ -n "$text" ] || continue
  grep -qxF -- "$text" "$root/stdout" || fail "stdout lacks the line: $text"
done < <(directive expect-stdout)

pdf_text() { pdftotext -layout "$TAVLO_OUTPUT_DIR/$1" - 2>/dev/null; }
while read -r name pages pieces; do
  [ -n "$name" ] || continue
  file="$TAVLO_OUTPUT_DIR/$name"
  [ -f "$file" ] || fail "the script printed no $name"
  actual="$(pdfinfo "$file" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
  [ "$actual" = "$pages" ] || fail "$name has ${actual:-no} pages, expected $pages"
  # awk, not the shell's pattern removal: that is quadratic on a long report.
  missing="$(pdf_text "$name" | awk -v pieces="$pieces" 'BEGIN { RS = "\001" }
    { text = text $0 }
    END {
      n = split(pieces, piece, "|")
      for (i = 1; i <= n; i++) {
        at = index(text, piece[i])
        if (!at) { print piece[i]; exit }
        text = substr(text, at + length(piece[i]))
      }
    }')"
  [ -z "$missing" ] || fail "$name lacks, or has out of order: $missing"
done < <(directive expect-pdf)
while read -r name text; do
  [ -n "$name" ] || continue
  pdf_text "$name" | grep -qF -- "$text" && fail "$name holds: $text"
done < <(directive expect-pdf-lacks)

golden="${script%.js}.out"
if [ -f "$golden" ]; then
  diff -u "$golden" "$root/stdout" || fail "stdout differs from $(basename "$golden")"
fi
exit 0
