#!/usr/bin/env bash
# Builds, creates demo installations at the given scales (1 and 100 unless
# told otherwise) under build/bench/, and measures every annex of December,
# consolidated, on each against the time of its own statements alone (Annex
# IV on both bases). RUNS=N sets the timed runs of each side (3 unless told).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 100)
runs=${RUNS:-3}
for scale in "${scales[@]}"; do
    install="build/bench/scale-$scale"
    [ -f "$install/Vora.ini" ] || build/bin/kvbzu-cli demo --install "$install" --scale "$scale"
    for annex in I II III IV:empenhada IV:paga V VI VII VIII IX X XII; do
        echo "== scale $scale, annex ${annex/:/ }"
        build/bin/kvbzu-annex-benchmark --install "$install" --month 12 --annex "${annex%%:*}" \
            --basis "$( [[ $annex == *:* ]] && echo "${annex#*:}" || echo empenhada )" --repeat "$runs"
    done
done
