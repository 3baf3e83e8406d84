#!/usr/bin/env bash
# Measures the December export as a user meets it: a whole `kvbzu-cli export`
# process (entity 1, initial files and chart of accounts) against two separate
# minimal processes running the same statements: isql-fb with its output
# discarded, and kvbzu-export-floor-client, which prepares each distinct text
# once, binds the recorded values and fetches every row through the engine's
# client library alone. All three run alternately RUNS times each (5 unless
# told) on demo installations at the given scales (1 and 100 unless told)
# under build/bench/; prints the median elapsed time of each, the export's
# ratio to each, the median processor time (user and system, every thread of
# the process) of each and each one's peak resident memory as the operating
# system reports it (/usr/bin/time). On a machine shared with other work the
# processor times are the steadier figures.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 100)
for tool in isql-fb /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup-debian.sh installs it)" >&2; exit 64; }
done

if [ ! -f build/CMakeCache.txt ]; then
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)" --target kvbzu-cli kvbzu-export-benchmark kvbzu-export-floor-client >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command once under /usr/bin/time, appends "seconds KiB user system"
# to file $1 and returns the command's exit status.
timed() {
    local record=$1 status=0
    shift
    /usr/bin/time -f "%e %M %U %S" -o "$work/time" "$@" >/dev/null || status=$?
    # time adds a line of its own before the figures when the status is not 0.
    tail -n 1 "$work/time" >>"$record"
    return "$status"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
cpu_median() { awk '{ print $3 + $4 }' | median; }
# The median of the ratios of each export run to the floor client run next
# to it: each pair met about the same load from other work.
pair_ratio() { paste -d' ' "$1" "$2" | awk '{ printf "%.4f\n", ($5 > 0) ? $1 / $5 : 0 }' | median; }
peak_mib() { awk 'BEGIN { m = 0 } { if ($2 > m) m = $2 } END { printf "%.1f", m / 1024 }'; }

for scale in "${scales[@]}"; do
    install="build/bench/scale-$scale"
    [ -f "$install/Vora.ini" ] || build/bin/kvbzu-cli demo --install "$install" --scale "$scale" >/dev/null
    # A warm-up export records its statements and warms the cache for both sides.
    database=$(build/bin/kvbzu-export-benchmark --install "$install" --month 12 --entity 1 \
        --isql-script "$work/statements.sql" --client-statements "$work/statements.txt")
    mkdir -p "$work/out"
    : >"$work/export"
    : >"$work/isql"
    : >"$work/client"
    for ((i = 1; i <= runs; i++)); do
        status=0
        timed "$work/export" build/bin/kvbzu-cli export --install "$install" --month 12 --entity 1 \
            --initial --chart --on-multiple-cheques continue --out "$work/out/" || status=$?
        # 1 is written with findings.
        [ "$status" -le 1 ] || { echo "kvbzu-cli export failed (status $status)" >&2; exit 2; }
        timed "$work/isql" isql-fb -b -q -ch UTF8 -user SYSDBA -i "$work/statements.sql" "$database"
        timed "$work/client" build/bin/kvbzu-export-floor-client "$database" "$work/statements.txt"
    done
    export_s=$(median <"$work/export")
    isql_s=$(median <"$work/isql")
    client_s=$(median <"$work/client")
    echo "== scale $scale ($runs runs each, interleaved)"
    export_cpu=$(cpu_median <"$work/export")
    client_cpu=$(cpu_median <"$work/client")
    echo "runs (s, KiB, user s, system s)"
    echo "  kvbzu-cli export  $(paste -sd, "$work/export")"
    echo "  isql-fb           $(paste -sd, "$work/isql")"
    echo "  floor client      $(paste -sd, "$work/client")"
    echo "kvbzu-cli export  ${export_s} s (median)"
    echo "isql-fb           ${isql_s} s (median)"
    echo "floor client      ${client_s} s (median)"
    echo "ratio             $(ratio "$export_s" "$isql_s") to isql-fb, $(ratio "$export_s" "$client_s") to the floor client" \
        "(median of the run-by-run ratios to the floor client $(pair_ratio "$work/export" "$work/client"))"
    echo "processor time    kvbzu-cli export ${export_cpu} s, isql-fb $(cpu_median <"$work/isql") s, floor client ${client_cpu} s" \
        "(median); export $(ratio "$export_cpu" "$client_cpu") times the floor client"
    echo "peak memory       kvbzu-cli export $(peak_mib <"$work/export") MiB, isql-fb $(peak_mib <"$work/isql") MiB," \
        "floor client $(peak_mib <"$work/client") MiB"
done
