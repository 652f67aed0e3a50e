#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, installed into a scratch prefix, on Xvfb with openbox:
# "Opzioni > Avversari > Campioni" chosen from the keys on the name panel is
# kept in preferenze.txt beside Config.lvt; a match is started and played
# until an opponent's search is seen running (its thread, named "campione")
# and twelve plays are recorded;
# the close box, pressed at once, ends the game with status 0. A search lasts
# some tens of milliseconds, so it may have ended by then: the headless and
# Qt tests close during searches made long on purpose. The match's record,
# searches included, then replays line for line.
# Usage: avversari_x11.sh path/to/build
set -euo pipefail
questo=$(realpath "$0")
qui=$(dirname "$questo")
source "$qui/../../tools/x11_comune.sh"
if [ "${1:-}" = "--sessione" ]; then
  gioco=$2
  cartella=$(dirname "$gioco")/../share/cartavolo
  guida() {
    (cd "$qui/../../tools" && timeout 120 /usr/bin/python3 -c "
import glob, os, threading, time, guida_x11 as g
def cerca():
    for comm in glob.glob('/proc/$pid/task/*/comm'):
        try:
            with open(comm) as f:
                if f.read().strip() == 'campione':
                    return True
        except OSError:
            pass
    return False
# A search lasts some tens of milliseconds: a watcher of its own looks for its
# thread every two, and remembers having seen one.
vista = threading.Event()
def sorveglia():
    while not vista.is_set():
        if cerca():
            vista.set()
        time.sleep(0.002)
threading.Thread(target=sorveglia, daemon=True).start()
def ricerca():
    return vista.is_set()
def giocate_registrate():
    n = 0
    for r in glob.glob(os.environ['XDG_DATA_HOME'] + '/**/partita_*.txt', recursive=True):
        with open(r) as f:
            n += sum('\"event\":\"play\"' in riga for riga in f)
    return n
$1")
  }
  avvia_openbox
  CARTAVOLO_RITMO=20 "$gioco" 2>errori.txt &
  pid=$!
  trap 'kill -9 $pid 2>/dev/null || true' EXIT
  # The close box is the window manager's: now and then openbox is gone by the
  # time the window shows, and is started again, which takes the window over;
  # a window it left unmanaged is mapped again for it.
  # A window the manager has just mapped may not take the keys yet: the keys
  # go again until the file is there.
  guida "g.pannello()"
  gestita() {
    xprop -id "$(xdotool search --onlyvisible --name 'Lumarvento - Cartavolo' | head -n 1)" \
      WM_STATE | grep -q '(WM_STATE)'
  }
  for _ in $(seq 1 30); do gestita && break; sleep 0.1; done
  if ! gestita; then
    if ! pgrep -x openbox >/dev/null; then
      echo "openbox was gone: started again" >&2
      avvia_openbox
    else
      finestra=$(xdotool search --onlyvisible --name 'Lumarvento - Cartavolo' | head -n 1)
      xdotool windowunmap --sync "$finestra" windowmap --sync "$finestra"
    fi
    for _ in $(seq 1 100); do gestita && break; sleep 0.1; done
  fi
  guida "
tavolo = g.finestre()[0]
for _ in range(5):
    g.tasti(tavolo, 'alt+o')
    time.sleep(0.3)
    g.tasti(tavolo, 'a')
    time.sleep(0.3)
    g.tasti(tavolo, 'c')
    if g.entro(lambda: os.path.exists('$cartella/preferenze.txt'), 3):
        break
    g.x('key', 'Escape', 'Escape')
else:
    g.fallisci('Campioni not chosen from the keys')"
  scelta=$(cat "$cartella/preferenze.txt")
  if [ "$scelta" != "avversari=campioni" ]; then
    echo "preferenze.txt holds '$scelta'" >&2
    exit 1
  fi
  guida "
g.scegli_matteo()
g.gioca_fino(lambda t, s: ricerca() and giocate_registrate() >= 12, 90,
             'an opponent searching and twelve plays recorded', giocare=True)
g.x('key', 'alt+F4')
print('closed with the search running:', cerca())"
  inizio=$(date +%s%N)
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 $pid 2>/dev/null; then
    echo "the game did not end on the close box during a search" >&2
    exit 1
  fi
  stato=0
  wait $pid || stato=$?
  echo "ended $(( ($(date +%s%N) - inizio) / 1000000 )) ms after the close box, status $stato"
  if [ $stato -ne 0 ] || grep -qiE "terminate|abort|segmentation" errori.txt; then
    cat errori.txt >&2
    exit 1
  fi
  exit 0
fi
build=$(realpath "$1")
installa_in_prefisso "$build"
cd "$prefisso"
timeout 170 xvfb-run -a -s "-screen 0 1280x1024x24" "$questo" --sessione "$prefisso/bin/cartavolo"
riproduci_registri
