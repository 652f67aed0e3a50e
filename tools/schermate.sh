#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots, from the real program installed into a scratch
# prefix and played on Xvfb with openbox at 1280x1024: the name panel, a hand
# in play and the score window after the first hand, into docs/. The game is
# driven by tools/guida_x11.py (the keys play the first card, the table's cards are
# found through the focus frame); CARTAVOLO_RITMO=20 makes its pauses twenty
# times shorter, so that the hand is over in a minute or two.
# Usage: tools/schermate.sh [build]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
source "$radice/tools/x11_comune.sh"
if [ "${1:-}" = "--schermo" ]; then
  avvia_openbox
  CARTAVOLO_RITMO=20 "$2" >/dev/null 2>&1 &
  gioco=$!
  trap 'kill $gioco 2>/dev/null || true' EXIT
  python3 "$radice/tools/guida_x11.py" schermate "$3"
  exit
fi
build=$(realpath "${1:-build}")
installa_in_prefisso "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --schermo "$prefisso/bin/cartavolo" "$radice/docs"
ls -l "$radice"/docs/{pannello,mano,punteggio}.png
