#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a fresh prefix: the programs in bin/, the data in
# share/cartavolo, the desktop entry, metainfo and icons in their places; the
# installed game finds its data from bin/ and opens on the name panel.
# Usage: installazione.sh path/to/build
set -euo pipefail
build=$1
id=io.github.lumarvento.Cartavolo
prefisso=$(mktemp -d)
trap 'rm -rf "$prefisso"' EXIT
cmake --install "$build" --prefix "$prefisso" >/dev/null
mancanti=0
for f in bin/cartavolo bin/cartavolo-sim share/cartavolo/carte/01.svg share/cartavolo/carte/dorsov.svg \
  share/cartavolo/carta.wav share/cartavolo/music share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$prefisso/$f" ] || { echo "missing $f" >&2; mancanti=1; }
done
[ ! -e "$prefisso/bin/carte" ] || { echo "data left beside the program" >&2; mancanti=1; }
[ $mancanti -eq 0 ]
"$(dirname "$0")/esci_x11.sh" "$prefisso/bin/cartavolo"
