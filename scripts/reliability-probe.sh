#!/usr/bin/env bash
# Reliability probe of the export, run on demand (not part of the test suite):
#   1. kill -9 at random moments of a December export on a demo installation:
#      every file under its final name must be complete (identical to a clean
#      run's) or absent, no temporary file may be left, and the next run must
#      end normally with every file right;
#   2. the program's attachment cut from a second attachment at random moments
#      of the same export in server mode: the run must end with the lost
#      connection explained (exit 2), never a file partial or read as
#      "nothing found";
#   3. the command line's bad-input table: each case refused with its own
#      message, nothing written, nothing saved.
# Prints the counts; exits 1 when anything was lost or wrong.
#
#   bash scripts/reliability-probe.sh [KILLS] [CUTS] [SCALE]
#
# Defaults: 50 kills, 20 cuts, scale 20. The cut probe needs the loopback
# Firebird server (scripts/start-firebird-server.sh) and root, to hand the
# database copy to the server's user; it is skipped otherwise.
set -uo pipefail
cd "$(dirname "$0")/.."

kills=${1:-50}
cuts=${2:-20}
scale=${3:-20}
cli=${KVBZU_CLI:-$PWD/build/bin/kvbzu-cli}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

[ -x "$cli" ] || cmake --build build --target kvbzu-cli >/dev/null
work=$PWD/build/probe
install=$work/scale-$scale
mkdir -p "$work"
if [ ! -f "$install/Vora.ini" ]; then
    echo "Criando a instalação de demonstração (escala $scale)..."
    "$cli" demo --install "$install" --scale "$scale" >/dev/null || exit 1
fi

failures=0
export_args() { # install out
    echo export --install "$1" --month 12 --entity 1 --initial --chart --on-multiple-cheques continue --out "$2/"
}

