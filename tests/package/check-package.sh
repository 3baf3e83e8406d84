#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it installs,
# what it depends on, and that the installed programs work from /usr/bin.
# Usage: check-package.sh BUILD_DIR CPACK VERSION
set -euo pipefail
build=$1 cpack=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FALHOU: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/kvbzu_"$version"_*.deb)

# Contents: the programs, the desktop entry with its icons, the manual page
# and the README, all under /usr; nothing from the build or the tests.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for f in /usr/bin/kvbzu2010 /usr/bin/kvbzu-cli /usr/share/applications/kvbzu.desktop \
         /usr/share/man/man1/kvbzu-cli.1.gz /usr/share/doc/kvbzu/README.md; do
  grep -qx "$f" "$work/contents" || fail "falta $f"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/kvbzu.png" "$work/contents" || fail "falta o ícone ${size}x${size}"
done
grep -v '/$' "$work/contents" | grep -v '^/usr/' && fail "arquivos fora de /usr"
grep -E 'test|bench|render-icons' "$work/contents" && fail "arquivos de teste ou de construção no pacote"

# Dependencies: the libraries found in the programs, plus what they load at
# run time (Qt's Firebird driver and platform plugins, the embedded engine).
depends=$(dpkg-deb -f "$deb" Depends)
for p in libc6 libqt6widgets6 libqt6sql6 libfbclient2 libzip4 libqt6sql6-ibase qt6-qpa-plugins firebird3.0-server-core; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "dependência $p ausente em: $depends"
done

# The installed programs: the version, the manual, the desktop entry, and the
# installation folder of an installed program named by KVBZU_INSTALL.
dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin"
[ "$("$bin/kvbzu-cli" --version)" = "kvbzu-cli $version" ] || fail "kvbzu-cli --version"
man_text=$(MANWIDTH=100 man -l "$work/root/usr/share/man/man1/kvbzu-cli.1.gz" 2>/dev/null)
for word in "kvbzu-cli $version" "--month" "--scale" "KVBZU_INSTALL" "/etc/kvbzu/kvbzu.conf"; do
  grep -qF -- "$word" <<<"$man_text" || fail "manual sem \"$word\""
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/kvbzu.desktop" || fail "entrada de desktop inválida"
fi
status=0
err=$(KVBZU_INSTALL="$work/sem-instalacao" "$bin/kvbzu-cli" export --month 01 --entity 1 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || fail "export sem instalação terminou com $status"
grep -qF "$work/sem-instalacao" <<<"$err" || fail "a mensagem não nomeia a pasta: $err"
echo "pacote $(basename "$deb") verificado"
