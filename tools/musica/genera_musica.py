#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Cartavolo's songs: standard MIDI files from the note sources in brani/.

Each source is a small text file: a few "key: value" lines (title, tempo,
metre, instruments, accompaniment pattern, form), then sections in square
brackets, each with its melody ("note:") and one chord per bar ("accordi:").
The tool plays the sections in the order the form gives, the melody on its
instrument, a second instrument for sections marked with ', and draws the bass
and the chords from the chord symbols with the pattern chosen for the song.

Notes are written as name, accidental and octave, then the length: C5/4 is the
C above middle C for a quarter, F#4/8. a dotted eighth, Bb3/2+8 a half tied to
an eighth, R/4 a quarter's rest. Bars are separated by |, and every bar must
add up to the metre. Chords: C, Cm, C7, Cm7, Cdim, Caug, Cmaj7, C6, - for none;
two or more chords in a bar share it equally. A # that starts a line or
follows a blank starts a comment.

    python3 tools/musica/genera_musica.py [output-folder]
"""

import os
import re
import struct
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
BRANI = os.path.join(QUI, "brani")
TICK = 480                  # per quarter note
# A comment starts with a # at the start of a line or after a blank: F#4 is a note.
COMMENTO = re.compile(r"(^|\s)#.*$")

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCORDI = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "dim": (0, 3, 6), "aug": (0, 4, 8), "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9)}

# Channels: melody, chords, bass, second melody.
CANALE = {"melodia": 0, "armonia": 1, "basso": 2, "melodia2": 3}
FORZA = {"melodia": 100, "armonia": 54, "basso": 76, "melodia2": 96}


class Errore(Exception):
    pass


# --------------------------------------------------------------------------
# Reading a source

def durata(testo):
    """'4' -> 1 quarter, '8.' -> 0.75, '2+8' -> 2.5 (in quarters)."""
    totale = 0.0
    for parte in testo.split("+"):
        punti = len(parte) - len(parte.rstrip("."))
        base = 4.0 / int(parte.rstrip("."))
        totale += base * (2 - 0.5 ** punti)
    return totale


def altezza(testo):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    nome, resto = testo[0], testo[1:]
    semitoni = NOTE[nome]
    while resto and resto[0] in "#b":
        semitoni += 1 if resto[0] == "#" else -1
        resto = resto[1:]
    return 12 * (int(resto) + 1) + semitoni


def battute(testo):
    return [b.split() for b in testo.split("|") if b.strip()]


def leggi(percorso):
    intestazione, sezioni, corrente = {}, {}, None
    with open(percorso, encoding="utf-8") as f:
        for numero, riga in enumerate(f, 1):
            riga = COMMENTO.sub("", riga).strip()
            if not riga:
                continue
            if riga.startswith("[") and riga.endswith("]"):
                corrente = sezioni.setdefault(riga[1:-1], {"note": "", "accordi": ""})
                continue
            chiave, _, valore = riga.partition(":")
            chiave, valore = chiave.strip(), valore.strip()
            if corrente is None:
                intestazione[chiave] = valore
            elif chiave in ("note", "accordi"):
                corrente[chiave] += " | " + valore if corrente[chiave] else valore
            else:
                raise Errore(f"{percorso}:{numero}: unknown key {chiave}")
    return intestazione, sezioni


# --------------------------------------------------------------------------
# From the source to timed notes

def lunghezza_battuta(metro):
    sopra, sotto = metro.split("/")
    return int(sopra) * 4.0 / int(sotto)


def melodia(sezione, nome, misura):
    """[(start, length, pitch)] in quarters from the section's start, and its bars."""
    note, t = [], 0.0
    bars = battute(sezione["note"])
    for i, bar in enumerate(bars, 1):
        inizio = t
        for simbolo in bar:
            testo, _, lung = simbolo.partition("/")
            d = durata(lung)
            if testo != "R":
                note.append((t, d, altezza(testo)))
            t += d
        if abs(t - inizio - misura) > 1e-6:
            raise Errore(f"section {nome}, bar {i}: {t - inizio} quarters, not {misura}")
    return note, len(bars)


def accordo(simbolo):
    if simbolo == "-":
        return None
    radice = NOTE[simbolo[0]]
    resto = simbolo[1:]
    if resto[:1] in ("#", "b"):
        radice += 1 if resto[0] == "#" else -1
        resto = resto[1:]
    if resto not in ACCORDI:
        raise Errore(f"unknown chord {simbolo}")
    return radice % 12, ACCORDI[resto]


def voci(radice, intervalli):
    """The chord's notes between G3 and F#4, the bass root between E2 and D#3."""
    suoni = sorted(55 + (radice + i - 55) % 12 for i in intervalli)
    basso = 40 + (radice - 40) % 12
    return suoni, basso


# The accompaniment patterns: (beat in the bar, length, what). "B" the bass
# root, "Q" the bass fifth, "A" the chord, "1".."4" one chord note.
SCHEMI = {
    "valzer": [(0, 1, "B"), (1, 0.9, "A"), (2, 0.9, "A")],
    "marcia2": [(0, 0.9, "B"), (1, 0.9, "A")],
    "marcia4": [(0, 0.9, "B"), (1, 0.9, "A"), (2, 0.9, "Q"), (3, 0.9, "A")],
    "tarantella": [(0, 1, "B"), (1, 0.45, "A"), (1.5, 1, "Q"), (2.5, 0.45, "A")],
    "arpeggio3": [(0, 3, "B"), (0, 0.5, "1"), (0.5, 0.5, "2"), (1, 0.5, "3"), (1.5, 0.5, "4"),
                  (2, 0.5, "3"), (2.5, 0.5, "2")],
    "arpeggio4": [(0, 2, "B"), (2, 2, "Q"), (0, 0.5, "1"), (0.5, 0.5, "2"), (1, 0.5, "3"),
                  (1.5, 0.5, "4"), (2, 0.5, "1"), (2.5, 0.5, "2"), (3, 0.5, "3"),
                  (3.5, 0.5, "4")],
    "lento": [(0, 4, "B"), (0, 4, "A")],
}


