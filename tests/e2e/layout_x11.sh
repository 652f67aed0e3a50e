#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table laid out under a real X server with a window manager, as a desktop
# runs it, at several screen sizes. Usage: layout_x11.sh path/to/cartavolo_qt_tests
set -euo pipefail
prove=$1
# One more try per size: on a loaded machine the window manager can be late to
# take the window over, which is no fault of the game's.
prova_a() {
  xvfb-run -a -s "-screen 0 ${1}x24" bash -c '
    source "$1"
    avvia_openbox
    CARTAVOLO_X11=1 QT_QPA_PLATFORM=xcb "$0" --gtest_filter="FinestraX11.*" --gtest_brief=1
  ' "$prove" "$(dirname "$0")/../../tools/x11_comune.sh"
}
for schermo in 1024x768 1280x1024 1920x1080; do
  echo "== $schermo"
  prova_a "$schermo" || prova_a "$schermo"
done
