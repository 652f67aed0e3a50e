#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole matches of the real program, installed into a scratch prefix, on Xvfb
# with openbox at the three screen sizes the table is laid out for: two
# matches in a row in one game, played by tools/guida_x11.py partita (a line
# per hand), pauses made twenty times shorter; then every match recorded is
# played again by cartavolo-sim --replay. Some minutes in all, so it is no
# CTest test.
# Usage: partite_x11.sh path/to/build [WxH...]
set -euo pipefail
source "$(dirname "$0")/../../tools/x11_comune.sh"
if [ "${1:-}" = "--schermo" ]; then
  avvia_openbox
  CARTAVOLO_RITMO=20 "$2" >/dev/null 2>&1 &
  gioco=$!
  trap 'kill $gioco 2>/dev/null || true' EXIT
  for _ in 1 2; do
    timeout 900 python3 "$(dirname "$0")/../../tools/guida_x11.py" partita
  done
  exit
fi
build=$(realpath "$1")
shift
schermi=("$@")
[ ${#schermi[@]} -gt 0 ] || schermi=(1024x768 1280x1024 1920x1080)
installa_in_prefisso "$build"
for s in "${schermi[@]}"; do
  echo "== $s"
  xvfb-run -a -s "-screen 0 ${s}x24" "$0" --schermo "$prefisso/bin/cartavolo"
done
riproduci_registri