def accompagnamento(sezione, nome, misura, schema, n_battute):
    """[(start, length, pitch, voice)] of the chords and the bass."""
    bars = battute(sezione["accordi"])
    if len(bars) != n_battute:
        raise Errore(f"section {nome}: {len(bars)} bars of chords for {n_battute} of melody")
    eventi = []
    for b, simboli in enumerate(bars):
        parte = misura / len(simboli)
        for inizio, lung, cosa in SCHEMI[schema]:
            if inizio >= misura:
                continue
            lung = min(lung, misura - inizio)
            c = accordo(simboli[min(int(inizio // parte), len(simboli) - 1)])
            if c is None:
                continue
            suoni, basso = voci(*c)
            t = b * misura + inizio
            if cosa == "B":
                eventi.append((t, lung, basso, "basso"))
            elif cosa == "Q":
                eventi.append((t, lung, basso + 7 if basso + 7 < 52 else basso - 5, "basso"))
            elif cosa == "A":
                eventi += [(t, lung, s, "armonia") for s in suoni]
            else:
                arpeggio = suoni + [suoni[0] + 12]
                eventi.append((t, lung, arpeggio[int(cosa) - 1], "armonia"))
    return eventi


def componi(percorso):
    """The song as (title, tempo, metre, instruments, notes, length in quarters)."""
    testa, sezioni = leggi(percorso)
    misura = lunghezza_battuta(testa["metro"])
    schema = testa["schema"]
    if schema not in SCHEMI:
        raise Errore(f"{percorso}: unknown pattern {schema}")
    suoni, t = [], 0.0
    for voce in testa["forma"].split():
        seconda = voce.endswith("'")
        nome = voce.rstrip("'")
        if nome not in sezioni:
            raise Errore(f"{percorso}: no section {nome}")
        sezione = sezioni[nome]
        note, n = melodia(sezione, nome, misura)
        chi = "melodia2" if seconda else "melodia"
        suoni += [(t + s, d, p, chi) for s, d, p in note]
        suoni += [(t + s, d, p, v) for s, d, p, v in
                  accompagnamento(sezione, nome, misura, schema, n)]
        t += n * misura
    strumenti = {v: int(testa[v]) for v in CANALE if v in testa}
    return testa["titolo"], float(testa["tempo"]), testa["metro"], strumenti, suoni, t


# --------------------------------------------------------------------------
# Writing a standard MIDI file

def vlq(n):
    byte = [n & 0x7F]
    n >>= 7
    while n:
        byte.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(byte)


def traccia(eventi):
    """eventi: (tick, order, bytes), order 0 for note-offs so they come first."""
    dati, adesso = b"", 0
    for tick, _, messaggio in sorted(eventi, key=lambda e: (e[0], e[1])):
        dati += vlq(tick - adesso) + messaggio
        adesso = tick
    dati += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(dati)) + dati


def midi(titolo, tempo, metro, strumenti, suoni, lunghezza):
    sopra, sotto = (int(x) for x in metro.split("/"))
    nome = titolo.encode("utf-8")
    micro = round(60_000_000 / tempo)
    fine = round((lunghezza + 1) * TICK)
    testa = [(0, 1, b"\xff\x03" + vlq(len(nome)) + nome),
             (0, 1, b"\xff\x51\x03" + micro.to_bytes(3, "big")),
             (0, 1, b"\xff\x58\x04" + bytes([sopra, sotto.bit_length() - 1, 24, 8])),
             (fine, 1, b"\xff\x01\x00")]
    tracce = [traccia(testa)]
    for voce, canale in CANALE.items():
        if voce not in strumenti:
            continue
        eventi = [(0, 1, bytes([0xC0 | canale, strumenti[voce]])),
                  (0, 1, bytes([0xB0 | canale, 7, 100])),
                  (0, 1, bytes([0xB0 | canale, 91, 40]))]
        for inizio, d, p, chi in suoni:
            if chi != voce:
                continue
            a = round(inizio * TICK)
            b = max(a + 1, round((inizio + d * 0.95) * TICK))
            eventi.append((a, 2, bytes([0x90 | canale, p, FORZA[voce]])))
            eventi.append((b, 0, bytes([0x80 | canale, p, 0])))
        tracce.append(traccia(eventi))
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracce), TICK) + b"".join(tracce)


def secondi(tempo, lunghezza):
    return lunghezza * 60 / tempo


def genera(cartella):
    """Writes every song; returns {file name: seconds}."""
    os.makedirs(cartella, exist_ok=True)
    durate = {}
    for sorgente in sorted(os.listdir(BRANI)):
        if not sorgente.endswith(".txt"):
            continue
        titolo, tempo, metro, strumenti, suoni, lunghezza = componi(os.path.join(BRANI, sorgente))
        nome = titolo + ".mid"
        with open(os.path.join(cartella, nome), "wb") as f:
            f.write(midi(titolo, tempo, metro, strumenti, suoni, lunghezza))
        durate[nome] = secondi(tempo, lunghezza)
    return durate


def main(argv):
    cartella = argv[1] if len(argv) > 1 else os.path.join(QUI, "..", "..", "assets", "music")
    for nome, s in genera(cartella).items():
        print(f"{nome}: {int(s) // 60}:{int(s) % 60:02d}")


if __name__ == "__main__":
    main(sys.argv)
