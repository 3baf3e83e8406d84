#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
exec build/bin/kvbzu-cli --help
