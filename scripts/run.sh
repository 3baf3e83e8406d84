#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, creates the demo installation next to
# the program when there is none, and starts the main window on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
bin="$PWD/build/bin"
if [ ! -f "$bin/Vora.ini" ]; then
  "$bin/kvbzu-cli" demo --install "$bin"
fi
exec "$bin/kvbzu2010" KVBZU-8 "${USER:-contador}"
