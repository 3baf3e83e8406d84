#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and makes the Debian package
# kvbzu_<version>_<arch>.deb in the repository's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)" --target kvbzu2010 kvbzu-cli kvbzu-desktop-files
mkdir -p build/package
(cd build && cpack -G DEB -B "$PWD/package" >package/cpack.log 2>&1) || { cat build/package/cpack.log >&2; exit 1; }
cp build/package/kvbzu_*.deb .
ls kvbzu_*.deb
