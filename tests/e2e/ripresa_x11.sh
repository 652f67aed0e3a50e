#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, installed into a scratch prefix, on Xvfb with openbox: a
# match is started and the human plays two cards; the game is killed with
# SIGKILL; started again it asks "C'è una partita interrotta: riprenderla?",
# Enter answers Sì, the table comes back at the human's turn (or reaches it)
# and the hand goes on from the saved play.
# Usage: ripresa_x11.sh path/to/build
set -euo pipefail
qui=$(dirname "$(realpath "$0")")
source "$qui/../../tools/x11_comune.sh"
guida() {
  (cd "$qui/../../tools" && timeout 60 /usr/bin/python3 -c "import guida_x11 as g; $1")
}
giocate() {
  sed -n 's/^giocate //p' "$file"
}
if [ "${1:-}" = "--sessione" ]; then
  gioco=$2
  file=$(dirname "$gioco")/../share/cartavolo/partita_interrotta.txt
  avvia_openbox
  CARTAVOLO_RITMO=20 "$gioco" >/dev/null 2>&1 &
  pid=$!
  trap 'kill -9 $pid 2>/dev/null || true' EXIT
  guida "
t = g.fino_al_turno(); tavolo = g.finestre()[0]
for _ in range(2):
    g.gioca_turno(t, tavolo)
    g.aspetta(lambda: not t.turno_umano(g.schermata()) or None, 20, 'the turn passed')
    g.gioca_fino(lambda t, s: t.turno_umano(s), 30, 'turn of the human')
"
  salvate=$(giocate)
  [ -n "$salvate" ] || { echo "ripresa_x11: no saved match after two plays" >&2; exit 1; }
  kill -9 $pid
  wait $pid 2>/dev/null || true
  [ "$(giocate)" = "$salvate" ] || { echo "ripresa_x11: the kill changed the file" >&2; exit 1; }

  CARTAVOLO_RITMO=20 "$gioco" >/dev/null 2>&1 &
  pid=$!
  # The question is a small box of the program's own, before any table.
  guida "
def domanda():
    for w in g.finestre():
        larghezza = int(g.x('getwindowgeometry', w).split('Geometry: ')[1].split('x')[0])
        if larghezza < 600:
            return w
g.aspetta(domanda, 30, 'question')
"
  xdotool key Return
  guida "g.gioca_fino(lambda t, s: t.turno_umano(s), 30, 'turn of the human')"
  dopo=$(giocate)
  [ "$dopo" -ge "$salvate" ] || { echo "ripresa_x11: went back from $salvate to $dopo" >&2; exit 1; }
  guida "
s = g.schermata(); t = g.Tavolo(s); t.turno_umano(s); g.gioca_turno(t, g.finestre()[0])
g.aspetta(lambda: not t.turno_umano(g.schermata()) or None, 20, 'the turn passed')
"
  for _ in $(seq 1 50); do
    [ "$(giocate)" -gt "$dopo" ] && exit 0
    sleep 0.1
  done
  echo "ripresa_x11: the resumed hand did not go on ($dopo plays saved)" >&2
  exit 1
fi
build=$(realpath "$1")
installa_in_prefisso "$build"
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --sessione "$prefisso/bin/cartavolo"
