#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it into this machine with apt (its
# dependencies with it), starts the installed game to the name panel and quits
# it, then removes the package. Meant for a throw-away machine (CI) as root.
# Usage: tools/prova_deb.sh [build]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
cd "$build"
rm -f cartavolo_*.deb
cpack -G DEB >/dev/null
deb=$(ls cartavolo_*.deb)
dpkg-deb --field "$deb" Depends
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
trap '$SUDO apt-get remove -y cartavolo >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$build/$deb" >/dev/null
test -x /usr/bin/cartavolo
test -f /usr/share/cartavolo/carte/01.svg
"$radice/tests/e2e/esci_x11.sh" /usr/bin/cartavolo
echo "installed, started and quit: $deb"
