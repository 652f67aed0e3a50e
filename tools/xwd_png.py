#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an X window dump (xwd, four bytes a pixel, TrueColor) on stdin.
  xwd_png.py OUT.png            writes it as a PNG
  xwd_png.py --pixel X Y        prints the pixel's colour as RRGGBB
No imaging library needed: the PNG is written with zlib alone."""
import struct
import sys
import zlib


def leggi(dati):
    campi = struct.unpack(">25I", dati[:100])
    (lunghezza_testa, _, _, _, larghezza, altezza, _, ordine, _, _, _, bit, per_riga,
     _, rosso, verde, blu, _, _, colori) = campi[:20]
    if bit not in (24, 32) or per_riga < larghezza * bit // 8:
        sys.exit(f"xwd_png: {bit} bits a pixel, {per_riga} bytes a row: not handled")
    inizio = lunghezza_testa + colori * 12
    return larghezza, altezza, per_riga, ordine, bit // 8, (rosso, verde, blu), dati[inizio:]


def rgb_riga(pixel, per_riga, y, larghezza, ordine, byte, maschere):
    riga = pixel[y * per_riga: y * per_riga + larghezza * byte]
    # Masks 0xff0000, 0xff00, 0xff: byte 2, 1, 0 of each little-endian pixel.
    if maschere != (0xFF0000, 0xFF00, 0xFF):
        sys.exit("xwd_png: unexpected colour masks")
    r, g, b = (2, 1, 0) if ordine == 0 else (byte - 3, byte - 2, byte - 1)
    uscita = bytearray(larghezza * 3)
    uscita[0::3] = riga[r::byte]
    uscita[1::3] = riga[g::byte]
    uscita[2::3] = riga[b::byte]
    return bytes(uscita)


def png(larghezza, altezza, righe):
    def pezzo(tipo, contenuto):
        return (struct.pack(">I", len(contenuto)) + tipo + contenuto
                + struct.pack(">I", zlib.crc32(tipo + contenuto) & 0xFFFFFFFF))
    grezzo = b"".join(b"\x00" + r for r in righe)
    return (b"\x89PNG\r\n\x1a\n"
            + pezzo(b"IHDR", struct.pack(">IIBBBBB", larghezza, altezza, 8, 2, 0, 0, 0))
            + pezzo(b"IDAT", zlib.compress(grezzo, 9))
            + pezzo(b"IEND", b""))


class Schermata:
    """A dump read once: its pixels as 0xRRGGBB, and its rows of RGB."""

    def __init__(self, dati):
        (self.larghezza, self.altezza, self._per_riga, self._ordine, self._byte, self._maschere,
         self._pixel) = leggi(dati)
        self._ultima = None

    def riga(self, y):
        if self._ultima is not None and self._ultima[0] == y:
            return self._ultima[1]
        self._ultima = (y, rgb_riga(self._pixel, self._per_riga, y, self.larghezza, self._ordine,
                                       self._byte, self._maschere))
        return self._ultima[1]

    def pixel(self, x, y):
        r = self.riga(y)
        return int.from_bytes(r[3 * x: 3 * x + 3], "big")

    def riquadro(self, colore, x0=0, y0=0, x1=None, y1=None):
        """The box (left, top, right, bottom) of the pixels of `colore` inside
        the given area, or None."""
        x1 = self.larghezza if x1 is None else x1
        y1 = self.altezza if y1 is None else y1
        cerca = colore.to_bytes(3, "big")
        box = None
        for y in range(y0, y1):
            r = self.riga(y)
            i = r.find(cerca, 3 * x0)
            while i != -1 and i < 3 * x1:
                if i % 3 == 0:
                    x = i // 3
                    box = ((x, y, x, y) if box is None else
                           (min(box[0], x), box[1], max(box[2], x), y))
                i = r.find(cerca, i + 1)
        return box

    def salva(self, percorso):
        with open(percorso, "wb") as f:
            f.write(png(self.larghezza, self.altezza,
                        [self.riga(y) for y in range(self.altezza)]))


def main():
    schermo = Schermata(sys.stdin.buffer.read())
    if sys.argv[1] == "--pixel":
        print(f"{schermo.pixel(int(sys.argv[2]), int(sys.argv[3])):06X}")
        return
    schermo.salva(sys.argv[1])


if __name__ == "__main__":
    main()
