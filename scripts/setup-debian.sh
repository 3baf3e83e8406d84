#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the program.
# Idempotent: packages already present are left as they are.
set -euo pipefail

packages=(
  # build
  cmake g++ ninja-build pkg-config
  # compiler cache: rebuilds of unchanged files and several checkouts share it
  ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev
  # the month's package and the run history's copies of the files (zip)
  libzip-dev
  # the run history's copies deflated ahead of their archive
  zlib1g-dev
  # database: Qt's Firebird driver, the client, the embedded engine and utilities
  libqt6sql6-ibase libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-common
  # running windows without a display, fonts for windows and reports
  xvfb xauth fonts-dejavu-core
  # looking at reports
  poppler-utils
  # measuring whole processes' time and peak memory
  time
  # the Debian package and its test: dependencies of the programs, the manual
  # page, the desktop entry
  dpkg-dev man-db desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
