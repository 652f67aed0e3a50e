#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an X window dump (xwd, 24 or 32 bits a pixel, TrueColor) on stdin.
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
    if bit != 32:
        sys.exit(f"xwd_png: {bit} bits a pixel not handled")
    inizio = lunghezza_testa + colori * 12
    return larghezza, altezza, per_riga, ordine, (rosso, verde, blu), dati[inizio:]


def rgb_riga(pixel, per_riga, y, larghezza, ordine, maschere):
    riga = pixel[y * per_riga: y * per_riga + larghezza * 4]
    # Masks 0xff0000, 0xff00, 0xff: byte 2, 1, 0 of each little-endian pixel.
    if maschere != (0xFF0000, 0xFF00, 0xFF):
        sys.exit("xwd_png: unexpected colour masks")
    r, g, b = (2, 1, 0) if ordine == 0 else (1, 2, 3)
    uscita = bytearray(larghezza * 3)
    uscita[0::3] = riga[r::4]
    uscita[1::3] = riga[g::4]
    uscita[2::3] = riga[b::4]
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


def main():
    larghezza, altezza, per_riga, ordine, maschere, pixel = leggi(sys.stdin.buffer.read())
    if sys.argv[1] == "--pixel":
        x, y = int(sys.argv[2]), int(sys.argv[3])
        riga = rgb_riga(pixel, per_riga, y, larghezza, ordine, maschere)
        print(riga[3 * x: 3 * x + 3].hex().upper())
        return
    righe = [rgb_riga(pixel, per_riga, y, larghezza, ordine, maschere) for y in range(altezza)]
    with open(sys.argv[1], "wb") as f:
        f.write(png(larghezza, altezza, righe))


if __name__ == "__main__":
    main()