# Random delay in seconds (three decimals) between 0 and $1 milliseconds.
random_delay() {
    local ms=$(( (RANDOM * 32768 + RANDOM) % ($1 + 1) ))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# Compares a folder with the reference: prints "complete partial stray".
compare_with_reference() { # folder reference
    local complete=0 partial=0 stray=0 f name
    for f in "$1"/* "$1"/.[!.]*; do
        [ -e "$f" ] || continue
        name=$(basename "$f")
        if [ -f "$2/$name" ]; then
            if cmp -s "$f" "$2/$name"; then complete=$((complete + 1)); else partial=$((partial + 1)); fi
        else
            stray=$((stray + 1))
        fi
    done
    echo "$complete $partial $stray"
}

# Runs the export to the end; prints its exit status (124 when it hung).
full_run() { # install out
    rm -rf "$2"; mkdir -p "$2"
    timeout 120 "$cli" $(export_args "$1" "$2") >"$2.log" 2>&1
    echo $?
}

# The reference: a clean run, and how long it takes.
reference=$work/reference
start=$(date +%s%N)
reference_status=$(full_run "$install" "$reference")
duration_ms=$(( ($(date +%s%N) - start) / 1000000 ))
reference_files=$(ls "$reference" | wc -l)
if [ "$reference_status" != 0 ] && [ "$reference_status" != 1 ]; then
    echo "A geração de referência falhou (status $reference_status):"; cat "$reference.log"; exit 1
fi
echo "Referência: $reference_files arquivos em ${duration_ms} ms (status $reference_status)"

# 1. kill -9 at random moments.
killed_complete=0; killed_partial=0; killed_stray=0; next_right=0; next_wrong=0; next_hung=0
out=$work/killed
for _ in $(seq 1 "$kills"); do
    rm -rf "$out"; mkdir -p "$out"
    "$cli" $(export_args "$install" "$out") >/dev/null 2>&1 &
    pid=$!
    sleep "$(random_delay "$duration_ms")"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    read -r complete partial stray <<<"$(compare_with_reference "$out" "$reference")"
    killed_complete=$((killed_complete + complete)); killed_partial=$((killed_partial + partial))
    killed_stray=$((killed_stray + stray))
    status=$(full_run "$install" "$out")
    read -r complete partial stray <<<"$(compare_with_reference "$out" "$reference")"
    if [ "$status" = 124 ]; then
        next_hung=$((next_hung + 1))
    elif [ "$status" = "$reference_status" ] && [ "$complete" = "$reference_files" ] && [ "$partial$stray" = 00 ]; then
        next_right=$((next_right + 1))
    else
        next_wrong=$((next_wrong + 1))
    fi
done
echo "kill -9: $kills mortes; arquivos encontrados completos $killed_complete, parciais $killed_partial," \
     "temporários ou estranhos $killed_stray; geração seguinte certa $next_right, errada $next_wrong, travada $next_hung"
[ $((killed_partial + killed_stray + next_wrong + next_hung)) = 0 ] || failures=$((failures + 1))

# 2. connection cuts in server mode.
if [ "$cuts" -gt 0 ] && [ "$(id -u)" = 0 ] && (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
    server=$work/server-$scale
    rm -rf "$server"; cp -a "$install" "$server"
    chown -R firebird:firebird "$server/VORA_8"
    base=$(sed -n 's/^Caminho_Base_Dados=//p' "$server/Vora.ini" | tr -d '\r')
    base=${base/$install/$server}
    sed -i -e "s|^Caminho_Base_Dados=.*|Caminho_Base_Dados=$base|" \
        -e "/^\[VORA\]/a Servidor=127.0.0.1\nSO_Servidor=LINUX\nDiretorio_Servidor=$base" "$server/Vora.ini"
    database=$(ls "$server"/VORA_8/ARQ*/VORA*.FDB)
    server_reference=$work/server-reference
    status=$(full_run "$server" "$server_reference")
    read -r complete partial stray <<<"$(compare_with_reference "$server_reference" "$reference")"
    echo "Servidor: referência com status $status, $complete de $reference_files arquivos iguais aos locais"

    cut_reported=0; cut_after_end=0; cut_wrong=0; cut_partial=0; cut_nothing=0
    out=$work/cut
    for _ in $(seq 1 "$cuts"); do
        rm -rf "$out"; mkdir -p "$out"
        "$cli" $(export_args "$server" "$out") >"$out.log" 2>&1 &
        pid=$!
        sleep "$(random_delay "$duration_ms")"
        printf 'DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$REMOTE_PROCESS CONTAINING %s;\nCOMMIT;\n' \
            "'kvbzu-cli'" | ISC_USER="${KVBZU_DB_USER:-FUKMAPE3}" ISC_PASSWORD="${KVBZU_DB_PASSWORD:-tqmx}" \
            isql-fb -q "127.0.0.1:$database" >/dev/null 2>&1
        wait "$pid"
        status=$?
        read -r complete partial stray <<<"$(compare_with_reference "$out" "$reference")"
        cut_partial=$((cut_partial + partial + stray))
        # A file the reference has records in must never be listed as nothing found.
        while read -r code name _; do
            [ "$code" = 3 ] && [ -s "$reference/$name" ] && cut_nothing=$((cut_nothing + 1))
        done < <(grep -E '^[0-4] ' "$out.log")
        if [ "$status" = 2 ] && grep -q "A conexão com o banco de dados foi perdida" "$out.log"; then
            cut_reported=$((cut_reported + 1))
        elif [ "$status" = "$reference_status" ] && [ "$complete" = "$reference_files" ]; then
            cut_after_end=$((cut_after_end + 1))
        else
            cut_wrong=$((cut_wrong + 1))
            echo "  corte não explicado (status $status):"; tail -3 "$out.log" | sed 's/^/    /'
        fi
    done
    echo "Cortes de conexão: $cuts cortes; explicados $cut_reported, depois do fim $cut_after_end, errados $cut_wrong;" \
         "arquivos parciais ou estranhos $cut_partial; lidos como \"nada encontrado\" $cut_nothing"
    [ $((cut_wrong + cut_partial + cut_nothing)) = 0 ] || failures=$((failures + 1))
else
    echo "Cortes de conexão: não executados (precisa do servidor em 127.0.0.1:3050 e de root)"
fi

# 3. the command line's bad-input table: arguments|expected exit status.
bad=$work/bad
rm -rf "$bad"; mkdir -p "$bad"
cases=(
    "--month 0 --entity 1|64"
    "--month 13 --entity 1|64"
    "--month ab --entity 1|64"
    "--entity 1|64"
    "--month 03|64"
    "--month 03 --entity ab|64"
    "--month 03 --entity 1 sobra|64"
    "--month 03 --entity 1 --initial --no-initial|64"
    "--month 03 --entity 1 --chart --no-chart|64"
    "--month 03 --entity 1 --on-multiple-cheques talvez|64"
    "--month 03 --entity 1 --unit ../ESCAPE|64"
    "--month 03 --entity 1 --unit 1'OR'1|64"
    "--month 03 --entity 1 --unit 0|64"
    "--month 03 --entity 99|2"
)
before=$(sed -n 's/^UNIDADE=//p' "$install"/VORA_8/ARQ*/KVBZUPARAM.ini 2>/dev/null | tr -d '\r')
refused=0; wrong=0
for c in "${cases[@]}"; do
    arguments=${c%|*}; expected=${c##*|}
    # shellcheck disable=SC2086
    "$cli" export --install "$install" --out "$bad/" $arguments >"$bad.out" 2>"$bad.err"
    status=$?
    first=$(head -1 "$bad.err")
    [ -n "$first" ] || first=$(grep -m1 -v '^$' "$bad.out")
    if [ "$status" = "$expected" ] && [ -n "$first" ] && ! grep -qi "error\|unknown\|invalid" "$bad.err"; then
        refused=$((refused + 1))
    else
        wrong=$((wrong + 1)); echo "  entrada inválida mal tratada ($status): $arguments"
    fi
done
after=$(sed -n 's/^UNIDADE=//p' "$install"/VORA_8/ARQ*/KVBZUPARAM.ini 2>/dev/null | tr -d '\r')
written=$(( $(find "$work" -maxdepth 1 -name '*ESCAPE*' | wc -l) + $(ls -A "$bad" | wc -l) ))
saved=0; [ "$before" = "$after" ] || saved=1
echo "Entradas inválidas: ${#cases[@]} casos; recusados com mensagem $refused, mal tratados $wrong;" \
     "arquivos gravados $written; unidade salva $saved"
[ $((wrong + written + saved)) = 0 ] || failures=$((failures + 1))

if [ "$failures" = 0 ]; then echo "Nada perdido."; else echo "Falhas encontradas."; exit 1; fi
