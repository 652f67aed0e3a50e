#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's figures beside the floor's. The floor is cartavolo-pavimento
# (bench/qt/pavimento.cpp): the least a Qt Widgets program does to show a
# table. On Xvfb with openbox, at 1280x1024 and at 1920x1080, the real game
# installed into a scratch prefix:
#   start_to_cloth_painted_ms   exec to the table window's cloth painted on
#       the screen (one pixel read every millisecond): the median of five
#       starts, the game's and the floor's taken in turn, each from settings
#       made afresh
#   floor_start_to_cloth_painted_ms, floor_peak_rss_kib   the same for the
#       floor, and its peak memory a second after it painted
#   cpu_s_30s_panel, cpu_s_30s_human_turn   CPU used in 30 s of waiting for a
#       press, from 5 s after the last sound (the sound device rests after 3):
#       at the name panel, and at the human's first turn (driven there
#       by tools/guida_x11.py: a partner chosen, the deck pressed)
#   peak_rss_kib_human_turn   the process's peak memory by then
#   peak_rss_kib_whole_match, whole_match_s   a fresh start played through one
#       whole match by tools/guida_x11.py partita (fastest speed, pauses made
#       twenty times shorter by CARTAVOLO_RITMO=20): the peak memory, read
#       back at the name panel before the driver leaves, and the match's time
#   ratio_first_paint, ratio_peak_rss   game over floor: the first paint's
#       medians, and the whole match's peak over the floor's
#   instructions_to_first_frame, floor_instructions_to_first_frame,
#   ratio_instructions   the instructions each program runs from exec until
#       its first frame is painted and flushed (valgrind's callgrind, up to
#       the first QWidgetRepaintManager::paintAndFlush): the first paint's
#       work without the noise of a shared machine's load
# Then, once, without a screen:
#   a whole match's peak memory through the offscreen fast path: the real
#       table and score windows at 1920x1080, seat 1 scripted, pauses on the
#       headless clock (cartavolo_bench_qt BM_PartitaIntera)
#   the paint time of one slide frame at 1920x1080 (BM_FotogrammaScivolata)
#   cartavolo-sim hands per second on one core
# Usage: tools/misura.sh [build [prefix]]
#   build: built with -DCMAKE_BUILD_TYPE=RelWithDebInfo; prefix: measure the
#   game already installed there (an earlier build, say) in place of build's
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
source "$radice/tools/x11_comune.sh"

AVVII=5

misura_schermo() {
  local gioco=$1 pavimento=$2 tick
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
  misura_avvii "$gioco" "$pavimento"
  local uscita pid
  tabula_rasa
  uscita=$(python3 "$radice/tools/guida_x11.py" avvio "$gioco")
  pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
  trap 'kill $pid 2>/dev/null || true' RETURN
  python3 "$radice/tools/guida_x11.py" pannello
  # The sound device closes three seconds after the last sound.
  sleep 5
  echo "cpu_s_30s_panel $(cpu_30s "$pid")"
  python3 "$radice/tools/guida_x11.py" fino-al-turno
  sleep 5
  echo "cpu_s_30s_human_turn $(cpu_30s "$pid")"
  echo "peak_rss_kib_human_turn $(picco "$pid")"
  kill "$pid"
  aspetta_fine "$pid"
  misura_partita "$gioco"
  echo "instructions_to_first_frame $(istruzioni "$gioco")"
  echo "floor_instructions_to_first_frame $(istruzioni "$pavimento")"
}

picco() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

