#!/usr/bin/env bash
# Fails when a source includes a header of a layer it may not know, or a
# back-end header of the UI kit from outside the kit. The layers and what
# each may include, as the design map gives them: dependencies point down
# the list only.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# folder, then the folders whose headers it may include besides its own.
# The text library is the leaf: it includes nothing of ours, and every layer
# may include it.
rules='
platform/text
platform/com platform/text
platform/base platform/text
platform/system platform/com platform/base platform/text
platform/ui platform/base platform/text
platform/grid platform/ui platform/base platform/text
platform/report platform/ui platform/base platform/text
gerlo platform
karvo platform
hosts/regsvr platform/com platform/text
hosts/script platform
'

grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' \
  platform gerlo karvo hosts |
  awk -v rules="$rules" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] == "") continue
        m = split(lines[i], words, " ")
        folders[++count] = words[1]
        allowed[words[1]] = lines[i]
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      if (header !~ /^(platform|gerlo|karvo|hosts)\//) next
      layer = ""
      for (i = 1; i <= count; i++)
        if (index(file, folders[i] "/") == 1) { layer = folders[i]; break }
      if (layer == "") next
      m = split(allowed[layer], words, " ")
      ok = 0
      for (j = 1; j <= m; j++)
        if (index(header, words[j] "/") == 1) ok = 1
      # The back ends of the UI kit are private to it.
      if (header ~ /^platform\/ui\/(backend|sdl_backend|headless_backend)\.h$/ && layer != "platform/ui") ok = 0
      if (!ok) {
        printf "check-layers: %s includes %s, which %s may not know\n", file, header, layer > "/dev/stderr"
        bad = 1
      }
    }
    END { exit bad }
  '
echo "check-layers: every include follows the layers"
