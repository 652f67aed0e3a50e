#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Cartavolo's card sound: a short, soft snap of a card laid down.

A few milliseconds of bright noise for the edge touching the cloth, then a
softer, darker rustle that dies away. The noise comes from a fixed generator,
so the file is the same at every run.

    python3 tools/musica/genera_carta.py [output-file]
"""

import math
import os
import struct
import sys
import wave

FREQUENZA = 44100
DURATA = 0.09            # seconds
PICCO = 0.55             # of full scale


class Rumore:
    """A 32-bit linear congruential generator: the same numbers everywhere."""

    def __init__(self, seme):
        self.stato = seme

    def __call__(self):
        self.stato = (self.stato * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.stato / 0x80000000 - 1.0


def passa_basso(campioni, taglio):
    """One-pole low-pass at `taglio` Hz."""
    a = 1 - math.exp(-2 * math.pi * taglio / FREQUENZA)
    y, uscita = 0.0, []
    for x in campioni:
        y += a * (x - y)
        uscita.append(y)
    return uscita


def campioni():
    n = int(DURATA * FREQUENZA)
    rumore = Rumore(20240611)
    bianco = [rumore() for _ in range(n)]
    # The edge: bright, over in about 3 ms.
    scatto = passa_basso(bianco, 6000)
    scatto = [x * math.exp(-i / (0.0012 * FREQUENZA)) for i, x in enumerate(scatto)]
    # The card settling: darker, slower.
    fruscio = passa_basso(passa_basso(bianco, 1800), 2500)
    fruscio = [x * math.exp(-i / (0.018 * FREQUENZA)) * min(1.0, i / 40) for i, x in
               enumerate(fruscio)]
    suono = [1.0 * s + 2.2 * f for s, f in zip(scatto, fruscio)]
    # A short fade so the end makes no click.
    coda = int(0.01 * FREQUENZA)
    for i in range(coda):
        suono[n - coda + i] *= 1 - i / coda
    massimo = max(abs(x) for x in suono)
    return [round(x / massimo * PICCO * 32767) for x in suono]


def scrivi(percorso):
    with wave.open(percorso, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(FREQUENZA)
        w.writeframes(struct.pack("<%dh" % int(DURATA * FREQUENZA), *campioni()))


def main(argv):
    qui = os.path.dirname(os.path.abspath(__file__))
    percorso = argv[1] if len(argv) > 1 else os.path.join(qui, "..", "..", "assets", "carta.wav")
    scrivi(percorso)


if __name__ == "__main__":
    main(sys.argv)
