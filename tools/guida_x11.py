#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game on an X server (Xvfb) with xdotool presses and keys,
looking at the screen only through xwd, as a person would.

  guida_x11.py avvio [--titolo T] PROGRAM...
                                      starts PROGRAM; prints its pid and the
                                      milliseconds to the cloth painted on
                                      the screen by its window (titled T,
                                      the game's by default)
  guida_x11.py pannello               waits for the name panel on screen
  guida_x11.py fino-al-turno          chooses Matteo, draws the dealer, waits
                                      for the human's first turn
  guida_x11.py partita [--esci]       from the name panel, one whole match at
                                      the fastest speed: prints a line per
                                      hand (its number, its seconds, the
                                      seconds since the panel), then answers
                                      the match's end with "Nuova Partita"
                                      (the panel shows again) or "ESCI"
  guida_x11.py schermate DIR          the panel, a hand in play and the score
                                      window after the first hand, into
                                      DIR/pannello.png, mano.png, punteggio.png

The human's seat is played from the keyboard: "1" and Enter play the first
card left in hand. A card that owes a capture brings the table's focus frame
(blue) onto the table's first card; Tab walks it through the table's cards in
reading order, and the frame the game paints shows when the walk is back at
the first, however many cards lie there and however their rows overlap. Then
Tab, Shift+Tab and Space mark and unmark the cards through every set of them,
smallest first, until the game takes the card (it judges the marks after
every key) and the frame leaves the table.

GUIDA_TRACCIA=1 prints each xdotool command on stderr and, on a failure,
leaves the screen in /tmp/guida_x11_errore.png."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_x11 import PixelX11  # noqa: E402
from xwd_png import Schermata  # noqa: E402

TITOLO = "Lumarvento - Cartavolo"
PANNO = 0x007000
GIALLO = 0xFFFF00  # the panel's OK button
BIANCO = 0xFFFFFF  # the name of the seat to play
FUOCO = 0x0050FF  # the keyboard's focus frame
OK_CONTINUA = 0xC0FFFF  # the button that announces the pairs


def traccia(*cosa):
    if os.environ.get("GUIDA_TRACCIA"):
        print("guida_x11:", *cosa, file=sys.stderr, flush=True)


def x(*argomenti):
    traccia(*argomenti[:12])
    return subprocess.run(["xdotool", *map(str, argomenti)], capture_output=True,
                          text=True).stdout


def finestre(titolo=TITOLO):
    """The program's windows, the table first (it is mapped first)."""
    return sorted(x("search", "--onlyvisible", "--name", titolo).split(), key=int)


def schermata(finestra=None):
    """The screen, or one window's client area. The score window must be
    taken on its own: without a compositor the root's image leaves it black."""
    dove = ["-id", finestra] if finestra else ["-root"]
    dati = subprocess.run(["xwd", *dove, "-silent"], capture_output=True, check=True).stdout
    return Schermata(dati)


def entro(condizione, secondi):
    """Whether `condizione` comes to hold within `secondi`."""
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        if condizione():
            return True
        time.sleep(0.05)
    return False


def aspetta(condizione, secondi, cosa):
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        esito = condizione()
        if esito:
            return esito
        time.sleep(0.1)
    fallisci(f"no {cosa} after {secondi} s")


def fallisci(perche):
    if os.environ.get("GUIDA_TRACCIA"):
        schermata().salva("/tmp/guida_x11_errore.png")
    sys.exit(f"guida_x11: {perche}")


def premi(punti, pausa=0.03):
    """Presses at each point in turn, one xdotool for all, with a pause after
    each press so that the game judges one press before the next."""
    comandi = []
    for px, py in punti:
        comandi += ["mousemove", int(px), int(py), "click", 1, "sleep", pausa]
    for inizio in range(0, len(comandi), 600):
        x(*comandi[inizio:inizio + 600])


def tasti(finestra, *nomi):
    """Keys to `finestra`, brought to the front first: a score window shown
    and hidden may have left the keyboard elsewhere."""
    x("windowactivate", "--sync", finestra)
    x("key", "--delay", 40, *nomi)


def corse(s, colore, lunghezza, y0=0, y1=None):
    """The rows between y0 and y1 holding a run of `lunghezza` pixels of
    `colore`: (y, first x of the first run, last x of the last run)."""
    cerca = colore.to_bytes(3, "big") * lunghezza
    righe = []
    for y in range(max(y0, 0), s.altezza if y1 is None else min(y1, s.altezza)):
        r = s.riga(y)
        i = r.find(cerca)
        while i != -1 and i % 3:
            i = r.find(cerca, i + 1)
        if i == -1:
            continue
        j = r.rfind(cerca)
        while j % 3:
            j = r.rfind(cerca, 0, j + len(cerca) - 1)
        righe.append((y, i // 3, (j + len(cerca)) // 3 - 1))
    return righe


def riquadro_corse(righe):
    """The box (left, top, right, bottom) of the runs found, or None."""
    if not righe:
        return None
    return (min(r[1] for r in righe), righe[0][0], max(r[2] for r in righe), righe[-1][0])


def centro(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


class Tavolo:
    """The cloth on the screen, and what a player reads off it: the top of
    the human's hand strip, the seat to play, the focus frame on the table."""

    def __init__(self, s):
        righe = [y for y in range(s.altezza) if s.pixel(2, y) == PANNO]
        if not righe:
            sys.exit("guida_x11: no cloth on the screen")
        self.top, fondo = righe[0], righe[-1]
        mezzo = (self.top + fondo) // 2
        colonne = [c for c in range(s.larghezza) if s.pixel(c, mezzo) == PANNO]
        self.left, destra = colonne[0], colonne[-1]
        self.W, self.H = destra - self.left + 1, fondo - self.top + 1
        self.cx, self.cy = self.left + self.W / 2, self.top + self.H / 2
        self.striscia = self.h = None

    def misura(self, s):
        """The card height, from the human's strip: the run of card pixels up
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
        self.striscia = y + 1
        self.h = self.top + self.H - 10 - self.striscia
        return True

    def turno_umano(self, s):
        """The human's name, just above the strip, is printed white while the
        seat to play is the human's."""
        if self.h is None and not self.misura(s):
            return False
        x0 = int(self.cx - self.h)
        return s.riquadro(BIANCO, x0, self.striscia - 32, x0 + 2 * int(self.h),
                          self.striscia - 2) is not None

    def cornice(self, s):
        """The centre of the focus frame on the table's cards (above the
        strip, where the hand's frame would be), or None."""
        box = riquadro_corse(corse(s, FUOCO, 12, self.top, self.striscia - 2))
        return None if box is None else centro(box)

    def mano_a_fuoco(self, s):
        """The focus frame on the hand: the game waits for a card."""
        return bool(corse(s, FUOCO, 12, self.striscia - 2, self.top + self.H))

    def mazzo(self):
        """The deck of the dealer draw, in the middle of the cloth."""
        return self.cx, self.cy

    def fuori(self):
        """A point of bare cloth, to give the cloth the keyboard."""
        return self.left + 4, self.top + 4


def pannello():
    aspetta(finestre, 30, "window")
    aspetta(lambda: schermata().riquadro(GIALLO, 0, 0, None, None), 30, "name panel")


def striscia_gialla(s):
    """The OK button: the rows that hold a long run of its yellow."""
    righe = corse(s, GIALLO, 60)
    if not righe:
        sys.exit("guida_x11: no OK button")
    return righe[0][1], righe[0][0], righe[-1][0]


def scegli_matteo():
    left, top, bottom = striscia_gialla(schermata())
    # Places inside the panel, as the panel lays them out: the OK button at 24, 136 pixels, the
    # first partner option at 8, 52, 17 pixels a side.
    premi([(left - 16 + 8, top - 84 + 8)])
    time.sleep(0.3)
    premi([(left + 60, (top + bottom) / 2)])


def velocita_alta(tavolo):
    """Opzioni, Velocità di gioco, the third speed ("alta"), from the keys:
    the submenu opens on its first entry."""
    tasti(tavolo, "alt+o")
    time.sleep(0.3)
    tasti(tavolo, "Right")
    time.sleep(0.3)
    tasti(tavolo, "Down", "Down", "Return")
    time.sleep(0.3)


def ok_continua(s):
    """The button that announces the pairs after a random partner draw."""
    box = riquadro_corse(corse(s, OK_CONTINUA, 30))
    return None if box is None else centro(box)


def gioca_carta(t, tavolo):
    """The first card left in hand, from the keys, the cloth pressed first
    so that they reach it."""
    premi([t.fuori()], 0)
    tasti(tavolo, "1", "Return")


def posti_tavolo(t, tavolo, primo):
    """The table's cards in reading order, as the focus frame shows them
    while Tab walks it round: back at the first card, or still on it when
    there is only one, the walk is over. A place counts once two looks
    agree on it, so that a frame caught half repainted adds none."""
    posti = [primo]
    while True:
        tasti(tavolo, "Tab")
        fine = time.monotonic() + 1
        qui = posti[-1]
        while time.monotonic() < fine:
            time.sleep(0.02)
            visto = t.cornice(schermata())
            if visto not in (None, posti[-1]) and visto == t.cornice(schermata()):
                qui = visto
                break
        if qui in (posti[-1], posti[0]):
            return posti
        posti.append(qui)


def cammino(da, profondita, n):
    """Presses walking every set of at most `profondita` of places da..n-1:
    a place is marked, the sets that grow from it are walked, and it is
    unmarked. The game judges the marks after every press."""
    for i in range(da, n):
        yield i
        if profondita > 1:
            yield from cammino(i + 1, profondita - 1, n)
        yield i


def segni(n):
    """Single cards first (a card of the played rank must be taken alone),
    then pairs, then threes, then every set: the cheap walks first."""
    for profondita in (1, 2, 3):
        if profondita >= n:
            break
        yield from cammino(0, profondita, n)
    yield from cammino(0, n, n)


def cattura(t, n, pausa):
    """Marks and unmarks sets of the table's `n` cards from the keys (Tab
    and Shift+Tab move the frame, Space presses its card), `pausa` seconds
    apart, until the game takes the card: the frame then leaves the table.
    Keys, not the mouse: a card pressed with the mouse is repainted without
    the frame, which would then look gone. The walk of the places left the
    frame where it began, on place 0."""
    fuoco = 0
    lotto = []
    for i in segni(n):
        avanti = (i - fuoco) % n
        lotto += ["Tab"] * avanti if avanti <= n - avanti else ["shift+Tab"] * (n - avanti)
        lotto.append("space")
        fuoco = i
        if len(lotto) >= 24:
            x("key", "--delay", int(pausa * 1000), *lotto)
            lotto = []
            if t.cornice(schermata()) is None:
                return
    if lotto:
        x("key", "--delay", int(pausa * 1000), *lotto)


def prendi(t, tavolo, primo):
    """The capture owed, searched again at a slower pace while the frame
    stays on the table: the game judges the marks each time it waits, and
    two keys served in one go are judged together."""
    for pausa in (0.02, 0.05, 0.1, 0.2):
        cattura(t, len(posti_tavolo(t, tavolo, primo)), pausa)
        if entro(lambda: t.cornice(schermata()) is None, 3):
            return
        print("guida_x11: capture not taken, searching again slower", file=sys.stderr)
        primo = t.cornice(schermata())
        if primo is None:
            return
    fallisci("the game takes no set of the table's cards")


def gioca_turno(t, tavolo):
    """The human's turn, served from what the screen shows: the frame on the
    hand asks for a card (so does a turn with no frame at all, before the
    keys were ever used); the frame on the table asks for a capture, which
    is over once the frame has left the table. Returns when the turn has
    passed on, or after a while, to be called again."""
    inizio = time.monotonic()
    fine = inizio + 10
    while time.monotonic() < fine:
        s = schermata()
        primo = t.cornice(s)
        if primo is not None:
            prendi(t, tavolo, primo)
            return
        if not t.turno_umano(s):
            return
        if t.mano_a_fuoco(s) or time.monotonic() - inizio > 0.5:
            gioca_carta(t, tavolo)
            inizio = time.monotonic()
            time.sleep(0.15)
        else:
            time.sleep(0.05)


def fino_al_turno():
    pannello()
    scegli_matteo()
    return gioca_fino(lambda t, s: t.turno_umano(s), 180, "turn of the human")


def gioca_fino(fatto, secondi, cosa, giocare=False):
    """Serves the table until fatto(t, s) holds: the deck pressed in the
    dealer draw (presses there count only then), the pairs' button pressed,
    and, if `giocare`, the human's turns played."""
    tavolo = finestre()[0]
    t = None

    def passo():
        nonlocal t
        s = schermata()
        t = t or Tavolo(s)
        if fatto(t, s):
            return t
        bottone = ok_continua(s)
        if bottone:
            premi([bottone])
        elif t.turno_umano(s):
            if giocare:
                gioca_turno(t, tavolo)
        else:
            premi([t.mazzo()], 0)
        return None

    return aspetta(passo, secondi, cosa)


def punteggio_aperto():
    return len(finestre()) >= 2


def gioca_fino_al_punteggio(secondi=900):
    gioca_fino(lambda t, s: punteggio_aperto(), secondi, "score window", giocare=True)


def menu_aperto():
    """The open popup menu: a top-level window of the program's shown
    straight on the root (the window manager frames the others)."""
    albero = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True,
                            text=True).stdout
    for riga in albero.splitlines():
        parti = riga.split()
        if '("cartavolo"' not in riga or len(parti) < 2:
            continue
        misure = parti[-2].split("+")[0].split("x")
        if len(misure) < 2 or int(misure[0]) <= 20 or int(misure[1]) <= 20:
            continue
        # A window the manager let go of (the score window hidden) is back
        # among the root's children, unmapped.
        stato = subprocess.run(["xwininfo", "-id", parti[0]], capture_output=True,
                               text=True).stdout
        if "IsViewable" in stato:
            return parti[0]
    return None


def voce_attiva(menu, voci):
    """Which of the `voci` entries of an open menu is highlighted: down its
    right margin, where no text is, the highlight is the colour unlike the
    rest."""
    s = schermata(menu)
    colonna = [s.pixel(s.larghezza - 6, y) for y in range(s.altezza)]
    sfondo = max(set(colonna), key=colonna.count)
    altri = [c for c in colonna if c != sfondo]
    if not altri:
        return None
    luce = max(set(altri), key=altri.count)
    evidenziate = [y for y, c in enumerate(colonna) if c == luce]
    if len(evidenziate) < 8:
        return None
    mezzo = (evidenziate[0] + evidenziate[-1]) / 2
    return int(voci * mezzo / s.altezza)


def scegli_voce(finestra, voce):
    """Opens the window's "Partita" menu and triggers entry `voce` (0 the
    first) from the keys. False when the entry is not enabled: Qt moves
    the highlight past a disabled entry, or leaves the menu open on it."""
    tasti(finestra, "alt+p")
    menu = aspetta(menu_aperto, 10, "open menu")
    attiva = None
    for _ in range(20):
        time.sleep(0.1)
        attiva = voce_attiva(menu, 3)
        if attiva is not None:
            break
    if attiva is None or attiva > voce:
        x("key", "Escape", "Escape")
        return False
    x("key", "--delay", 40, *["Down"] * (voce - attiva), "Return")
    time.sleep(0.3)
    if menu_aperto():
        x("key", "Escape", "Escape")
        return False
    return True


def dopo_il_punteggio(esci=False):
    """The score window after a hand: "Continua" while the match goes on
    (True); at its end "Nuova Partita", back to the name panel, or "ESCI",
    which ends the program (False)."""
    tavolo = finestre()[0]
    punteggio = [f for f in finestre() if f != tavolo][0]
    time.sleep(0.5)
    if scegli_voce(punteggio, 0):
        aspetta(lambda: not punteggio_aperto(), 30, "score window gone")
        return True
    if esci:
        scegli_voce(punteggio, 2)
        aspetta(lambda: not finestre(), 30, "end of the program")
    else:
        scegli_voce(punteggio, 1)
        pannello()
    return False


def partita(esci=False):
    pannello()
    velocita_alta(finestre()[0])
    scegli_matteo()
    inizio = time.monotonic()
    mano = 0
    while True:
        inizio_mano = time.monotonic()
        gioca_fino_al_punteggio()
        mano += 1
        adesso = time.monotonic()
        print(f"mano {mano}: {adesso - inizio_mano:.1f} s, "
              f"partita {adesso - inizio:.1f} s", flush=True)
        if not dopo_il_punteggio(esci):
            break
    print(f"fine partita: {mano} mani, {time.monotonic() - inizio:.1f} s", flush=True)


def schermate(cartella):
    pannello()
    tavolo = finestre()[0]
    time.sleep(1)
    schermata(tavolo).salva(os.path.join(cartella, "pannello.png"))
    t = fino_al_turno()
    # A card of the human's taken out and shown at the played-card spot,
    # taken at once: a card that takes nothing stays there only a moment.
    time.sleep(1)
    gioca_carta(t, tavolo)
    schermata(tavolo).salva(os.path.join(cartella, "mano.png"))
    gioca_turno(t, tavolo)
    gioca_fino_al_punteggio()
    time.sleep(2)
    punteggio = [f for f in finestre() if f != tavolo][0]
    schermata(punteggio).salva(os.path.join(cartella, "punteggio.png"))


def avvio(programma, titolo=TITOLO):
    """Polls the cloth at the screen's left edge every millisecond (xdotool
    would take several to look for the window), then checks that the window
    there is the program's."""
    pixel = PixelX11()
    inizio = time.monotonic()
    gioco = subprocess.Popen(programma, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while pixel(2, pixel.altezza // 2) != PANNO:
        if time.monotonic() - inizio > 30 or gioco.poll() is not None:
            sys.exit("guida_x11: no cloth")
        time.sleep(0.001)
    dipinta = time.monotonic()
    if not finestre(titolo):
        sys.exit(f"guida_x11: no window named {titolo}")
    print(f"pid {gioco.pid}")
    print(f"start_to_cloth_painted_ms {round((dipinta - inizio) * 1000)}")


def main():
    comando = sys.argv[1] if len(sys.argv) > 1 else ""
    if comando == "avvio" and sys.argv[2:3] == ["--titolo"] and len(sys.argv) > 4:
        avvio(sys.argv[4:], sys.argv[3])
    elif comando == "avvio" and len(sys.argv) > 2:
        avvio(sys.argv[2:])
    elif comando == "pannello":
        pannello()
    elif comando == "fino-al-turno":
        fino_al_turno()
    elif comando == "partita" and sys.argv[2:] in ([], ["--esci"]):
        partita(esci=sys.argv[2:] == ["--esci"])
    elif comando == "schermate" and len(sys.argv) == 3:
        schermate(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
