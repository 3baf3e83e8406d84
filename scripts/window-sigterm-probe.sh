#!/usr/bin/env bash
# Sends SIGTERM to the main window (offscreen, on a demo installation) at a
# random moment of its first seconds, TRIES times (default 30), and tells how
# long each took to end after the signal: every try must end within 5 s.
# A try still running after 30 s counts as hung and is killed.
#   bash scripts/window-sigterm-probe.sh [TRIES] [MAX_DELAY_MS]
# The embedded engine's lock goes to a folder of its own (FIREBIRD_LOCK), so
# that a hung try blocks no other program.
set -u
cd "$(dirname "$0")/.."

tries=${1:-30}
max_delay=${2:-4000}
bin=${KVBZU_BIN:-$PWD/build/bin}
work=$PWD/build/sigterm-probe
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export FIREBIRD_LOCK=${FIREBIRD_LOCK:-$work/lock}
mkdir -p "$work" "$FIREBIRD_LOCK"
if [ ! -f "$work/Vora.ini" ]; then
    "$bin/kvbzu-cli" demo --install "$work" >/dev/null || exit 1
fi
# The program looks for Vora.ini in its own folder first.
cp "$bin/kvbzu2010" "$work/kvbzu2010"

random_delay() { # up to $1 milliseconds, as seconds with three decimals
    local ms=$(( (RANDOM * 32768 + RANDOM) % ($1 + 1) ))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}
running() { # pid: alive and not yet a zombie
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

within=0; late=0; hung=0; worst=0; total=0
statuses=""
for _ in $(seq 1 "$tries"); do
    "$work/kvbzu2010" KVBZU-8 probe >"$work/window.log" 2>&1 &
    pid=$!
    sleep "$(random_delay "$max_delay")"
    start=$(date +%s%N)
    kill -TERM "$pid" 2>/dev/null
    while running "$pid" && [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 30000 ]; do sleep 0.01; done
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    if running "$pid"; then
        hung=$((hung + 1)); kill -9 "$pid" 2>/dev/null
    elif [ "$took" -le 5000 ]; then
        within=$((within + 1))
    else
        late=$((late + 1))
    fi
    wait "$pid" 2>/dev/null
    statuses="$statuses $?"
    total=$((total + took))
    [ "$took" -gt "$worst" ] && worst=$took
done
echo "SIGTERM na janela principal: $tries tentativas; terminou em até 5 s $within, depois de 5 s $late," \
     "travada $hung; média $((total / tries)) ms, pior $worst ms; status:$(printf '%s\n' $statuses | sort | uniq -c | awk '{printf " %s×%s", $2, $1}')"
[ $((late + hung)) = 0 ]
