#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game as a blind player does: from the keyboard only
(xdotool keys), knowing only what the accessibility bus tells (pyatspi):
the announcements a screen reader speaks, the focused object's name, the
lists of cards. Run on an X server with a session bus, the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

  giocatore_cieco.py [--mani N] [--partner NOME] [--limite SECONDI] [--traccia]

Chooses the partner in the panel by Tab, Up and Space: the random draw, or
the player NOME (Matteo, Maria, Carlo); after a random draw it presses the
button that tells the pairs, which takes the keyboard. Then it draws for
the dealer with Space, plays the focused card with Enter at every turn, and
marks a legal capture with Tab and Space when one is owed (once a hand it
marks a wrong card first, which must be refused, and takes that mark off).
After each hand, once the score window has put the keyboard on its newest
row, it chooses "Continua" (Alt+P, Enter): N hands (default 1), or until the
match is won, within SECONDI (default 240).

Meanwhile it checks that the announcements tell each hand whole and in
order: each play once, by the seat whose turn it is, the cards taken lying
on the table as the earlier announcements left it, a sweep exactly when
the table is swept, the human's turn with the hand's size, the capture
owed, the rest collected by the last capturer, the hand's points. It also
checks that no table card shows as checked while nobody marks it. Prints
every announcement, then "ok", or exits non-zero with the fault."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

RANGHI = {"Asso": 1, "Due": 2, "Tre": 3, "Quattro": 4, "Cinque": 5, "Sei": 6,
          "Sette": 7, "Fante": 8, "Cavallo": 9, "Re": 10}


def rango(carta):
    return RANGHI[carta.split(" di ")[0]]


def elenco(testo):
    """"Asso di Coppe, Due di Spade e Tre di Bastoni" as a list."""
    if not testo:
        return []
    parti = testo.split(", ")
    ultime = parti[-1].rsplit(" e ", 1)
    return parti[:-1] + ultime


def presa_sbagliata(carta, tavolo):
    """A table card that, marked alone, no further mark can make a capture
    with `carta`: of another rank when one of its rank lies there, else of
    a higher rank. None when there is none."""
    v = rango(carta)
    uguale = any(rango(c) == v for c in tavolo)
    for c in tavolo:
        if (rango(c) != v) if uguale else (rango(c) > v):
            return c
    return None


def presa_legale(carta, tavolo):
    """The cards a capture with `carta` must take, or None: a card of the
    same rank alone, else a set summing to its rank."""
    v = rango(carta)
    uguali = [c for c in tavolo if rango(c) == v]
    if uguali:
        return [uguali[0]]
    minori = [c for c in tavolo if rango(c) < v]
    if len(minori) > 8:
        return None
    for bits in range(1, 1 << len(minori)):
        scelte = [c for i, c in enumerate(minori) if bits >> i & 1]
        if len(scelte) >= 2 and sum(map(rango, scelte)) == v:
            return scelte
    return None


class Guasto(Exception):
    pass


