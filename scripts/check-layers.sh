#!/usr/bin/env bash
# Checks that every include points to its own folder or to a lower layer and
# names its file from src/ (never with "../" or "./"), and that no two files
# include each other, directly or through others (a header and its source
# count as one file).
# Layers, lowest first. A folder's windows/ sub-folder sits on its own layer:
# it may include the core and the windows of its own layer and of the layers
# below; the core never includes a windows/ folder. The windowed program's
# entry point (app/main.cpp) is built apart from the core, on top of the
# windows.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers="util config db shell registers mappings reports export annexes audit demo app cli"
status=0
if grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\.?/' .; then
  echo "includes above name a file relative to the including one: name it from src/"
  status=1
fi

grep -rEo --include='*.h' --include='*.cpp' '^#include "[a-z]+/[^"]*"' . |
  awk -v layers="$layers" '
    BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i; status = 0 }
    {
      file = $0; sub(/^\.\//, "", file); sub(/:#include .*/, "", file)
      target = $0; sub(/.*#include "/, "", target); sub(/"$/, "", target)
      own = file; sub(/\/.*/, "", own)
      folder = target; sub(/\/.*/, "", folder)
      ownWindows = (file ~ /\/windows\// || file == "app/main.cpp")
      if (!(folder in rank) || !(own in rank) || rank[folder] > rank[own]) {
        print file " includes " target " (a higher layer)"; status = 1
      } else if (!ownWindows && target ~ /\/windows\//) {
        print file " includes " target " (a window, from the core)"; status = 1
      }
    }
    END { exit status }' || status=1
# Every include between two different files, as "from to" pairs: tsort
# reports each cycle among them.
cycles=$(grep -rEo --include='*.h' --include='*.cpp' '^#include "[a-z]+/[^"]*"' . |
  sed -E 's,^\./,,; s,\.(h|cpp):#include ", ,; s,\.(h|cpp)"$,,' |
  awk '$1 != $2' | tsort 2>&1 >/dev/null || true)
if [ -n "$cycles" ]; then
  echo "files that include each other (an include cycle):"
  echo "$cycles" | sed -E 's/^tsort: -: input contains a loop:/a cycle:/; s/^tsort: /  /'
  status=1
fi
exit $status
