#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, installed into a scratch prefix, played blind on Xvfb with
# openbox, a session bus and the accessibility bus as a desktop starts them:
# tests/e2e/giocatore_cieco.py hears the announcements through pyatspi and
# plays from the keyboard, checking that every play of the hand arrives
# whole and in order. The game must say nothing of dead accessible objects,
# and the match it recorded must replay line for line.
# Usage: lettore_schermo.sh path/to/build [giocatore_cieco.py's options]
set -euo pipefail
qui=$(dirname "$(realpath "$0")")
source "$qui/../../tools/x11_comune.sh"
if [ "${1:-}" = "--sessione" ]; then
  gioco=$2
  shift 2
  avvia_openbox
  errori=$(mktemp)
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 CARTAVOLO_RITMO=${CARTAVOLO_RITMO:-20} \
    "$gioco" >/dev/null 2>"$errori" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; rm -f "$errori"' EXIT
  esito=0
  # Debian's own Python, which the pyatspi package is for.
  timeout 300 /usr/bin/python3 "$qui/giocatore_cieco.py" "$@" || esito=$?
  if grep -i "invalid\|could not find accessible" "$errori"; then
    echo "lettore_schermo: the game spoke of dead accessible objects" >&2
    esito=1
  fi
  exit $esito
fi
build=$(realpath "$1")
shift
installa_in_prefisso "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --sessione "$prefisso/bin/cartavolo" "$@"
riproduci_registri
