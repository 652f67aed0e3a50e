#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server: the game opens its table on the name panel, and "&Esci"
# answered Yes ends it with status 0. Usage: esci_x11.sh path/to/cartavolo
set -euo pipefail
gioco=$1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
"$gioco" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
finestra=$(timeout 30 xdotool search --sync --name "Lumarvento - Cartavolo" | head -n 1)
sleep 3
xdotool windowfocus --sync "$finestra"
xdotool key --window "$finestra" alt+e
sleep 1
xdotool key Return
for _ in $(seq 1 100); do
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    exit $?
  fi
  sleep 0.1
done
echo "the game did not end after Esci" >&2
exit 1