class Mano:
    """One hand as the announcements tell it, checked as it comes."""

    GIOCATA = re.compile(r"^(?:(\w+) gioca|Giochi) (.+?)(?: e (?:prende|prendi) (.+?))?"
                         r"(\. Scopa!)?$")

    def __init__(self, seggi, numero, primo, tavolo, giocate):
        self.seggi, self.numero = seggi, numero
        self.turno = seggi.index(primo)
        self.tavolo = list(tavolo)
        self.giocate_attese = giocate
        self.giocate = 0
        self.viste = set(tavolo)
        self.ultimo_presa = None
        self.mie = giocate // 4  # the human's cards still to play
        self.tocca_a_me = False
        self.presa_dovuta = None

    def giocata(self, testo):
        m = self.GIOCATA.match(testo)
        chi = m.group(1) or self.seggi[0]
        carta, prese = m.group(2), elenco(m.group(3))
        atteso = self.seggi[self.turno]
        if chi != atteso:
            raise Guasto(f"{testo!r}: the turn was {atteso}'s")
        if (chi == self.seggi[0]) != (m.group(1) is None):
            raise Guasto(f"{testo!r}: the human is spoken to, the others of")
        if carta in self.viste:
            raise Guasto(f"{testo!r}: {carta} was seen already")
        self.viste.add(carta)
        legale = presa_legale(carta, self.tavolo)
        if chi == self.seggi[0]:
            if not self.tocca_a_me:
                raise Guasto(f"{testo!r}: no \"Tocca a te\" before it")
            if (legale is not None) != (self.presa_dovuta == carta):
                raise Guasto(f"{testo!r}: the capture owed was told {self.presa_dovuta!r}")
            self.mie -= 1
            self.tocca_a_me = False
            self.presa_dovuta = None
        if prese:
            for c in prese:
                if c not in self.tavolo:
                    raise Guasto(f"{testo!r}: {c} is not on the table {self.tavolo}")
                self.tavolo.remove(c)
            self.ultimo_presa = chi
        elif legale is not None:
            raise Guasto(f"{testo!r}: it lays a card that takes {legale}")
        else:
            self.tavolo.append(carta)
        self.giocate += 1
        scopa = bool(prese) and not self.tavolo and self.giocate < self.giocate_attese
        if scopa != bool(m.group(4)):
            raise Guasto(f"{testo!r}: sweep {scopa} by the table {self.tavolo}")
        self.turno = (self.turno + 1) % 4

    def tocca_a_te(self, testo):
        n = int(testo.split()[3])
        if self.seggi[self.turno] != self.seggi[0] or n != self.mie:
            raise Guasto(f"{testo!r}: {self.seggi[self.turno]}'s turn, {self.mie} cards to play")
        self.tocca_a_me = True

    def resto(self, testo):
        m = re.match(r"^(?:(\w+) prende|Prendi) le carte rimaste: (.+)$", testo)
        chi = m.group(1) or self.seggi[0]
        if chi != self.ultimo_presa or sorted(elenco(m.group(2))) != sorted(self.tavolo):
            raise Guasto(f"{testo!r}: {self.ultimo_presa} takes {self.tavolo}")
        self.tavolo = []

    def fine(self, testo):
        if self.giocate != self.giocate_attese:
            raise Guasto(f"{self.giocate} plays told of {self.giocate_attese}")
        if self.tavolo:
            raise Guasto(f"the rest {self.tavolo} was never told collected")


