#!/usr/bin/env bash
# Checks that every include of the core library points to its own folder or
# to a lower layer. Layers, lowest first; windows/ folders sit above the
# whole core and are not checked here.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(util config db registers mappings reports export annexes demo app cli)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
status=0
while IFS= read -r file; do
  own=${file%%/*}
  own_rank=$(rank "$own")
  while IFS= read -r target; do
    [ "$target" = "$own" ] && continue
    target_rank=$(rank "$target")
    if [ "$target_rank" -lt 0 ] || [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file includes $target/ (a higher layer)"
      status=1
    fi
  done < <(grep -oE '^#include "[a-z]+/' "$file" | sed 's/#include "//; s#/##' | sort -u)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | grep -v '/windows/' | sort)
exit $status
