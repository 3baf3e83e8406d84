#!/usr/bin/env bash
# Builds, creates demo installations at the given scales (1 and 100 unless
# told otherwise) under build/bench/, and measures Annex IV of December,
# consolidated, on each against the time of its queries alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 100)
for scale in "${scales[@]}"; do
    install="build/bench/scale-$scale"
    [ -f "$install/Vora.ini" ] || build/bin/kvbzu-cli demo --install "$install" --scale "$scale"
    echo "== scale $scale"
    build/bin/kvbzu-annex-benchmark --install "$install" --month 12 --annex IV
done
