#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match of the real game under the Orca screen reader, as a blind
# player's desktop runs it: Xvfb with openbox, a session bus, the
# accessibility bus, Orca with its speech written to its debug log, and the
# game installed into a scratch prefix. tests/e2e/giocatore_cieco.py plays it
# from the keyboard, hearing only the accessibility bus, until the match is
# won. Prints what Orca said, an utterance a line, and keeps Orca's whole log
# and, beside it, what the player heard (the last line: "ok", or the fault).
# Minutes at the game's own pace: CARTAVOLO_RITMO=N makes its pauses N times
# shorter. Installs Orca first when missing (tools/dipendenze.sh).
# Usage: orca_partita.sh path/to/build [file for Orca's log]
set -euo pipefail
qui=$(dirname "$(realpath "$0")")
source "$qui/x11_comune.sh"
if [ "${1:-}" = "--sessione" ]; then
  gioco=$2 registro=$3
  avvia_openbox
  preferenze=$(mktemp -d)
  orca --replace -u "$preferenze" --debug-file="$registro" >/dev/null 2>&1 &
  orca=$!
  trap 'kill $orca 2>/dev/null || true; rm -rf "$preferenze"' EXIT
  for _ in $(seq 1 100); do
    grep -q "Screen reader on" "$registro" 2>/dev/null && break
    sleep 0.2
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$gioco" >/dev/null 2>&1 &
  # Debian's own Python, which the pyatspi package is for.
  esito=0
  /usr/bin/python3 "$qui/../tests/e2e/giocatore_cieco.py" --mani 1000 --limite 7200 \
    >"$registro.giocatore" 2>&1 || esito=$?
  # Orca speaks what is queued before it goes.
  sleep 3
  kill %2 2>/dev/null || true
  exit $esito
fi
CARTAVOLO_ORCA=1 "$qui/dipendenze.sh"
build=$(realpath "$1")
registro=$(realpath "${2:-orca_partita.log}")
installa_in_prefisso "$build"
rm -f "$registro"
esito=0
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
  "$0" --sessione "$prefisso/bin/cartavolo" "$registro" 2>/dev/null || esito=$?
sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$registro"
tail -n 1 "$registro.giocatore" >&2
exit $esito
