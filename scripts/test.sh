#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/start-firebird-server.sh
export KVBZU_SERVER_TESTS=1
bash scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
