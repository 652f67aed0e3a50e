#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's figures. On Xvfb with openbox, at 1280x1024 and at 1920x1080, the
# real program installed into a scratch prefix:
#   start_to_window_mapped_ms, start_to_cloth_painted_ms   exec to the table
#       window on screen, and to its cloth painted (seen through xwd, so to a
#       few tens of ms)
#   cpu_s_30s_panel, cpu_s_30s_human_turn   CPU used in 30 s of waiting for a
#       press, from 5 s after the last sound (the sound device rests after 3):
#       at the name panel, and at the human's first turn (driven there
#       by tools/guida_x11.py: a partner chosen, the deck pressed)
#   peak_rss_kib_human_turn   the process's peak memory by then
#   peak_rss_kib_whole_match, whole_match_s   a fresh start played through one
#       whole match by tools/guida_x11.py partita (fastest speed, pauses made
#       twenty times shorter by CARTAVOLO_RITMO=20): the peak memory, read
#       back at the name panel before the driver leaves, and the match's time
# Then, once, without a screen:
#   a whole match's peak memory through the offscreen fast path: the real
#       table and score windows at 1920x1080, seat 1 scripted, pauses on the
#       headless clock (cartavolo_bench_qt BM_PartitaIntera)
#   the paint time of one slide frame at 1920x1080 (BM_FotogrammaScivolata)
#   cartavolo-sim hands per second on one core
# Usage: tools/misura.sh [build]   (build with -DCMAKE_BUILD_TYPE=RelWithDebInfo)
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
source "$radice/tools/x11_comune.sh"

misura_schermo() {
  local gioco=$1 tick
  tick=$(getconf CLK_TCK)
  cpu() { awk -v t="$tick" '{print ($14 + $15) / t}' "/proc/$1/stat"; }
  cpu_30s() {
    local prima dopo
    prima=$(cpu "$1")
    sleep 30
    dopo=$(cpu "$1")
    awk -v a="$dopo" -v b="$prima" 'BEGIN { print a - b }'
  }
  avvia_openbox
  local uscita pid
  uscita=$(python3 "$radice/tools/guida_x11.py" avvio "$gioco")
  pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
  trap 'kill $pid 2>/dev/null || true' RETURN
  grep -v '^pid' <<<"$uscita"
  python3 "$radice/tools/guida_x11.py" pannello
  # The sound device closes three seconds after the last sound.
  sleep 5
  echo "cpu_s_30s_panel $(cpu_30s "$pid")"
  python3 "$radice/tools/guida_x11.py" fino-al-turno
  sleep 5
  echo "cpu_s_30s_human_turn $(cpu_30s "$pid")"
  echo "peak_rss_kib_human_turn $(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
  kill "$pid"
  aspetta_fine "$pid"
  misura_partita "$gioco"
}

aspetta_fine() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
}

misura_partita() {
  local uscita pid
  uscita=$(CARTAVOLO_RITMO=20 python3 "$radice/tools/guida_x11.py" avvio "$1")
  pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
  trap 'kill $pid 2>/dev/null || true' RETURN
  uscita=$(python3 "$radice/tools/guida_x11.py" partita)
  echo "peak_rss_kib_whole_match $(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
  awk '/^fine partita/ {print "whole_match_s", $(NF - 1); print "whole_match_hands", $3}' <<<"$uscita"
}

if [ "${1:-}" = "--schermo" ]; then
  misura_schermo "$2"
  exit
fi
build=$(realpath "${1:-build}")

installa_in_prefisso "$build"
for schermo in 1280x1024 1920x1080; do
  echo "== $schermo"
  rm -f "$prefisso"/share/cartavolo/*.lvt
  xvfb-run -a -s "-screen 0 ${schermo}x24" "$0" --schermo "$prefisso/bin/cartavolo"
done

echo "== offscreen, 1920x1080"
QT_QPA_PLATFORM=offscreen "$build/bin/cartavolo_bench_qt" \
  --benchmark_filter='PartitaIntera|Fotogramma' 2>/dev/null |
  awk '/^BM_/ {print}'
echo "== cartavolo-sim, one core"
taskset -c 0 "$build/bin/cartavolo-sim" --seed 1 --hands 20000 | grep hands_per_second
