#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game on an X server (Xvfb) with xdotool presses, looking at
the screen only through xwd, as a person would: the table's places come from
the cloth found on the screen and the layout's own measures.

  guida_x11.py avvio PROGRAM...       starts PROGRAM; prints its pid and the
                                      milliseconds to its window mapped and
                                      to the cloth painted on the screen
  guida_x11.py pannello               waits for the name panel on screen
  guida_x11.py fino-al-turno          chooses Matteo, draws the dealer, waits
                                      for the human's first turn
  guida_x11.py schermate DIR          both of the above, then plays the hand
                                      out; writes DIR/pannello.png, mano.png
                                      and punteggio.png

The human's captures are found blind: after picking a card, the table's
places are marked one at a time, then two, then three at a time, each set
marked and unmarked again, until the game takes the card (the seat's name
turns red). Nothing is known of the cards; a press the game does not expect
is ignored by it."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwd_png import Schermata  # noqa: E402

TITOLO = "Lumarvento - Cartavolo"
PANNO = 0x007000
GIALLO = 0xFFFF00  # the panel's OK button
BIANCO = 0xFFFFFF  # the name of the seat to play
CARTE_IN_MANO = 9  # the classic variant, the one a fresh game plays


def x(*argomenti):
    return subprocess.run(["xdotool", *map(str, argomenti)], capture_output=True,
                          text=True).stdout


def finestre():
    return x("search", "--onlyvisible", "--name", TITOLO).split()


def schermata(finestra=None):
    """The screen, or one window's client area. The score window must be
    taken on its own: without a compositor the root's image leaves it black."""
    dove = ["-id", finestra] if finestra else ["-root"]
    dati = subprocess.run(["xwd", *dove, "-silent"], capture_output=True, check=True).stdout
    return Schermata(dati)


def aspetta(condizione, secondi, cosa):
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        esito = condizione()
        if esito:
            return esito
        time.sleep(0.1)
    sys.exit(f"guida_x11: no {cosa} after {secondi} s")


def premi(punti, pausa=0.03):
    """Presses at each point in turn, one xdotool for all, with a pause after
    each press so that the game judges one press before the next."""
    comandi = []
    for px, py in punti:
        comandi += ["mousemove", int(px), int(py), "click", 1, "sleep", pausa]
    for inizio in range(0, len(comandi), 600):
        x(*comandi[inizio:inizio + 600])


class Tavolo:
    """The cloth on the screen and the layout's places on it, in screen pixels."""

    def __init__(self, s):
        self.schermo = (s.larghezza, s.altezza)
        righe = [y for y in range(s.altezza) if s.pixel(2, y) == PANNO]
        if not righe:
            sys.exit("guida_x11: no cloth on the screen")
        self.top, fondo = righe[0], righe[-1]
        mezzo = (self.top + fondo) // 2
        colonne = [c for c in range(s.larghezza) if s.pixel(c, mezzo) == PANNO]
        self.left, destra = colonne[0], colonne[-1]
        self.W, self.H = destra - self.left + 1, fondo - self.top + 1
        self.cx, self.cy = self.left + self.W / 2, self.top + self.H / 2
        self.h = self.w = None

    def misura(self, s):
        """The card size, from the human's strip: the run of card pixels up
        a column of it from 12 pixels above the cloth's bottom. The strip
        lies within 250 pixels left and 300 right of the middle at any screen
        size the game allows (the capture piles are farther out). False while
        the strip is bare there."""
        y = self.top + self.H - 12
        riga = s.riga(y)
        panno = PANNO.to_bytes(3, "big")
        colonne = [c for c in range(int(self.cx) - 250, int(self.cx) + 300, 4)
                   if riga[3 * c: 3 * c + 3] != panno]
        if not colonne:
            return False
        while s.pixel(colonne[0], y) != PANNO:
            y -= 1
        self.h = self.top + self.H - 10 - (y + 1)
        # The two ratios follow the window's outer size: the whole screen here.
        sw, sh = self.schermo
        self.w = self.h * 100 / 186 * (sw / 15432) / (sh / 12360)
        return True

    def mano(self, slot):
        """A point on the visible part of the human's card in `slot`."""
        n = CARTE_IN_MANO
        sinistra = self.cx + (slot - 1 - n / 2) * self.w / 2
        return sinistra + self.w / 4, self.top + self.H - self.h - 10 + self.h / 2

    def posto(self, c, r):
        x_tavolo = self.cx - 2 * self.w - 6
        y_tavolo = self.cy - 1.5 * self.h - 4
        return (x_tavolo + (c - 1) * (self.w + 4) + self.w / 2,
                y_tavolo + (r - 1) * (self.h + 4) + self.h / 2)

    def turno_umano(self, s):
        """The human's name is printed white: the seat to play is the human's."""
        if self.h is None and not self.misura(s):
            return False
        x0 = int(self.cx - self.w / 2)
        y0 = int(self.top + self.H - self.h - 30)
        return s.riquadro(BIANCO, x0, y0, x0 + 120, y0 + 19) is not None


