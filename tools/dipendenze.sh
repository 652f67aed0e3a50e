#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game, its tests and its tools need.
set -euo pipefail
PACCHETTI=(
  cmake g++ make pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core
  libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils x11-apps valgrind
  dbus-daemon at-spi2-core python3-pyatspi
  appstream desktop-file-utils dpkg-dev
)
# Fuzzing the file readers with libFuzzer (tests/fuzz) is optional:
# CARTAVOLO_FUZZ=1 tools/dipendenze.sh adds clang and its runtime.
if [ "${CARTAVOLO_FUZZ:-0}" = 1 ]; then
  PACCHETTI+=(clang libclang-rt-dev)
fi
# Playing a match under the Orca screen reader (tools/orca_partita.sh):
# CARTAVOLO_ORCA=1 tools/dipendenze.sh adds it.
if [ "${CARTAVOLO_ORCA:-0}" = 1 ]; then
  PACCHETTI+=(orca)
fi
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${mancanti[@]}"
