#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real game on a real X server (Xvfb): the time from exec to the
# table window on screen, the peak memory once the deal is over, and the CPU
# time used while the game then waits for the human's card.
# Usage: tools/misura_gioco.sh [build/bin/cartavolo]
set -euo pipefail
gioco=$(realpath "${1:-build/bin/cartavolo}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$gioco"
fi
unset QT_QPA_PLATFORM
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{print ($14 + $15) / t}' "/proc/$1/stat"; }

inizio=$(date +%s%N)
"$gioco" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Polled every 10 ms (xdotool's own --sync waits half a second between looks).
until xdotool search --onlyvisible --name "Lumarvento - Cartavolo" >/dev/null 2>&1; do
  sleep 0.01
done
finestra=$(date +%s%N)
echo "exec_to_window_ms $(((finestra - inizio) / 1000000))"

# At speed 20 the deal takes 48 pauses of 325 ms: it is over after 20 s. At
# most three computer turns follow (each well under 5 s) before the human's
# turn, which waits for a press: by 40 s the game is waiting for the human.
sleep 20
echo "peak_rss_kib_after_deal $(awk '/VmHWM/ {print $2}' /proc/$pid/status)"
sleep 20
prima=$(cpu $pid)
sleep 30
dopo=$(cpu $pid)
echo "cpu_seconds_in_30s_human_turn $(awk -v a="$dopo" -v b="$prima" 'BEGIN { print a - b }')"
