#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, installed into a scratch prefix, on Xvfb with openbox: a
# match is started and played some plays into its first hand; the game is
# killed with SIGKILL; started again it asks "C'è una partita interrotta:
# riprenderla?", Enter answers Sì, and the hand goes on from the saved play:
# the plays saved next come after it, and the match's record, gone on after
# the resumed play, replays line for line.
# Usage: ripresa_x11.sh path/to/build
set -euo pipefail
qui=$(dirname "$(realpath "$0")")
source "$qui/../../tools/x11_comune.sh"
if [ "${1:-}" = "--sessione" ]; then
  gioco=$2
  export FILE_PARTITA
  FILE_PARTITA=$(dirname "$gioco")/../share/cartavolo/partita_interrotta.txt
  guida() {
    (cd "$qui/../../tools" && timeout 90 /usr/bin/python3 -c "
import os, time, guida_x11 as g
def giocate():
    try:
        with open(os.environ['FILE_PARTITA']) as f:
            return int(next(r.split()[1] for r in f if r.startswith('giocate ')))
    except (OSError, StopIteration):
        return 0
$1")
  }
  avvia_openbox
  CARTAVOLO_RITMO=20 "$gioco" >/dev/null 2>&1 &
  pid=$!
  trap 'kill -9 $pid 2>/dev/null || true' EXIT
  guida "
g.fino_al_turno()
g.gioca_fino(lambda t, s: giocate() >= 9, 60, 'nine plays', giocare=True)"
  kill -9 $pid
  wait $pid 2>/dev/null || true
  salvate=$(guida "print(giocate())")

  CARTAVOLO_RITMO=20 "$gioco" >/dev/null 2>&1 &
  pid=$!
  # The question is a small box of the program's own, before any table.
  guida "
def domanda():
    for w in g.finestre():
        if int(g.x('getwindowgeometry', w).split('Geometry: ')[1].split('x')[0]) < 600:
            return w
g.aspetta(domanda, 30, 'question')"
  xdotool key Return
  guida "
prima = $salvate
def dopo(t, s):
    n = giocate()
    if n < prima:
        g.fallisci(f'{n} plays saved after the {prima} resumed')
    return n > prima
g.gioca_fino(dopo, 60, 'the play after the saved one', giocare=True)"
  exit 0
fi
build=$(realpath "$1")
installa_in_prefisso "$build"
timeout 140 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --sessione "$prefisso/bin/cartavolo"
riproduci_registri
