#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's icon: two cards fanned on the green cloth, the front one
with a coin. Writes assets/desktop/<id>.svg; the PNG sizes of the hicolor theme
are rendered from it at build time (tools/icone/rendi_icona.cpp).
Usage: tools/icone/genera_icona.py [output.svg]"""
import pathlib
import sys

ID = "io.github.lumarvento.Cartavolo"
RADICE = pathlib.Path(__file__).resolve().parents[2]
USCITA = RADICE / "assets" / "desktop" / f"{ID}.svg"


def carta(angolo, interno):
    """A card 48 x 84 centred at (64, 66), turned by `angolo` degrees about
    its foot so that the two fan out."""
    return (
        f'  <g transform="rotate({angolo} 64 104)">\n'
        '    <rect x="40" y="24" width="48" height="84" rx="6" fill="#fffdf4" '
        'stroke="#2b2b2b" stroke-width="2.5"/>\n'
        f"{interno}"
        "  </g>\n"
    )


def icona():
    dorso = (
        '    <rect x="45" y="29" width="38" height="74" rx="3" fill="#b3211b"/>\n'
        '    <path d="M45 48 L64 29 L83 48 M45 66 L64 47 L83 66 M45 84 L64 65 '
        'L83 84 M45 102 L64 83 L83 102" fill="none" stroke="#e8b828" '
        'stroke-width="2"/>\n'
    )
    denaro = (
        '    <circle cx="64" cy="66" r="16" fill="#e8b828" stroke="#7a4e00" '
        'stroke-width="3"/>\n'
        '    <circle cx="64" cy="66" r="8" fill="#b3211b" stroke="#7a4e00" '
        'stroke-width="2"/>\n'
        '    <path d="M64 50 V58 M64 74 V82 M48 66 H56 M72 66 H80" '
        'stroke="#7a4e00" stroke-width="2"/>\n'
    )
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
        'viewBox="0 0 128 128">\n'
        "  <defs>\n"
        '    <linearGradient id="panno" x1="0" y1="0" x2="0" y2="1">\n'
        '      <stop offset="0" stop-color="#009000"/>\n'
        '      <stop offset="1" stop-color="#005a00"/>\n'
        "    </linearGradient>\n"
        "  </defs>\n"
        '  <rect x="6" y="6" width="116" height="116" rx="22" fill="url(#panno)" '
        'stroke="#003c00" stroke-width="3"/>\n'
        + carta(-16, dorso)
        + carta(12, denaro)
        + "</svg>\n"
    )


def main():
    uscita = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else USCITA
    uscita.write_text(icona(), encoding="utf-8")


if __name__ == "__main__":
    main()