def pannello():
    aspetta(finestre, 30, "window")
    aspetta(lambda: schermata().riquadro(GIALLO, 0, 0, None, None), 30, "name panel")


def striscia_gialla(s):
    """The OK button: the rows that hold a long run of its yellow."""
    lunga = GIALLO.to_bytes(3, "big") * 60
    righe = []
    for y in range(s.altezza):
        i = s.riga(y).find(lunga)
        while i != -1 and i % 3:
            i = s.riga(y).find(lunga, i + 1)
        if i != -1:
            righe.append((i // 3, y))
    if not righe:
        sys.exit("guida_x11: no OK button")
    return righe[0][0], righe[0][1], righe[-1][1]


def scegli_matteo():
    left, top, bottom = striscia_gialla(schermata())
    # Design places inside the panel: the OK button at 24, 136 pixels, the
    # first partner option at 8, 52, 17 pixels a side.
    premi([(left - 16 + 8, top - 84 + 8)])
    time.sleep(0.3)
    premi([(left + 60, (top + bottom) / 2)])


def fino_al_turno():
    pannello()
    scegli_matteo()
    # The deck in the centre: pressed until the hand is dealt and the human's
    # turn comes. Presses there are ignored outside the dealer draw.
    t = None

    def turno():
        nonlocal t
        s = schermata()
        t = t or Tavolo(s)
        if t.turno_umano(s):
            return True
        premi([(t.cx, t.cy)], 0)
        return False

    aspetta(turno, 180, "turn of the human")
    return t


def insiemi(posti):
    for a in posti:
        yield [a]
    for i, a in enumerate(posti):
        for b in posti[i + 1:]:
            yield [a, b]
    for i, a in enumerate(posti):
        for j, b in enumerate(posti[i + 1:], i + 1):
            for c in posti[j + 1:]:
                yield [a, b, c]


def gioca_turno(t):
    """Picks the first card left, then marks sets of places until the game
    takes the card."""
    premi([t.mano(slot) for slot in range(1, CARTE_IN_MANO + 1)])
    time.sleep(0.3)
    if not t.turno_umano(schermata()):
        return
    posti = [t.posto(c, r) for r in range(1, 4) for c in range(1, 5)]
    lotto = []
    for insieme in insiemi(posti):
        lotto += insieme + insieme[::-1]
        if len(lotto) >= 48:
            premi(lotto)
            lotto = []
            time.sleep(0.2)
            if not t.turno_umano(schermata()):
                return
    premi(lotto)


def gioca_fino_al_punteggio(t, secondi=600):
    fine = time.monotonic() + secondi
    while len(finestre()) < 2:
        if time.monotonic() > fine:
            sys.exit("guida_x11: no score window")
        if t.turno_umano(schermata()):
            gioca_turno(t)
        else:
            time.sleep(0.1)


def schermate(cartella):
    pannello()
    tavolo = finestre()[0]
    time.sleep(1)
    schermata(tavolo).salva(os.path.join(cartella, "pannello.png"))
    t = fino_al_turno()
    # A card of the human's taken out and shown at the played-card spot.
    time.sleep(1)
    premi([t.mano(1)])
    time.sleep(0.5)
    schermata(tavolo).salva(os.path.join(cartella, "mano.png"))
    gioca_fino_al_punteggio(t)
    time.sleep(2)
    punteggio = [f for f in finestre() if f != tavolo][0]
    schermata(punteggio).salva(os.path.join(cartella, "punteggio.png"))


def avvio(programma):
    """Polled as fast as xdotool and xwd answer: a few milliseconds for the
    window, a few tens for the screen."""
    inizio = time.monotonic()
    gioco = subprocess.Popen(programma, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not finestre():
        if time.monotonic() - inizio > 30 or gioco.poll() is not None:
            sys.exit("guida_x11: no window")
        time.sleep(0.002)
    mappata = time.monotonic()
    while True:
        s = schermata()
        if s.pixel(2, s.altezza // 2) == PANNO:
            break
        if time.monotonic() - inizio > 30:
            sys.exit("guida_x11: no cloth")
    dipinta = time.monotonic()
    print(f"pid {gioco.pid}")
    print(f"start_to_window_mapped_ms {round((mappata - inizio) * 1000)}")
    print(f"start_to_cloth_painted_ms {round((dipinta - inizio) * 1000)}")


def main():
    comando = sys.argv[1] if len(sys.argv) > 1 else ""
    if comando == "avvio" and len(sys.argv) > 2:
        avvio(sys.argv[2:])
    elif comando == "pannello":
        pannello()
    elif comando == "fino-al-turno":
        fino_al_turno()
    elif comando == "schermate" and len(sys.argv) == 3:
        schermate(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
