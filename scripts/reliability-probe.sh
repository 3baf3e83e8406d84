#!/usr/bin/env bash
# Reliability probe of the export, run on demand (not part of the test suite):
#   1. kill -9 at random moments of a December export on a demo installation:
#      every file under its final name must be complete (identical to a clean
#      run's) or absent, no temporary file may be left, and the next run must
#      end normally with every file right;
#   2. kill -9 at random moments of the end of an export with --package, while
#      the history keeps its copy of the files and the package is written: no
#      temporary file may stay after the next run, a package is complete or
#      absent, the history stays readable and the next run is in it;
#   3. the program's attachment cut from a second attachment at random moments
#      of the same export in server mode: the run must end with the lost
#      connection explained (exit 2), never a file partial or read as
#      "nothing found";
#   4. the same cut during Annex I: the annex ends with the lost connection
#      explained and writes nothing, or it ended before the cut and its JSON
#      is the reference's;
#   5. the command line's bad-input table: each case refused with its own
#      message, nothing written, nothing saved.
# Every program run has a time limit (120 s, and kill -9 ten seconds later
# when it does not end on SIGTERM): a run that reaches it counts as hung.
# Prints the counts; exits 1 when anything was lost, wrong or hung.
#
#   bash scripts/reliability-probe.sh [KILLS] [CUTS] [SCALE]
#
# Defaults: 50 kills (and as many during the package), 20 cuts (and as many
# during the annex), scale 20. The cut probes need the loopback Firebird
# server (scripts/start-firebird-server.sh) and root, to hand the database
# copy to the server's user; they are skipped otherwise.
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
limit=120
# True for the exit status of a run ended by its time limit.
hung() { [ "$1" = 124 ] || [ "$1" = 137 ]; }
export_args() { # install out
    echo export --install "$1" --month 12 --entity 1 --initial --chart --on-multiple-cheques continue --out "$2/"
}
annex_args() { # install json
    echo annex --install "$1" --month 12 --annex I --json "$2"
}
history_folder() { # install
    echo "$(dirname "$(ls "$1"/VORA_8/ARQ*/KVBZUPARAM.ini)")/HISTORICO_KVBZU"
}
# Temporaries of side files (and of an older program's zip writer) in a folder.
temporaries() { # folder
    find "$1" -maxdepth 1 \( -name '.kvbzu-parcial~*' -o -name '*.zip.??????' \) 2>/dev/null | wc -l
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

# Runs the export to the end; prints its exit status (see hung()).
full_run() { # install out
    rm -rf "$2"; mkdir -p "$2"
    timeout -k 10 "$limit" "$cli" $(export_args "$1" "$2") >"$2.log" 2>&1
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
    if hung "$status"; then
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

# 2. kill -9 while the history copy and the package are written: the last
# fifth of a run with --package.
package_install=$work/package-$scale
rm -rf "$package_install"; cp -a "$install" "$package_install"
base=$(sed -n 's/^Caminho_Base_Dados=//p' "$package_install/Vora.ini" | tr -d '\r')
sed -i "s|^Caminho_Base_Dados=.*|Caminho_Base_Dados=${base/$install/$package_install}|" "$package_install/Vora.ini"
history=$(history_folder "$package_install")
out=$work/package
rm -rf "$out"; mkdir -p "$out"
start=$(date +%s%N)
timeout -k 10 "$limit" "$cli" $(export_args "$package_install" "$out") --package >"$out.log" 2>&1
package_ms=$(( ($(date +%s%N) - start) / 1000000 ))
pk_left=0; pk_stale=0; pk_partial=0; pk_next_right=0; pk_next_wrong=0; pk_hung=0
for _ in $(seq 1 "$kills"); do
    "$cli" $(export_args "$package_install" "$out") --package >/dev/null 2>&1 &
    pid=$!
    late=$(random_delay $((package_ms / 5)))
    sleep "$(awk -v a="$package_ms" -v b="$late" 'BEGIN { printf "%.3f", a * 0.8 / 1000 + b }')"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pk_left=$((pk_left + $(temporaries "$out") + $(temporaries "$history")))
    for zip in "$out"/*Pacote.zip; do
        [ -f "$zip" ] || continue
        timeout -k 10 "$limit" "$cli" package --verify "$zip" >/dev/null 2>&1 || pk_partial=$((pk_partial + 1))
    done
    runs_before=$(timeout -k 10 "$limit" "$cli" history --install "$package_install" 2>/dev/null | wc -l)
    timeout -k 10 "$limit" "$cli" $(export_args "$package_install" "$out") --package >"$out.log" 2>&1
    status=$?
    runs_after=$(timeout -k 10 "$limit" "$cli" history --install "$package_install" 2>/dev/null | wc -l)
    pk_stale=$((pk_stale + $(temporaries "$out") + $(temporaries "$history")))
    zip=$(ls "$out"/*Pacote.zip 2>/dev/null | head -1)
    if hung "$status"; then
        pk_hung=$((pk_hung + 1))
    elif [ "$status" = "$reference_status" ] && [ -n "$zip" ] && [ "$runs_after" = $((runs_before + 1)) ] &&
         timeout -k 10 "$limit" "$cli" package --verify "$zip" >/dev/null 2>&1; then
        pk_next_right=$((pk_next_right + 1))
    else
        pk_next_wrong=$((pk_next_wrong + 1)); echo "  geração seguinte errada (status $status):"; tail -2 "$out.log"
    fi
done
echo "kill -9 na cópia do histórico e no pacote: $kills mortes; temporários deixados $pk_left (restantes depois da" \
     "geração seguinte $pk_stale), pacotes parciais $pk_partial; geração seguinte certa $pk_next_right," \
     "errada $pk_next_wrong, travada $pk_hung"
[ $((pk_stale + pk_partial + pk_next_wrong + pk_hung)) = 0 ] || failures=$((failures + 1))

# 3. connection cuts in server mode.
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

    # Ends the attachments of kvbzu-cli from a second attachment.
    cut_attachment() {
        printf 'DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$REMOTE_PROCESS CONTAINING %s;\nCOMMIT;\n' \
            "'kvbzu-cli'" | ISC_USER="${KVBZU_DB_USER:-FUKMAPE3}" ISC_PASSWORD="${KVBZU_DB_PASSWORD:-tqmx}" \
            timeout 30 isql-fb -q "127.0.0.1:$database" >/dev/null 2>&1
    }
    # Runs the command line with the given arguments in the background, cuts
    # its attachment after a random part of $1 ms and waits for it (output in
    # $2); sets `status` and keeps in `longest_ms` the longest time from a cut
    # to the end of its run.
    run_and_cut() {
        local duration_ms=$1 log=$2 pid cut_at ended_ms
        shift 2
        timeout -k 10 "$limit" "$cli" "$@" >"$log" 2>&1 &
        pid=$!
        sleep "$(random_delay "$duration_ms")"
        cut_attachment
        cut_at=$(date +%s%N)
        wait "$pid"
        status=$?
        ended_ms=$(( ($(date +%s%N) - cut_at) / 1000000 ))
        if [ "$ended_ms" -gt "$longest_ms" ]; then longest_ms=$ended_ms; fi
    }
    cut_reported=0; cut_after_end=0; cut_wrong=0; cut_partial=0; cut_nothing=0; cut_hung=0
    longest_ms=0 # the longest time from a cut to the end of its run
    out=$work/cut
    for _ in $(seq 1 "$cuts"); do
        rm -rf "$out"; mkdir -p "$out"
        run_and_cut "$duration_ms" "$out.log" $(export_args "$server" "$out")
        read -r complete partial stray <<<"$(compare_with_reference "$out" "$reference")"
        cut_partial=$((cut_partial + partial + stray))
        # A file the reference has records in must never be listed as nothing found.
        while read -r code name _; do
            [ "$code" = 3 ] && [ -s "$reference/$name" ] && cut_nothing=$((cut_nothing + 1))
        done < <(grep -E '^[0-4] ' "$out.log")
        if hung "$status"; then
            cut_hung=$((cut_hung + 1))
        elif [ "$status" = 2 ] && grep -q "A conexão com o banco de dados foi perdida" "$out.log"; then
            cut_reported=$((cut_reported + 1))
        elif [ "$status" = "$reference_status" ] && [ "$complete" = "$reference_files" ]; then
            cut_after_end=$((cut_after_end + 1))
        else
            cut_wrong=$((cut_wrong + 1))
            echo "  corte não explicado (status $status):"; tail -3 "$out.log" | sed 's/^/    /'
        fi
    done
    echo "Cortes de conexão: $cuts cortes; explicados $cut_reported, depois do fim $cut_after_end, errados $cut_wrong," \
         "travados $cut_hung; arquivos parciais ou estranhos $cut_partial; lidos como \"nada encontrado\" $cut_nothing;" \
         "maior espera depois do corte ${longest_ms} ms"
    [ $((cut_wrong + cut_partial + cut_nothing + cut_hung)) = 0 ] || failures=$((failures + 1))

    # 4. connection cuts during Annex I.
    annex_reference=$work/annex-reference.json
    rm -f "$annex_reference"
    start=$(date +%s%N)
    timeout -k 10 "$limit" "$cli" $(annex_args "$server" "$annex_reference") >"$work/annex.log" 2>&1
    annex_status=$?
    annex_ms=$(( ($(date +%s%N) - start) / 1000000 ))
    echo "Anexo I no servidor: referência com status $annex_status em ${annex_ms} ms"
    ax_reported=0; ax_after_end=0; ax_wrong=0; ax_hung=0
    longest_ms=0
    json=$work/annex-cut.json
    for _ in $(seq 1 "$cuts"); do
        rm -f "$json"
        run_and_cut "$annex_ms" "$work/annex.log" $(annex_args "$server" "$json")
        if hung "$status"; then
            ax_hung=$((ax_hung + 1))
        elif [ "$status" = 2 ] && [ ! -e "$json" ] && grep -q "A conexão com o banco de dados foi perdida" "$work/annex.log"; then
            ax_reported=$((ax_reported + 1))
        elif [ "$status" = "$annex_status" ] && cmp -s "$json" "$annex_reference"; then
            ax_after_end=$((ax_after_end + 1))
        else
            ax_wrong=$((ax_wrong + 1))
            echo "  corte do anexo não explicado (status $status):"; tail -3 "$work/annex.log" | sed 's/^/    /'
        fi
    done
    echo "Cortes de conexão no Anexo I: $cuts cortes; explicados $ax_reported, depois do fim $ax_after_end," \
         "errados $ax_wrong, travados $ax_hung; maior espera depois do corte ${longest_ms} ms"
    [ $((ax_wrong + ax_hung)) = 0 ] || failures=$((failures + 1))
else
    echo "Cortes de conexão: não executados (precisa do servidor em 127.0.0.1:3050 e de root)"
fi

# 5. the command line's bad-input table: arguments|expected exit status.
bad=$work/bad
rm -rf "$bad"; mkdir -p "$bad"
cases=(
    "--month 0 --entity 1|64"
    "--month 13 --entity 1|64"
    "--month ab --entity 1|64"
    "--month 003 --entity 1|64"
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
    "--month 03 --entity 1 --unit 2010011|64"
    "--month 03 --entity 99|2"
)
before=$(sed -n 's/^UNIDADE=//p' "$install"/VORA_8/ARQ*/KVBZUPARAM.ini 2>/dev/null | tr -d '\r')
refused=0; wrong=0
for c in "${cases[@]}"; do
    arguments=${c%|*}; expected=${c##*|}
    # shellcheck disable=SC2086
    timeout -k 10 "$limit" "$cli" export --install "$install" --out "$bad/" $arguments >"$bad.out" 2>"$bad.err"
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
