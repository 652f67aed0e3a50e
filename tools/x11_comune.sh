# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play the real program on Xvfb with openbox.

# Installs the build into a new scratch prefix, named in $prefisso and removed
# on exit: the installed layout, with no settings left from other runs. The
# game then runs on the X server, silent unless SDL_AUDIODRIVER says otherwise.
installa_in_prefisso() {
  prefisso=$(mktemp -d)
  trap 'rm -rf "$prefisso"' EXIT
  cmake --install "$1" --prefix "$prefisso" >/dev/null
  # The user's data folder (the match records) is a scratch one too.
  export XDG_DATA_HOME="$prefisso/dati"
  unset QT_QPA_PLATFORM
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Starts openbox and waits until it manages the screen. openbox announces
# itself on the root window a moment before it takes windows over: a window
# mapped in between was left unmapped and unmanaged in about one start in
# four here, so a second's grace follows the announcement.
avvia_openbox() {
  openbox >/dev/null 2>&1 &
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
  sleep 1
}

# Plays again every match the game recorded (installa_in_prefisso's data
# folder) with the installed cartavolo-sim; fails when there is none, or when
# one does not replay line for line.
riproduci_registri() {
  local registri
  mapfile -t registri < <(find "$XDG_DATA_HOME" -name 'partita_*.txt' | sort)
  if [ ${#registri[@]} -eq 0 ]; then
    echo "no match was recorded in $XDG_DATA_HOME" >&2
    return 1
  fi
  for r in "${registri[@]}"; do
    "$prefisso/bin/cartavolo-sim" --replay "$r" || return 1
  done
}
