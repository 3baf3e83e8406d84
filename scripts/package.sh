#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and makes the Debian package
# kvbzu_<version>_<arch>.deb in the repository's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
(cd build && cpack -G DEB -B "$PWD/package" >/dev/null)
cp build/package/kvbzu_*.deb .
ls kvbzu_*.deb
