#!/usr/bin/env bash
# Installs and starts a Firebird 3 server listening on loopback only, and
# makes sure the program's database user exists on it. Used by the tests of
# server mode; idempotent. Prints nothing on success but one line.
set -euo pipefail

user="${KVBZU_DB_USER:-FUKMAPE3}"
password="${KVBZU_DB_PASSWORD:-tqmx}"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends firebird3.0-server >/dev/null
fi

# Loopback only: the server never listens on an outside address.
conf=/etc/firebird/3.0/firebird.conf
if ! grep -q '^RemoteBindAddress = 127.0.0.1$' "$conf"; then
  $SUDO sed -i 's/^#\?\s*RemoteBindAddress\s*=.*/RemoteBindAddress = 127.0.0.1/' "$conf"
  grep -q '^RemoteBindAddress = 127.0.0.1$' "$conf" || echo 'RemoteBindAddress = 127.0.0.1' | $SUDO tee -a "$conf" >/dev/null
  $SUDO /etc/init.d/firebird3.0 stop >/dev/null 2>&1 || true
fi

# The program's user may create databases (the demo installation and the
# tests create theirs). The grant lives in the security database, which only
# takes local connections, so it is given while the server is stopped.
marker=/var/lib/firebird/3.0/system/.kvbzu-user-$user
if [ ! -f "$marker" ]; then
  $SUDO /etc/init.d/firebird3.0 stop >/dev/null 2>&1 || true
  printf "CREATE OR ALTER USER %s PASSWORD '%s' USING PLUGIN Srp;\nGRANT CREATE DATABASE TO USER %s;\nCOMMIT;\n" \
    "$user" "$password" "$user" | $SUDO isql-fb -q -user SYSDBA /var/lib/firebird/3.0/system/security3.fdb >/dev/null
  $SUDO touch "$marker"
fi

if ! pidof fbguard >/dev/null; then
  $SUDO /etc/init.d/firebird3.0 start >/dev/null
fi
for _ in $(seq 1 50); do
  (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
  sleep 0.2
done

echo "Firebird server running on 127.0.0.1:3050"