class Giocatore:
    def __init__(self, mani, partner, limite, traccia):
        self.mani_da_giocare, self.partner, self.traccia = mani, partner, traccia
        self.limite = limite
        self.annunci = []   # all, as they came
        self.da_servire = []  # not yet acted on
        self.fuoco = ""      # the focused object's name
        self.fuoco_ruolo = None
        self.seggi = [None, None, None, None]
        self.pesche = 0
        self.mano = None
        self.mani_finite = 0
        self.segni = []      # the cards left to mark (or unmark), in order
        # The card marked wrong on purpose, once a hand: None before, "" after.
        self.sbagliata = None
        self.passo = "pannello"
        self.prossimo_continua = None
        self.tasti_inviati = 0
        self.inizio = time.monotonic()
        self.errore = None

    # What the bus tells.
    def evento(self, e):
        try:
            if e.type.startswith("object:state-changed:showing"):
                if e.detail1 and e.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    testo = e.source.name
                    self.annunci.append(testo)
                    self.da_servire.append(testo)
                    print(testo, flush=True)
            elif e.type.startswith("object:state-changed:focused") and e.detail1:
                self.fuoco, self.fuoco_ruolo = e.source.name, e.source.getRole()
                if self.traccia:
                    print("  [fuoco]", self.fuoco, file=sys.stderr, flush=True)
        except Exception as x:  # a source gone meanwhile
            print("  [evento perso]", x, file=sys.stderr, flush=True)

    def tasti(self, *nomi):
        self.tasti_inviati += len(nomi)
        subprocess.run(["xdotool", "key", "--delay", "60", *nomi], check=True)

    # What the player does about each announcement, in order.
    def servi(self, testo):
        if testo.startswith("Pesca una carta dal mazzo per "):
            if self.passo == "punteggio":  # the score window is gone
                self.passo, self.prossimo_continua = "gioco", None
            squadra = testo[len("Pesca una carta dal mazzo per "):-len(": premi Spazio")]
            a, b = squadra.split(" e ")
            primo = self.pesche % 2  # team 1 draws first, team 2 second
            self.seggi[primo], self.seggi[primo + 2] = a, b
            self.pesche += 1
            self.tasti("space")
        elif testo.startswith("Mano "):
            m = re.match(r"^Mano (\d+): tocca a (\w+)(?:\. Sul tavolo: (.+))?$", testo)
            primo = self.seggi[0] if m.group(2) == "te" else m.group(2)
            tavolo = elenco(m.group(3))
            self.mano = Mano(self.seggi, int(m.group(1)), primo, tavolo,
                             36 if tavolo else 40)
            self.sbagliata = None
        elif testo.startswith("Tocca a te: "):
            self.mano.tocca_a_te(testo)
            self.tasti("Return")
        elif testo.startswith("Hai giocato "):
            carta = testo[len("Hai giocato "):-len(": segna le carte da prendere")]
            self.mano.presa_dovuta = carta
            self.segni = presa_legale(carta, self.mano.tavolo) or []
            if not self.segni:
                raise Guasto(f"{testo!r}, but {carta} takes nothing of {self.mano.tavolo}")
            if self.sbagliata is None:
                # Once a hand, a wrong card marked first, and its mark taken off.
                self.sbagliata = presa_sbagliata(carta, self.mano.tavolo)
                if self.sbagliata:
                    self.segni = [self.sbagliata, self.sbagliata] + self.segni
            self.passo = "segna"
        elif testo.startswith("Segnata ") or testo.startswith("Tolta "):
            carta = re.match(r"^(?:Segnata|Tolta) (.+?)(?:\. .*)?$", testo).group(1)
            if self.sbagliata and carta == self.sbagliata:
                if testo.startswith("Tolta "):
                    self.sbagliata = ""  # done for this hand
                elif not testo.endswith(". Presa non valida: togli un segno"):
                    raise Guasto(f"{testo!r}: {carta} makes no capture")
            elif "Tolta " in testo or "non valida" in testo:
                raise Guasto(f"{testo!r}: the marks were a legal capture")
            if testo.endswith(". Presa accettata"):
                if self.segni:
                    raise Guasto(f"{testo!r} with {self.segni} still to mark")
                self.passo = "gioco"
        elif self.mano and Mano.GIOCATA.match(testo):
            self.mano.giocata(testo)
        elif "le carte rimaste: " in testo:
            self.mano.resto(testo)
        elif testo.startswith("Punti della mano: "):
            self.mano.fine(testo)
            self.mani_finite += 1
            self.passo = "punteggio" if (self.mani_finite < self.mani_da_giocare
                                         and "Vincono la partita" not in testo) else "fine"

    def segna(self):
        """Tab to the next card to mark or unmark, then Space; one step per
        tick."""
        if not self.segni:
            return
        if self.fuoco == self.segni[0]:
            self.segni.pop(0)
            self.tasti("space")
        else:
            self.tasti("Tab")

    def pannello(self):
        """Tab to the partner options (one stop for the group), Up to the
        option wanted and Space, then Tab to OK and Space. A window the
        window manager has not focused yet gets the keys through a click on
        its title, as a person would give it."""
        if not self.fuoco and time.monotonic() - self.inizio > 3:
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                            "Lumarvento - Cartavolo", "windowactivate", "--sync"],
                           timeout=10, check=False)
        if self.fuoco == self.partner and self.fuoco_ruolo == pyatspi.ROLE_RADIO_BUTTON:
            self.tasti("space")
            self.passo = "ok"
        elif self.fuoco_ruolo == pyatspi.ROLE_RADIO_BUTTON:
            self.tasti("Up")
        else:
            self.tasti("Tab")

    def ok(self):
        if self.fuoco == "OK":
            self.tasti("space")
            self.passo = "gioco"
        else:
            self.tasti("Tab")

    def continua(self):
        """"Continua", half a second after the window came, as a person
        would: the window manager may still be activating it, which closes
        a menu opened meanwhile. Again after three seconds while the window
        stays up: the keys may have met such a moment all the same."""
        adesso = time.monotonic()
        if self.prossimo_continua is None:
            self.prossimo_continua = adesso + 0.5
        elif adesso >= self.prossimo_continua:
            self.tasti("alt+p", "Return")
            self.prossimo_continua = adesso + 3

    def tavolo_senza_segni(self):
        """No table card checked while the human marks none."""
        app = trova_app()
        lista = app and pyatspi.findDescendant(app, lambda o: o.name == "Carte sul tavolo")
        if not lista:
            return
        for i in range(lista.childCount):
            c = lista.getChildAtIndex(i)  # None when the list shrank meanwhile
            if c is not None and c.getState().contains(pyatspi.STATE_CHECKED):
                raise Guasto(f"{c.name} shows checked with no mark of the human's")

    def tick(self):
        try:
            if time.monotonic() - self.inizio > self.limite:
                raise Guasto(f"not done in {self.limite} s, at step {self.passo}, the keyboard "
                             f"on {self.fuoco!r} ({self.fuoco_ruolo})")
            while self.da_servire:
                self.servi(self.da_servire.pop(0))
            if self.passo == "pannello":
                self.pannello()
            elif self.passo == "ok":
                self.ok()
            elif self.passo == "segna":
                self.segna()
            elif self.passo == "gioco" and "giocano in coppia" in self.fuoco:
                self.fuoco = ""
                self.tasti("space")
            elif self.passo == "gioco" and self.mano and self.mano.presa_dovuta is None:
                self.tavolo_senza_segni()
            elif self.passo in ("punteggio", "fine") and self.fuoco.startswith("Carte: "):
                # The score window is up with the keyboard on the newest row.
                if self.passo == "fine":
                    pyatspi.Registry.stop()
                    return False
                self.continua()
        except Exception as g:  # a fault found, or the player's own: both end the game
            self.errore = str(g) if isinstance(g, Guasto) else repr(g)
            pyatspi.Registry.stop()
            return False
        return True


def trova_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "cartavolo":
            return app
    return None


def main():
    def opzione(nome, predefinita):
        return sys.argv[sys.argv.index(nome) + 1] if nome in sys.argv else predefinita
    partner = opzione("--partner", "casuale")
    partner = "Scelta casuale del Partner" if partner == "casuale" else partner
    g = Giocatore(int(opzione("--mani", 1)), partner, float(opzione("--limite", 240)),
                  "--traccia" in sys.argv)
    fine = time.monotonic() + 30
    while trova_app() is None:
        if time.monotonic() > fine:
            sys.exit("giocatore_cieco: the game is not on the accessibility bus")
        time.sleep(0.2)
    pyatspi.Registry.registerEventListener(g.evento, "object:state-changed:showing",
                                           "object:state-changed:focused")
    GLib.timeout_add(150, g.tick)
    pyatspi.Registry.start()
    if g.errore:
        sys.exit(f"giocatore_cieco: {g.errore}")
    print(f"ok: {g.mani_finite} hands, {len(g.annunci)} announcements, "
          f"{g.tasti_inviati} keys")


if __name__ == "__main__":
    main()