# What an earlier start left (settings, an interrupted match, records) goes,
# so that every start is a first one.
tabula_rasa() {
  rm -f "$prefisso"/share/cartavolo/*.lvt "$prefisso"/share/cartavolo/*.txt
  rm -rf "$XDG_DATA_HOME"
}

mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The game and the floor started in turn, each killed once its cloth shows.
misura_avvii() {
  local gioco=$1 pavimento=$2 uscita pid
  local -a panno=() panno_p=() picco_p=()
  for _ in $(seq 1 "$AVVII"); do
    tabula_rasa
    uscita=$(python3 "$radice/tools/guida_x11.py" avvio "$gioco")
    pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
    panno+=("$(awk '/cloth/ {print $2}' <<<"$uscita")")
    kill "$pid"
    aspetta_fine "$pid"
    uscita=$(python3 "$radice/tools/guida_x11.py" avvio --titolo "Cartavolo - pavimento" \
      "$pavimento")
    pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
    panno_p+=("$(awk '/cloth/ {print $2}' <<<"$uscita")")
    sleep 1
    picco_p+=("$(picco "$pid")")
    kill "$pid"
    aspetta_fine "$pid"
  done
  echo "start_to_cloth_painted_ms $(printf '%s\n' "${panno[@]}" | mediana)"
  echo "floor_start_to_cloth_painted_ms $(printf '%s\n' "${panno_p[@]}" | mediana)"
  echo "floor_peak_rss_kib $(printf '%s\n' "${picco_p[@]}" | mediana)"
}

# Instructions from exec to the first frame flushed to the screen.
istruzioni() {
  local cartella pid conto=""
  cartella=$(mktemp -d)
  tabula_rasa
  valgrind --tool=callgrind --callgrind-out-file="$cartella/cg.%p" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' "$1" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 1200); do
    conto=$(cat "$cartella"/cg.*.1 2>/dev/null | awk '/^totals:/ {print $2}')
    [ -n "$conto" ] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$cartella"
  echo "${conto:-0}"
}

aspetta_fine() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
}

misura_partita() {
  local uscita pid
  tabula_rasa
  uscita=$(CARTAVOLO_RITMO=20 python3 "$radice/tools/guida_x11.py" avvio "$1")
  pid=$(awk '/^pid/ {print $2}' <<<"$uscita")
  trap 'kill $pid 2>/dev/null || true' RETURN
  uscita=$(python3 "$radice/tools/guida_x11.py" partita)
  echo "peak_rss_kib_whole_match $(picco "$pid")"
  awk '/^fine partita/ {print "whole_match_s", $(NF - 1); print "whole_match_hands", $3}' <<<"$uscita"
}

if [ "${1:-}" = "--schermo" ]; then
  misura_schermo "$2" "$3"
  exit
fi
build=$(realpath "${1:-build}")

installa_in_prefisso "$build"
if [ -n "${2:-}" ]; then
  rm -rf "$prefisso"
  prefisso=$(realpath "$2")
  export XDG_DATA_HOME
  XDG_DATA_HOME=$(mktemp -d)
  trap 'rm -rf "$XDG_DATA_HOME"' EXIT
fi
export prefisso
for schermo in 1280x1024 1920x1080; do
  echo "== $schermo"
  xvfb-run -a -s "-screen 0 ${schermo}x24" "$0" --schermo "$prefisso/bin/cartavolo" \
    "$build/bin/cartavolo-pavimento" | tee "$XDG_DATA_HOME.cifre"
  awk '{v[$1] = $2}
       END {
         printf "ratio_first_paint %.2f\n", v["start_to_cloth_painted_ms"] / v["floor_start_to_cloth_painted_ms"]
         printf "ratio_peak_rss %.2f\n", v["peak_rss_kib_whole_match"] / v["floor_peak_rss_kib"]
         printf "ratio_instructions %.2f\n", v["instructions_to_first_frame"] / v["floor_instructions_to_first_frame"]
       }' "$XDG_DATA_HOME.cifre"
  rm -f "$XDG_DATA_HOME.cifre"
done

echo "== offscreen, 1920x1080"
QT_QPA_PLATFORM=offscreen "$build/bin/cartavolo_bench_qt" \
  --benchmark_filter='PartitaIntera|Fotogramma' 2>/dev/null |
  awk '/^BM_/ {print}'
echo "== cartavolo-sim, one core"
taskset -c 0 "$build/bin/cartavolo-sim" --seed 1 --hands 20000 | grep hands_per_second
