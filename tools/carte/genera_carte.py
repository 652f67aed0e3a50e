#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Cartavolo's card pictures as SVG.

Writes the 40 faces (01.svg .. 40.svg, by card id), the two backs, the panel
picture and the small title into assets/carte/. Everything is flat colour with
black key lines, in the subset of SVG that Qt's renderer understands: no
filters, clipping, masks, patterns or style sheets. Repeated motifs are drawn
once into <defs> and placed with <use>.

    python3 tools/carte/genera_carte.py [output-folder]
"""

import math
import os
import sys

# --------------------------------------------------------------------------
# Palette and sizes

INK = "#1b1b1b"
GIALLO = "#f6c416"
OCRA = "#d9941c"
ROSSO = "#d0261e"
BLU = "#1e55a5"
CELESTE = "#5f98d8"
PELLE = "#fbe0c6"
BIANCO = "#ffffff"
GRIGIO = "#8a8a8a"

W, H = 100, 186          # a face
CX, CY = W / 2, H / 2    # its centre; courts turn about it
LW = 0.8                 # key line

SEMI = ("denari", "coppe", "bastoni", "spade")
NOME_SEME = {"denari": "DANARI", "coppe": "COPPE", "bastoni": "BASTONI", "spade": "SPADE"}

# Ace mottoes, each split in two: one scroll top right, one bottom left.
MOTTI = {
    "denari": (("SON GLI AMICI", "MOLTO RARI"), ("QUANDO NON SI", "HA DANARI")),
    "coppe": (("UNA COPPA", "DI BUON VIN"), ("FA CORAGGIO", "FA MORBIN")),
    "bastoni": (("MOLTE VOLTE", "LE GIUOCATE"), ("VAN FINIRE", "A BASTONATE")),
    "spade": (("IL GIUOCO", "DELLA SPADA"), ("A MOLTI NON", "AGGRADA")),
}

SANS = "DejaVu Sans"
SERIF = "DejaVu Serif"


# --------------------------------------------------------------------------
# SVG text helpers

def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(seq):
    return " ".join(f"{num(x)},{num(y)}" for x, y in seq)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "xlink-href":
            k = "xlink:href"
        out.append(f'{k}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def circle(x, y, r, fill, **kw):
    return el("circle", cx=x, cy=y, r=r, fill=fill, **kw)


def ellipse(x, y, rx, ry, fill, **kw):
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **kw)


def rect(x, y, w, h, fill, **kw):
    return el("rect", x=x, y=y, width=w, height=h, fill=fill, **kw)


def poly(points, fill, **kw):
    return el("polygon", points=pts(points), fill=fill, **kw)


def polyline(points, stroke=INK, sw=LW, **kw):
    return el("polyline", points=pts(points), fill="none", stroke=stroke,
              stroke_width=sw, **kw)


def line(a, b, stroke=INK, sw=LW, **kw):
    return el("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke=stroke,
              stroke_width=sw, **kw)


def D(*tok):
    """Path data from letters and numbers."""
    return " ".join(t if isinstance(t, str) else num(t) for t in tok)


def path(d, fill, **kw):
    return el("path", d=d, fill=fill, **kw)


def group(children, **kw):
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    a = attrs(kw)
    return f"<g{' ' + a if a else ''}>{body}</g>"


def use(ref, x=0, y=0, transform=None):
    t = transform if transform else (f"translate({num(x)},{num(y)})" if (x or y) else None)
    return el("use", xlink_href="#" + ref, transform=t)


def text(x, y, s, size, fill=INK, family=SERIF, weight=None, anchor="middle", **kw):
    a = attrs(dict(x=x, y=y, font_family=family, font_size=size,
                   font_weight=weight, text_anchor=anchor, fill=fill,
                   stroke="none", **kw))
    return f"<text {a}>{s}</text>"


def rod(a, b, w, fill, outline=INK, ow=0.7, cap="round"):
    """A bar with a key line, drawn as a wide dark stroke under a narrower one."""
    return [line(a, b, stroke=outline, sw=w + 2 * ow, stroke_linecap=cap),
            line(a, b, stroke=fill, sw=w, stroke_linecap=cap)]


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            f'baseProfile="tiny" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


# --------------------------------------------------------------------------
# Geometry

def add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def unit(v):
    n = math.hypot(v[0], v[1]) or 1.0
    return (v[0] / n, v[1] / n)


def perp(v):
    return (-v[1], v[0])


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def scaled(points, s, dx=0.0, dy=0.0):
    return [(x * s + dx, y * s + dy) for x, y in points]


def clip_segment(a, b, box):
    """Liang-Barsky: the part of segment a-b inside box (x0, y0, x1, y1), or None."""
    x0, y0, x1, y1 = box
    dx, dy = b[0] - a[0], b[1] - a[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q < 0:
                return None
            continue
        r = q / p
        if p < 0:
            t0 = max(t0, r)
        else:
            t1 = min(t1, r)
        if t0 > t1:
            return None
    return (add(a, (dx, dy), t0), add(a, (dx, dy), t1))


def keyed(children, sw=LW, **kw):
    """Group whose shapes take the black key line unless they say otherwise."""
    return group(children, stroke=INK, stroke_width=sw, stroke_linejoin="round",
                 stroke_linecap="round", **kw)


# --------------------------------------------------------------------------
# Suit signs. Each returns a list of elements centred on (x, y).

def moneta(r, x=0.0, y=0.0, fine=True):
    """A coin: concentric rings round a small boss, with a milled rim."""
    out = [circle(x, y, r, GIALLO)]
    if fine:
        n = 24 if r > 14 else 16
        d = "".join(
            f"M{num(x + math.cos(a) * r * 0.83)},{num(y + math.sin(a) * r * 0.83)}"
            f"L{num(x + math.cos(a) * r * 0.95)},{num(y + math.sin(a) * r * 0.95)}"
            for a in (2 * math.pi * (i + 0.5) / n for i in range(n)))
        out.append(path(d, "none", stroke_width=0.45))
    out += [circle(x, y, r * 0.80, ROSSO),
            circle(x, y, r * 0.62, GIALLO),
            circle(x, y, r * 0.44, BLU),
            circle(x, y, r * 0.24, GIALLO)]
    if fine:
        out += [circle(x + math.cos(a) * r * 0.53, y + math.sin(a) * r * 0.53,
                       r * 0.045, ROSSO, stroke="none")
                for a in (2 * math.pi * i / 8 for i in range(8))]
    out.append(circle(x, y, r * 0.08, ROSSO, stroke="none"))
    return out


def coppa(h, x=0.0, y=0.0, bocca=GIALLO, lati=ROSSO, fronte=GIALLO, piede=ROSSO):
    """A tall hexagonal goblet h high, three faces of the bowl showing."""
    def s(points):
        return scaled(points, h, x, y)
    out = []
    # bowl: two side faces and the front face
    bowl = [(-0.185, -0.44), (0.185, -0.44), (0.175, -0.17), (0.05, 0.035),
            (-0.05, 0.035), (-0.175, -0.17)]
    out.append(poly(s(bowl), lati))
    out.append(poly(s([(-0.075, -0.44), (0.075, -0.44), (0.07, -0.17),
                       (0.022, 0.035), (-0.022, 0.035), (-0.07, -0.17)]), fronte))
    # a band round the bowl
    out.append(poly(s([(-0.182, -0.345), (0.182, -0.345), (0.18, -0.3),
                       (-0.18, -0.3)]), BLU))
    # rim
    out.append(poly(s([(-0.21, -0.5), (0.21, -0.5), (0.185, -0.44), (-0.185, -0.44)]), bocca))
    # knop, stem and foot
    out.append(poly(s([(-0.05, 0.035), (0.05, 0.035), (0.085, 0.085), (0.05, 0.135),
                       (-0.05, 0.135), (-0.085, 0.085)]), BLU))
    out.append(poly(s([(-0.03, 0.135), (0.03, 0.135), (0.03, 0.3), (-0.03, 0.3)]), GIALLO))
    out.append(poly(s([(-0.03, 0.3), (0.03, 0.3), (0.15, 0.41), (0.19, 0.44),
                       (-0.19, 0.44), (-0.15, 0.41)]), piede))
    out.append(poly(s([(-0.2, 0.44), (0.2, 0.44), (0.2, 0.5), (-0.2, 0.5)]), GIALLO))
    return out


def elsa(base, u, w, guard=None, grip=None):
    """Hilt of a sword whose blade leaves `base` in direction u."""
    d = (-u[0], -u[1])
    v = perp(u)
    g = guard if guard is not None else w * 1.6
    L = grip if grip is not None else w * 2.5
    tg = max(1.1, w * 0.48)
    q1, q2 = add(base, v, g), add(base, v, -g)
    out = rod(q1, q2, tg, GIALLO)
    out += [circle(*q1, tg * 0.75, GIALLO), circle(*q2, tg * 0.75, GIALLO)]
    g0 = add(base, d, tg * 0.5 + 0.7)
    g1 = add(base, d, L)
    out += rod(g0, g1, w * 0.75, ROSSO, cap="butt")
    if L > 5:
        for f in (0.35, 0.65):
            m = add(g0, (g1[0] - g0[0], g1[1] - g0[1]), f)
            out.append(line(add(m, v, w * 0.375), add(m, v, -w * 0.375), sw=0.4))
    out.append(circle(*add(base, d, L + w * 0.55), w * 0.6, GIALLO))
    return out


def lama(centre, w, punta=0.8, fill=CELESTE):
    """Blade along a list of centre points, hilt end first, tapering to the
    point."""
    n = len(centre) - 1
    left, right = [], []
    for i, p in enumerate(centre):
        t = i / n
        a, b = centre[max(0, i - 1)], centre[min(n, i + 1)]
        nrm = perp(unit((b[0] - a[0], b[1] - a[1])))
        hw = w / 2 * (0.85 + 0.3 * t)
        if t > punta:
            hw *= ((1 - t) / (1 - punta)) ** 0.7
        left.append(add(p, nrm, hw))
        right.append(add(p, nrm, -hw))
    out = [poly(left + right[::-1], fill)]
    out.append(polyline(centre[1:int(n * 0.8)], sw=0.35))
    return out


def spada(centre, w, **kw):
    """A sword: blade along the centre points (hilt end first) and its hilt."""
    u = unit((centre[1][0] - centre[0][0], centre[1][1] - centre[0][1]))
    return lama(centre, w) + elsa(centre[0], u, w, **kw)


def campiona(curve, n=28):
    return [bezier(*curve, i / n) for i in range(n + 1)]


def dritta(base, tip, n=2):
    """Centre points of a straight blade from base to tip."""
    return [add(base, (tip[0] - base[0], tip[1] - base[1]), i / n) for i in range(n + 1)]


def scosta(centre, k):
    """The centre line moved sideways by k (positive to the left of travel)."""
    n = len(centre) - 1
    out = []
    for i, p in enumerate(centre):
        a, b = centre[max(0, i - 1)], centre[min(n, i + 1)]
        out.append(add(p, perp(unit((b[0] - a[0], b[1] - a[1]))), k))
    return out


def bastone(a, b, w, corpo=ROSSO, puntale=GIALLO, capo=BLU):
    """A smooth staff from a to b with banded ends and round knobs."""
    u = unit((b[0] - a[0], b[1] - a[1]))
    k = min(7.0, math.dist(a, b) * 0.1)
    a1, b1 = add(a, u, k), add(b, u, -k)
    out = rod(a, b, w, corpo)
    for e, e1 in ((a, a1), (b, b1)):
        out += rod(e, e1, w, puntale, cap="butt")
        v = perp(u)
        m = add(e, (e1[0] - e[0], e1[1] - e[1]), 0.5)
        out.append(line(add(m, v, w / 2), add(m, v, -w / 2), sw=0.45))
        out.append(circle(*e, w * 0.62, capo))
    return out


def pezzo_bastone(a, b, w, corpo=ROSSO):
    """A short piece of staff body laid back over a crossing, for interlace."""
    return rod(a, b, w, corpo, cap="butt")


# --------------------------------------------------------------------------
# Card furniture: ground, frame and corner indices

def fondo():
    return [rect(0.5, 0.5, W - 1, H - 1, BIANCO, rx=5, stroke=GRIGIO, stroke_width=1),
            rect(4, 4, W - 8, H - 8, "none", rx=2.5, stroke=INK, stroke_width=0.6)]


def segno_piccolo(seme, x, y):
    """The suit sign small enough to sit under a corner index."""
    if seme == "denari":
        return moneta(4.4, x, y, fine=False)
    if seme == "coppe":
        return coppa(10.5, x, y)
    if seme == "spade":
        return lama(dritta((x, y + 2.2), (x, y - 6)), 2.0) + \
            [*rod((x - 3.2, y + 2.4), (x + 3.2, y + 2.4), 1.1, GIALLO),
             *rod((x, y + 3.4), (x, y + 6), 1.2, ROSSO)]
    return bastone((x - 3, y + 5), (x + 3, y - 5), 2.0)


def indice(n, seme):
    """Corner index: number and small sign, top left and turned bottom right."""
    body = [text(16.5, 21, str(n), 17.5, INK, SANS, "bold",
                 transform="translate(16.5 0) scale(0.88 1) translate(-16.5 0)")]
    body.append(keyed(segno_piccolo(seme, 16.5, 30.5), sw=0.5))
    return group(body, id="i")


def carta(body, n, seme, defs=()):
    """A whole face: ground, frame, the drawing and both corner indices."""
    d = "".join(defs) + indice(n, seme)
    content = fondo() + [body, use("i"), use("i", transform=f"rotate(180 {num(CX)} {num(CY)})")]
    return svg(W, H, "".join(content), d)


# --------------------------------------------------------------------------
# Pip cards

POSTI_DENARI = {
    2: (21, [(50, 52), (50, 134)]),
    3: (19, [(71, 46), (50, 93), (29, 140)]),
    4: (18, [(31, 54), (69, 54), (31, 132), (69, 132)]),
    5: (16.5, [(32, 48), (68, 48), (50, 93), (32, 138), (68, 138)]),
    6: (16, [(33, 47), (67, 47), (33, 93), (67, 93), (33, 139), (67, 139)]),
    7: (15, [(50, 37), (22, 65), (78, 65), (50, 93), (22, 121), (78, 121), (50, 149)]),
}

POSTI_COPPE = {
    2: (56, [(50, 50), (50, 136)]),
    3: (46, [(50, 40), (50, 93), (50, 146)]),
    4: (52, [(32, 55), (68, 55), (32, 131), (68, 131)]),
    5: (44, [(31, 48), (69, 48), (50, 93), (31, 138), (69, 138)]),
    6: (42, [(33, 44), (67, 44), (33, 93), (67, 93), (33, 142), (67, 142)]),
    7: (42, [(31, 45), (69, 45), (22, 93), (50, 93), (78, 93), (31, 141), (69, 141)]),
}


def pip_denari(n):
    r, posti = POSTI_DENARI[n]
    d = group(moneta(r), id="p")
    return keyed([use("p", x, y) for x, y in posti]), [d]


def pip_coppe(n):
    h, posti = POSTI_COPPE[n]
    d = group(coppa(h), id="p")
    return keyed([use("p", x, y) for x, y in posti]), [d]


def pip_spade(n):
    """Curved swords in two groups bowing outwards into a pointed oval.

    The left group has its hilts at the foot, the right group (the left one
    turned about the centre) at the head, so the card reads the same either
    way up. Swords within a group run parallel. A straight sword runs up the
    middle on odd values."""
    k = n // 2
    gap = 7.5
    w = 3.6
    base = campiona(((56, 150), (5, 118), (3, 62), (57, 32)))
    out = []
    for j in range(k):
        c = scosta(base, gap * j) if j else base
        guard = 3.2 if k > 1 else None   # short guards where hilts lie side by side
        out += spada(c, w, guard=guard)
        out += spada([(W - x, H - y) for x, y in c], w, guard=guard)
    if n % 2:
        out += spada(dritta((CX, 163), (CX, 24)), 3.8)
    return keyed(out), []


def incrocio(a1, d1, a2, d2):
    det = d1[0] * (-d2[1]) - d1[1] * (-d2[0])
    if abs(det) < 1e-9:
        return None
    rx, ry = a2[0] - a1[0], a2[1] - a1[1]
    t = (rx * (-d2[1]) - ry * (-d2[0])) / det
    return add(a1, d1, t)


def pip_bastoni(n):
    """Long staffs crossing in a trellis, one upright down the middle on odd
    values. Staffs of one slant are parallel and end on the same two lines;
    rising ones are red, falling ones blue, and at alternate crossings the
    rising staff is laid back on top so the two weave."""
    k = n // 2
    offs = {1: [0], 2: [-8.5, 8.5], 3: [-10.5, 0, 10.5]}[k]
    w = 4.4
    y0 = {1: 38, 2: 40, 3: 42}[k]
    y1 = H - y0
    dx = {1: 50, 2: 44, 3: 42}[k]
    sali, scendi = [], []   # "/" and "\"
    for o in offs:
        sali.append(((CX + o - dx / 2, y1), (CX + o + dx / 2, y0)))
        scendi.append(((CX + o + dx / 2, y1), (CX + o - dx / 2, y0)))
    out = []
    for a, b in sali:
        out += bastone(a, b, w)
    for a, b in scendi:
        out += bastone(a, b, w, corpo=BLU, capo=ROSSO)
    for i, (a1, b1) in enumerate(sali):
        d1 = unit((b1[0] - a1[0], b1[1] - a1[1]))
        for j, (a2, b2) in enumerate(scendi):
            if (i + j) % 2 == 0:
                p = incrocio(a1, d1, a2, unit((b2[0] - a2[0], b2[1] - a2[1])))
                out += pezzo_bastone(add(p, d1, -w * 1.4), add(p, d1, w * 1.4), w)
    if n % 2:
        out += bastone((CX, 26), (CX, H - 26), w)
    return keyed(out), []


PIP = {"denari": pip_denari, "coppe": pip_coppe, "spade": pip_spade, "bastoni": pip_bastoni}


# --------------------------------------------------------------------------
# Aces: one large sign, the motto on two scrolls in the free corners

def righe_testo(cx, cy, righe, size, fill=INK, family=SERIF, weight="bold", passo=1.18):
    """Lines of text centred on (cx, cy) as a block."""
    cap = 0.73 * size
    alto = passo * size * (len(righe) - 1) + cap
    y = cy - alto / 2 + cap
    out = []
    for r in righe:
        out.append(text(cx, y, r, size, fill, family, weight))
        y += passo * size
    return out


def cartiglio(cx, cy, w, righe, size=5.6):
    """A scroll with folded tails and a few lines of lettering."""
    h = size * (1.18 * (len(righe) - 1) + 0.73) + 5
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    t, dy = 6.5, 2.5
    out = []
    for x, sgn in ((x0, -1), (x1, 1)):
        tail = [(x - sgn * 2, y0 + dy), (x + sgn * t, y0 + dy), (x + sgn * (t - 3), cy + dy),
                (x + sgn * t, y1 + dy), (x - sgn * 2, y1 + dy)]
        out.append(poly(tail, ROSSO))
        out.append(poly([(x, y1), (x - sgn * 2, y1 + dy), (x - sgn * 2, y1)], "#8c1410"))
    out.append(path(f"M{num(x0)},{num(y0)}Q{num(cx)},{num(y0 - 2)} {num(x1)},{num(y0)}"
                    f"L{num(x1)},{num(y1)}Q{num(cx)},{num(y1 - 2)} {num(x0)},{num(y1)}Z", BIANCO))
    out += righe_testo(cx, cy - 0.5, righe, size)
    return out


def motti(seme):
    alto, basso = MOTTI[seme]
    return cartiglio(61, 17, 56, alto) + cartiglio(39, 169, 56, basso)


def raggi(cx, cy, r0, r1, n, colori=(ROSSO, GIALLO)):
    """A glory of pointed rays behind a sign."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        da = math.pi / n * 0.8
        rr = r1 if i % 2 == 0 else r1 * 0.86
        out.append(poly([(cx + math.cos(a - da) * r0, cy + math.sin(a - da) * r0),
                         (cx + math.cos(a) * rr, cy + math.sin(a) * rr),
                         (cx + math.cos(a + da) * r0, cy + math.sin(a + da) * r0)],
                        colori[i % 2]))
    return out


def asso_denari():
    r = 32
    out = raggi(CX, CY, r - 2, r + 14, 24)
    out += moneta(r, CX, CY)
    # the plain round field where the revenue stamp used to go, with our imprint
    out.append(circle(CX, CY, r * 0.36, BIANCO))
    out.append(circle(CX, CY, r * 0.32, "none", stroke_width=0.4))
    out += [text(CX, CY + 0.8, "LUMARVENTO", 2.2, INK, SANS, "bold"),
            poly([(CX, CY - 6.2), (CX + 1.2, CY - 3.6), (CX, CY - 2.6), (CX - 1.2, CY - 3.6)], ROSSO),
            poly([(CX, CY + 6.2), (CX + 1.2, CY + 3.6), (CX, CY + 2.6), (CX - 1.2, CY + 3.6)], ROSSO)]
    return out


def faccina(x, y, r):
    """A small round face, for the bowl of the great cup."""
    out = [circle(x, y, r * 1.25, BLU), circle(x, y, r, PELLE)]
    out += [circle(x - r * 0.38, y - r * 0.15, r * 0.11, INK, stroke="none"),
            circle(x + r * 0.38, y - r * 0.15, r * 0.11, INK, stroke="none"),
            polyline([(x, y - r * 0.1), (x + r * 0.12, y + r * 0.25), (x - r * 0.05, y + r * 0.3)], sw=0.35),
            polyline([(x - r * 0.3, y + r * 0.55), (x, y + r * 0.65), (x + r * 0.3, y + r * 0.55)],
                     stroke=ROSSO, sw=0.5),
            path(D("M", x - r * 0.95, y - r * 0.3, "Q", x, y - r * 1.35, x + r * 0.95, y - r * 0.3,
                   "Q", x, y - r * 0.75, x - r * 0.95, y - r * 0.3, "Z"), GIALLO, stroke_width=0.4)]
    return out


def profilo(x, y):
    """A face in an oval, turned aside, for the side faces of the great cup."""
    verso = 1 if x > CX else -1
    return [ellipse(x, y, 4.2, 6.4, BLU), ellipse(x, y, 3.2, 5.1, PELLE),
            circle(x + verso * 1.1, y - 1.2, 0.55, INK, stroke="none"),
            line((x - 1.3, y + 3), (x + 1.3, y + 3), stroke=ROSSO, sw=0.5),
            path(D("M", x - 3.1, y - 1.5, "Q", x, y - 8, x + 3.1, y - 1.5, "Q", x, y - 4.5, x - 3.1, y - 1.5, "Z"),
                 GIALLO, stroke_width=0.4)]


def asso_coppe():
    """A great covered cup; its bowl shows three faces, each with a mask."""
    x = CX
    out = []
    # lid with finial
    out.append(circle(x, 31, 3.2, GIALLO))
    out.append(poly([(x - 3, 33), (x + 3, 33), (x + 2, 38), (x - 2, 38)], ROSSO))
    out.append(path(D("M", x - 22, 49, "Q", x - 20, 37, x, 37, "Q", x + 20, 37, x + 22, 49, "Z"), GIALLO))
    for dx in (-13, -5, 5, 13):
        out.append(line((x + dx * 0.5, 38.5), (x + dx, 48.5), sw=0.5))
    out.append(poly([(x - 25, 48.5), (x + 25, 48.5), (x + 24, 53), (x - 24, 53)], BLU))
    # bowl
    out.append(poly([(x - 24, 53), (x + 24, 53), (x + 22, 82), (x + 7, 100), (x - 7, 100), (x - 22, 82)],
                    ROSSO))
    out.append(poly([(x - 9, 53), (x + 9, 53), (x + 8.5, 82), (x + 3, 100), (x - 3, 100), (x - 8.5, 82)],
                    GIALLO))
    out.append(line((x - 22, 82), (x + 22, 82), sw=0.5))
    out += faccina(x, 68, 5.2) + profilo(x - 16, 68) + profilo(x + 16, 68)
    for dx in (-15.5, 15.5):
        out.append(circle(x + dx, 89, 1.4, GIALLO))
    # knops, stem and foot
    out.append(poly([(x - 7, 100), (x + 7, 100), (x + 11, 106), (x + 7, 112), (x - 7, 112), (x - 11, 106)],
                    BLU))
    out.append(line((x - 11, 106), (x + 11, 106), sw=0.5))
    out.append(rect(x - 3.5, 112, 7, 12, GIALLO))
    out.append(ellipse(x, 126, 7, 3.2, ROSSO))
    out.append(poly([(x - 3.5, 128.5), (x + 3.5, 128.5), (x + 4, 134), (x - 4, 134)], GIALLO))
    out.append(poly([(x - 4, 134), (x + 4, 134), (x + 18, 146), (x + 22, 149), (x - 22, 149), (x - 18, 146)],
                    ROSSO))
    out.append(poly([(x - 1.5, 134), (x + 1.5, 134), (x + 5, 149), (x - 5, 149)], GIALLO))
    out.append(rect(x - 24, 149, 48, 6, GIALLO))
    out.append(line((x - 24, 152), (x + 24, 152), sw=0.5))
    return out


def corona(x, y, w, h, colore=GIALLO, gemme=(ROSSO, BLU), punte=5):
    """An open crown whose band sits on y (its lower edge), w wide."""
    x0, x1 = x - w / 2, x + w / 2
    band = h * 0.38
    top = []
    for i in range(punte):
        px = x0 + w * i / (punte - 1)
        top.append((px, y - h + 1.5 * (i % 2 == 1)))
        if i < punte - 1:
            top.append((px + w / (punte - 1) / 2, y - band - h * 0.22))
    out = [poly([(x0, y)] + top + [(x1, y)], colore)]
    out.append(poly([(x0, y), (x1, y), (x1, y - band), (x0, y - band)], colore))
    for i in range(punte):
        px, py = top[2 * i]
        out.append(circle(px, py, h * 0.11 + 0.5, BIANCO))
    for i in range(3):
        gx = x0 + w * (i + 0.5) / 3
        out.append(ellipse(gx, y - band / 2, w * 0.07, band * 0.3, gemme[i % 2], stroke_width=0.4))
    return out


def asso_spade():
    """A great sword, point up through a crown."""
    x, g = CX, 132
    out = lama(dritta((x, g), (x, 26), n=8), 10, punta=0.82)
    out += corona(x, 58, 24, 11)
    for sg in (-1, 1):   # guard with curled quillons
        out.append(path(D("M", x, g - 2.2, "L", x + sg * 15, g - 2.2, "Q", x + sg * 20, g - 2, x + sg * 19, g - 7,
                          "Q", x + sg * 17, g - 9, x + sg * 16, g - 6, "Q", x + sg * 17, g + 2.5, x, g + 2.5, "Z"),
                        GIALLO))
    out.append(circle(x, g, 3.2, ROSSO))
    out.append(rect(x - 3.6, g + 2.5, 7.2, 15, ROSSO))
    for k in range(1, 5):
        out.append(line((x - 3.6, g + 2.5 + k * 3), (x + 3.6, g + 2.5 + k * 3 - 1.6), sw=0.5))
    out.append(ellipse(x, g + 18.5, 5.5, 2, GIALLO))
    out.append(circle(x, g + 23.5, 4.5, GIALLO))
    out.append(circle(x, g + 23.5, 1.6, BLU))
    return out


def asso_bastoni():
    """A great staff of office wound with a ribbon, tasselled cords at its boss."""
    x, y0, y1, w = CX, 38, 150, 11
    out = [rect(x - w / 2, y0, w, y1 - y0, ROSSO)]
    step, pend, nastro = 12, 7, 3.6
    y = y0 + 4
    while y + pend + nastro < y1 - 4:
        out.append(poly([(x - w / 2, y + pend), (x + w / 2, y), (x + w / 2, y + nastro),
                         (x - w / 2, y + pend + nastro)], GIALLO, stroke_width=0.5))
        y += step
    out.append(rect(x - w / 2, y0, w, y1 - y0, "none"))
    # bands at the ends, a boss half-way
    for yy in (y0, y1 - 5):
        out.append(rect(x - w / 2 - 1.2, yy, w + 2.4, 5, GIALLO))
        out.append(line((x - w / 2 - 1.2, yy + 2.5), (x + w / 2 + 1.2, yy + 2.5), sw=0.5))
    out.append(ellipse(x, CY, w * 0.85, 5, BLU))
    out.append(ellipse(x, CY, w * 0.85, 1.8, GIALLO, stroke_width=0.5))
    # finial: a cap with three leaves and a jewel; a pointed ferrule below
    out.append(path(D("M", x - 9, y0, "Q", x - 10, y0 - 7, x, y0 - 9.5, "Q", x + 10, y0 - 7, x + 9, y0, "Z"), BLU))
    for dx in (-5.5, 0, 5.5):
        alto = 3 if dx == 0 else 0
        out.append(path(D("M", x + dx - 2.7, y0 - 6 - alto / 2, "Q", x + dx, y0 - 16 - alto,
                          x + dx + 2.7, y0 - 6 - alto / 2, "Z"), GIALLO))
    out.append(circle(x, y0 - 5, 2.2, ROSSO))
    out.append(path(D("M", x - 6.5, y1, "L", x + 6.5, y1, "L", x + 3.4, y1 + 6.5,
                      "Q", x, y1 + 9.5, x - 3.4, y1 + 6.5, "Z"), BLU))
    for sg in (-1, 1):
        cordone = D("M", x + sg * 7, CY, "Q", x + sg * 21, CY + 6, x + sg * 19, CY + 22)
        out.append(path(cordone, "none", stroke=INK, stroke_width=2.2))
        out.append(path(cordone, "none", stroke=GIALLO, stroke_width=1))
        tx, ty = x + sg * 19, CY + 22
        out.append(circle(tx, ty, 2.2, ROSSO))
        out.append(poly([(tx - 2, ty + 1.5), (tx + 2, ty + 1.5), (tx + 3, ty + 10), (tx - 3, ty + 10)], ROSSO))
        for k in (-1.5, 0, 1.5):
            out.append(line((tx + k * 0.8, ty + 3), (tx + k, ty + 9.5), sw=0.35))
    return out


ASSI = {"denari": asso_denari, "coppe": asso_coppe, "spade": asso_spade, "bastoni": asso_bastoni}


# --------------------------------------------------------------------------
# Court cards. Each figure is drawn as its upper half, above the name band
# (y < 84); the lower half is the same drawing turned about the centre.

GUANCE = "#f2a08e"
BANDA = (84, 102)


def volto(x, y, capelli=OCRA, chioma="paggio", barba=None):
    """A head seen from the front; (x, y) is the middle of the eye line."""
    out = []
    if chioma == "paggio":
        out.append(path(D("M", x - 8.6, y + 6.5, "C", x - 10.5, y - 4, x - 9, y - 11.5, x, y - 11.5,
                          "C", x + 9, y - 11.5, x + 10.5, y - 4, x + 8.6, y + 6.5,
                          "Q", x + 6.5, y + 8, x + 5, y + 5, "L", x - 5, y + 5,
                          "Q", x - 6.5, y + 8, x - 8.6, y + 6.5, "Z"), capelli))
    elif chioma == "lunghi":
        out.append(path(D("M", x - 8.5, y + 14, "C", x - 11.5, y + 2, x - 10.5, y - 11.5, x, y - 11.5,
                          "C", x + 10.5, y - 11.5, x + 11.5, y + 2, x + 8.5, y + 14,
                          "Q", x, y + 12, x - 8.5, y + 14, "Z"), capelli))
    for s in (-1, 1):
        out.append(ellipse(x + s * 7, y + 1.2, 1.6, 2.6, PELLE))
    out.append(path(D("M", x - 7, y - 2, "C", x - 7, y - 9.5, x + 7, y - 9.5, x + 7, y - 2,
                      "C", x + 7, y + 5, x + 4, y + 10, x, y + 10.5,
                      "C", x - 4, y + 10, x - 7, y + 5, x - 7, y - 2, "Z"), PELLE))
    out.append(path(D("M", x - 7.4, y - 0.5, "C", x - 8.4, y - 11.8, x + 8.4, y - 11.8, x + 7.4, y - 0.5,
                      "Q", x + 5, y - 5.5, x + 1, y - 5, "Q", x - 4, y - 6, x - 7.4, y - 0.5, "Z"), capelli))
    for s in (-1, 1):
        out.append(circle(x + s * 4.3, y + 3.4, 1.5, GUANCE, stroke="none"))
        out.append(ellipse(x + s * 2.8, y, 1.5, 0.85, BIANCO, stroke_width=0.35))
        out.append(circle(x + s * 2.6, y, 0.6, INK, stroke="none"))
        out.append(polyline([(x + s * 1.2, y - 2.2), (x + s * 2.9, y - 2.9), (x + s * 4.6, y - 2.3)], sw=0.5))
    out.append(polyline([(x + 0.3, y - 1.2), (x + 1.1, y + 3.3), (x - 0.6, y + 3.7)], sw=0.45))
    if barba:
        if barba == "forcuta":
            fondo = ("C", x - 7.5, y + 10, x - 5.5, y + 16, x - 2.8, y + 19.5, "L", x, y + 15.5,
                     "L", x + 2.8, y + 19.5, "C", x + 5.5, y + 16, x + 7.5, y + 10, x + 7, y + 1)
        elif barba == "punta":
            fondo = ("C", x - 7.5, y + 10, x - 3, y + 16, x, y + 21,
                     "C", x + 3, y + 16, x + 7.5, y + 10, x + 7, y + 1)
        else:
            fondo = ("C", x - 7.5, y + 10, x - 4.5, y + 17.5, x, y + 18,
                     "C", x + 4.5, y + 17.5, x + 7.5, y + 10, x + 7, y + 1)
        out.append(path(D("M", x - 7, y + 1, *fondo,
                          "C", x + 6, y + 5, x + 4, y + 8.6, x, y + 8.6,
                          "C", x - 4, y + 8.6, x - 6, y + 5, x - 7, y + 1, "Z"), capelli))
        for s in (-1, 1):
            out.append(polyline([(x + s * 3, y + 10), (x + s * 3.6, y + 14)], sw=0.35))
        out.append(polyline([(x, y + 10.5), (x, y + 15)], sw=0.35))
    out.append(path(D("M", x - 2.2, y + 6.3, "Q", x, y + 5.5, x + 2.2, y + 6.3,
                      "Q", x, y + 7.7, x - 2.2, y + 6.3, "Z"), ROSSO, stroke_width=0.4))
    if barba:
        out.append(path(D("M", x - 5.2, y + 7, "Q", x - 2.5, y + 3.7, x, y + 4.8,
                          "Q", x + 2.5, y + 3.7, x + 5.2, y + 7, "Q", x + 2.5, y + 5.6, x, y + 6,
                          "Q", x - 2.5, y + 5.6, x - 5.2, y + 7, "Z"), capelli, stroke_width=0.5))
    return out


def piuma(base, punta, larga, colore):
    """A curling feather from base to punta."""
    d = unit((punta[0] - base[0], punta[1] - base[1]))
    n = perp(d)
    L = math.dist(base, punta)
    c1 = add(add(base, d, L * 0.35), n, larga)
    c2 = add(add(base, d, L * 0.75), n, larga * 1.1)
    c3 = add(add(base, d, L * 0.6), n, -larga * 0.4)
    return [path(D("M", *base, "C", *c1, *c2, *punta, "Q", *c3, *base, "Z"), colore),
            path(D("M", *add(base, d, 1.5), "Q", *add(add(base, d, L * 0.6), n, larga * 0.3), *add(punta, d, -2)),
                 "none", stroke_width=0.4)]


def berretto(x, y, colore, fascia=GIALLO, penna=BIANCO):
    """A soft flat cap worn aslant with a feather."""
    out = piuma((x + 4, y - 10), (x + 15, y - 19), 3.6, penna)
    out.append(path(D("M", x - 9, y - 4.5, "C", x - 13.5, y - 10, x - 7, y - 16, x + 3, y - 15.5,
                      "C", x + 12.5, y - 15, x + 13.5, y - 8, x + 9.2, y - 4.5,
                      "Q", x, y - 7.5, x - 9, y - 4.5, "Z"), colore))
    out.append(path(D("M", x - 9, y - 4.5, "Q", x, y - 7.6, x + 9.2, y - 4.5, "L", x + 8.8, y - 2.4,
                      "Q", x, y - 5.6, x - 8.6, y - 2.4, "Z"), fascia))
    return out


def tocco(x, y, colore, risvolto=GIALLO):
    """A tall brimless cap with a turned-up edge."""
    out = [path(D("M", x - 7.5, y - 5, "L", x - 8.5, y - 13, "Q", x, y - 17, x + 8.5, y - 13,
                  "L", x + 7.5, y - 5, "Z"), colore)]
    out.append(line((x, y - 15.5), (x, y - 6), sw=0.45))
    out.append(path(D("M", x - 9.5, y - 3, "L", x - 9, y - 8, "Q", x, y - 10, x + 9, y - 8,
                      "L", x + 9.5, y - 3, "Q", x, y - 6, x - 9.5, y - 3, "Z"), risvolto))
    out.append(circle(x, y - 16.2, 1.4, risvolto))
    return out


def cappello_piumato(x, y, colore, piume=(ROSSO, GIALLO), tesa=None):
    """A brimmed hat with a plume swept up and forward."""
    tesa = tesa or colore
    out = piuma((x - 2, y - 13), (x - 16, y - 22), 4.6, piume[0])
    out += piuma((x + 1, y - 13), (x - 8, y - 23.5), 3.8, piume[1])
    out.append(path(D("M", x - 7.5, y - 6.5, "C", x - 8.5, y - 16.5, x + 7.5, y - 17.5, x + 8, y - 7, "Z"),
                    colore))
    out.append(path(D("M", x - 7.6, y - 8, "Q", x, y - 11, x + 7.9, y - 8.4, "L", x + 8, y - 6.5,
                      "Q", x, y - 9.2, x - 7.6, y - 6.5, "Z"), GIALLO))
    out.append(path(D("M", x - 13, y - 5, "Q", x, y - 9.8, x + 13.5, y - 6, "Q", x + 14.5, y - 4, x + 11, y - 3.4,
                      "Q", x, y - 6.4, x - 10.5, y - 2.6, "Q", x - 14, y - 2.8, x - 13, y - 5, "Z"), tesa))
    return out


def corona_re(x, y, chiusa=False, colore=GIALLO):
    """A king's crown on the head whose eye line is y."""
    out = []
    if chiusa:
        out.append(path(D("M", x - 8.5, y - 9, "C", x - 8.5, y - 18.5, x + 8.5, y - 18.5, x + 8.5, y - 9, "Z"),
                        ROSSO))
        out.append(path(D("M", x, y - 9, "L", x, y - 16.5), "none", stroke=INK, stroke_width=2.6))
        out.append(path(D("M", x, y - 9, "L", x, y - 16.5), "none", stroke=colore, stroke_width=1.3))
        out.append(circle(x, y - 18.2, 1.8, colore))
        out.append(path(D("M", x - 1.2, y - 20.6, "L", x + 1.2, y - 20.6, "M", x, y - 21.8, "L", x, y - 19.6),
                        "none", stroke_width=0.7))
    out += corona(x, y - 5.2, 18, 11 if not chiusa else 6.5, colore, punte=5)
    return out


def collo(x, y):
    return [rect(x - 2.7, y, 5.4, 7.5, PELLE)]


def braccio(punti, manica, w=7.0, polsino=BIANCO, mano=True):
    """An arm along the points (shoulder first), cuff and hand at the end."""
    out = [polyline(punti, stroke=INK, sw=w + 1.4), polyline(punti, stroke=manica, sw=w)]
    a, b = punti[-2], punti[-1]
    u = unit((b[0] - a[0], b[1] - a[1]))
    c0 = add(b, u, -3.2)
    out += rod(c0, add(b, u, -0.8), w + 1.2, polsino, cap="butt")
    if mano:
        out.append(circle(*add(b, u, 1.6), 3.1, PELLE))
    return out


def mano(x, y, r=3.2):
    """A closed fist round something upright: fingers across, thumb over."""
    out = [ellipse(x, y, r, r * 1.05, PELLE)]
    for k in (-0.35, 0.3):
        out.append(line((x - r * 0.95, y + k * r), (x + r * 0.1, y + k * r), sw=0.35))
    out.append(ellipse(x + r * 0.35, y - r * 0.55, r * 0.6, r * 0.38, PELLE, stroke_width=0.45))
    return out


def testa(x, y, s, parti):
    """Parts of a head drawn about (x, y) and enlarged by s."""
    return [group(parti, transform=f"translate({num(x)} {num(y)}) scale({num(s)}) translate({num(-x)} {num(-y)})")]


def spalla(x, y, colore, righe=ROSSO):
    """A puffed, slashed sleeve top."""
    out = [ellipse(x, y, 6.2, 5.5, colore)]
    for k in (-2.5, 0, 2.5):
        out.append(path(D("M", x + k - 0.8, y - 4.6, "Q", x + k * 1.15, y, x + k - 0.8, y + 4.6,
                          "L", x + k + 0.8, y + 4.6, "Q", x + k * 1.15 + 1.2, y, x + k + 0.8, y - 4.6, "Z"),
                        righe, stroke_width=0.35))
    return out


def busto_fante(x, yc, veste, petto, cintura=GIALLO, colletto=BIANCO, fianchi=None):
    """A young man's doublet; yc is where the neck meets the shoulders."""
    out = collo(x, yc - 7)
    out.append(path(D("M", x - 7, yc, "Q", x - 20, yc + 1, x - 25, yc + 8, "Q", x - 28, yc + 20, x - 29, 87,
                      "L", x + 29, 87, "Q", x + 28, yc + 20, x + 25, yc + 8, "Q", x + 20, yc + 1, x + 7, yc, "Z"),
                    veste))
    if fianchi:   # parti-coloured: the wearer's left half in another colour
        out.append(path(D("M", x, yc, "L", x + 7, yc, "Q", x + 20, yc + 1, x + 25, yc + 8,
                          "Q", x + 28, yc + 20, x + 29, 87, "L", x, 87, "Z"), fianchi))
    out.append(poly([(x - 5, yc + 2), (x + 5, yc + 2), (x + 7.5, 87), (x - 7.5, 87)], petto))
    for k in range(5):
        yy = yc + 7 + k * 6
        out.append(polyline([(x - 3.5, yy - 1.5), (x, yy + 1), (x + 3.5, yy - 1.5)], sw=0.5))
    out.append(rect(x - 28.5, 77, 57, 4.5, cintura))
    out.append(rect(x - 3, 76.2, 6, 6, cintura))
    out.append(rect(x - 1.5, 77.7, 3, 3, "none", stroke_width=0.5))
    out.append(path(D("M", x - 8.5, yc - 1.5, "L", x + 8.5, yc - 1.5, "L", x + 7, yc + 5,
                      "L", x, yc + 2.5, "L", x - 7, yc + 5, "Z"), colletto))
    return out


def busto_re(x, yc, manto, veste, fregio=GIALLO):
    """A king's mantle over a robe, with an ermine cape."""
    out = collo(x, yc - 7)
    out.append(path(D("M", x - 8, yc, "Q", x - 24, yc + 1, x - 31, yc + 13, "L", x - 35, 87,
                      "L", x + 35, 87, "L", x + 31, yc + 13, "Q", x + 24, yc + 1, x + 8, yc, "Z"), manto))
    for sg in (-1, 1):
        out.append(path(D("M", x + sg * 21, yc + 14, "Q", x + sg * 22, yc + 24, x + sg * 24, 86), "none",
                        stroke_width=0.5))
    out.append(poly([(x - 8, yc + 4), (x + 8, yc + 4), (x + 12, 87), (x - 12, 87)], veste))
    out.append(poly([(x - 2.6, yc + 8), (x + 2.6, yc + 8), (x + 3.4, 87), (x - 3.4, 87)], fregio,
                    stroke_width=0.5))
    for k in range(3):
        yy = yc + 16 + k * 7
        out.append(poly([(x, yy - 2.3), (x + 1.7, yy), (x, yy + 2.3), (x - 1.7, yy)],
                        ROSSO if fregio != ROSSO else BLU, stroke_width=0.4))
    out.append(path(D("M", x - 9, yc - 1, "Q", x - 23, yc, x - 29, yc + 10, "Q", x - 16, yc + 15, x, yc + 13,
                      "Q", x + 16, yc + 15, x + 29, yc + 10, "Q", x + 23, yc, x + 9, yc - 1, "Z"), BIANCO))
    for ex, ey in ((-22, 6), (-14, 9.5), (-6, 10), (6, 10), (14, 9.5), (22, 6), (-17, 2.5), (17, 2.5),
                   (-10, 5), (10, 5)):
        px, py = x + ex, yc + ey
        out.append(path(D("M", px, py - 1.5, "L", px + 0.75, py + 1.2, "L", px - 0.75, py + 1.2, "Z"), INK,
                        stroke="none"))
    chain = [(x - 21, yc + 9), (x - 11, yc + 15.5), (x, yc + 17), (x + 11, yc + 15.5), (x + 21, yc + 9)]
    out.append(polyline(chain, stroke=INK, sw=2))
    out.append(polyline(chain, stroke=GIALLO, sw=1))
    out.append(circle(x, yc + 18, 2.2, GIALLO))
    out.append(circle(x, yc + 18, 0.9, ROSSO, stroke="none"))
    return out


def busto_cavaliere(x, yc, giubba, petto, colletto=BIANCO):
    """The rider's coat, seen behind the horse's neck."""
    out = collo(x, yc - 7)
    out.append(path(D("M", x - 7, yc, "Q", x - 18, yc + 1, x - 22, yc + 9, "L", x - 24, 87, "L", x + 22, 87,
                      "L", x + 21, yc + 9, "Q", x + 17, yc + 1, x + 7, yc, "Z"), giubba))
    out.append(poly([(x - 4.5, yc + 2), (x + 4.5, yc + 2), (x + 6, 87), (x - 6, 87)], petto))
    for k in range(5):
        out.append(circle(x, yc + 7 + k * 6.5, 0.9, GIALLO, stroke_width=0.4))
    out.append(path(D("M", x - 8.5, yc - 1.5, "L", x + 8.5, yc - 1.5, "L", x + 6.5, yc + 4,
                      "L", x, yc + 2, "L", x - 6.5, yc + 4, "Z"), colletto))
    return out


def cavallo(manto, criniera, briglia, mano_redini):
    """The horse's forequarters, facing left: head, neck and a lifted foreleg,
    with the reins running to the rider's hand."""
    out = []
    testa_collo = D("M", 40, 34, "C", 33, 35.5, 25, 42, 19, 49, "C", 15, 53.5, 12.5, 57, 10.5, 61,
                    "C", 9, 64.5, 11, 68, 15, 68, "C", 19, 68, 23, 66.5, 27, 65,
                    "C", 31, 63.5, 35, 62, 37, 59, "C", 36.5, 67, 34, 76, 32, 87,
                    "L", 62, 87, "C", 61, 72, 57, 55, 51, 45, "C", 47.5, 39.5, 44, 35.5, 40, 34, "Z")
    # mane along the crest, falling back
    crest = campiona(((41, 34), (48, 38), (58, 55), (62, 84)), n=8)
    for i in range(len(crest) - 1):
        a, b = crest[i], crest[i + 1]
        u = unit((b[0] - a[0], b[1] - a[1]))
        n = perp(u)
        tip = add(add(b, n, -5.5), u, 3)
        c = add(add(a, n, -5), u, 1)
        out.append(path(D("M", *a, "Q", *c, *tip, "Q", *add(b, n, -1.5), *b, "Z"), criniera, stroke_width=0.5))
    for e in (((37, 35), (33.5, 29), (34.5, 23), (38.5, 28), (41, 34)),
              ((41, 34.5), (40.5, 28.5), (43, 22.5), (45.5, 29), (45, 36))):
        out.append(path(D("M", *e[0], "Q", *e[1], *e[2], "Q", *e[3], *e[4], "Z"), manto))
    out.append(path(testa_collo, manto))
    out.append(path(D("M", 36.5, 35, "Q", 32, 37, 30, 42, "Q", 34, 39.5, 35.5, 42, "Q", 38, 38, 41, 36, "Z"),
                    criniera, stroke_width=0.5))
    # jowl, eye, nostril and mouth
    out.append(path(D("M", 36, 48, "C", 37, 56, 33, 62.5, 26, 63), "none", stroke_width=0.55))
    out.append(path(D("M", 26.5, 44, "Q", 29.5, 41.8, 33, 43.6, "Q", 29.5, 46, 26.5, 44, "Z"), BIANCO,
                    stroke_width=0.45))
    out.append(circle(29.6, 43.9, 0.95, INK, stroke="none"))
    out.append(path(D("M", 26, 41.6, "Q", 29.5, 39.6, 33.5, 42), "none", stroke_width=0.45))
    out.append(path(D("M", 12.5, 59, "Q", 15.5, 58.2, 16, 61.2), "none", stroke_width=0.55))
    out.append(path(D("M", 10.4, 64.6, "Q", 14, 65.6, 18, 64.8), "none", stroke_width=0.5))
    # bridle: cheekpiece, browband, noseband, bit
    for a, b in (((39.5, 36), (19, 63)), ((30.5, 39.5), (40.5, 38.5)), ((15, 55.5), (24.5, 63))):
        out += rod(a, b, 1.3, briglia, ow=0.5)
    for p_ in ((30.5, 39.5), (22.5, 59)):
        out.append(circle(*p_, 1, GIALLO, stroke_width=0.4))
    out.append(circle(18.6, 63.4, 1.8, GIALLO, stroke_width=0.5))
    # a foreleg lifted and bent at the knee in front of the chest
    out.append(path(D("M", 40, 76, "C", 33, 74, 26, 71.5, 21.5, 70.5, "Q", 17, 70, 16.5, 74,
                      "L", 16, 87, "L", 22.5, 87, "L", 23, 79, "Q", 24, 77.2, 27, 78,
                      "C", 31, 80, 36, 83, 40, 87, "Z"), manto))
    out.append(path(D("M", 18, 76.5, "Q", 20, 77.5, 22.6, 76.5), "none", stroke_width=0.45))
    redini = D("M", 18.6, 63.4, "Q", 36, 77, *mano_redini)
    out += [path(redini, "none", stroke=INK, stroke_width=2.1),
            path(redini, "none", stroke=briglia, stroke_width=0.9)]
    return out


def fascia_nome(nome):
    """The band across the middle naming the card."""
    y0, y1 = BANDA
    out = [rect(4, y0, W - 8, y1 - y0, GIALLO, stroke_width=0.7),
           line((4, y0 + 1.6), (W - 4, y0 + 1.6), stroke=ROSSO, sw=0.6),
           line((4, y1 - 1.6), (W - 4, y1 - 1.6), stroke=ROSSO, sw=0.6)]
    size = 6.6 if len(nome) <= 15 else 6.0
    out.append(text(CX, (y0 + y1) / 2 + size * 0.36, nome, size, INK, SERIF, "bold"))
    return out


# Each court: who he is, how he is dressed, what he holds.

def fante(seme):
    x, y, yc, k = 46, 29.5, 47, 1.22
    abito = {
        "denari": dict(veste=BLU, petto=GIALLO, manica=ROSSO, cap=("berretto", ROSSO), capelli=GIALLO),
        "coppe": dict(veste=ROSSO, petto=BLU, manica=GIALLO, cap=("tocco", BLU), capelli=OCRA),
        "bastoni": dict(veste=GIALLO, petto=ROSSO, manica=BLU, cap=("berretto", BLU), capelli=INK),
        "spade": dict(veste=ROSSO, petto=GIALLO, manica=BLU, cap=("tocco", GIALLO), capelli=OCRA,
                      fianchi=BLU),
    }[seme]
    out = []
    # what he carries behind him goes first
    if seme == "bastoni":
        out += bastone((62, 86), (90, 9), 4.8)
    out += busto_fante(x, yc, abito["veste"], abito["petto"], fianchi=abito.get("fianchi"))
    out += spalla(x - 24, yc + 6, abito["manica"], abito["petto"])
    out += braccio([(x - 24, yc + 6), (x - 29, yc + 21), (x - 17, yc + 31)], abito["manica"])
    cap, col = abito["cap"]
    out += testa(x, y, k, volto(x, y, abito["capelli"])
                 + (berretto(x, y, col) if cap == "berretto" else tocco(x, y, col)))
    out += spalla(x + 24, yc + 6, abito["manica"], abito["petto"])
    if seme == "denari":
        out += braccio([(x + 24, yc + 6), (x + 36, yc + 10), (x + 38, yc - 6)], abito["manica"], mano=False)
        out += moneta(10, x + 38, yc - 18)
        out += mano(x + 38, yc - 8)
    elif seme == "coppe":
        out += braccio([(x + 24, yc + 6), (x + 37, yc + 9), (x + 38, yc - 8)], abito["manica"], mano=False)
        out += coppa(28, x + 38, yc - 23)
        out += mano(x + 38, yc - 10)
    elif seme == "bastoni":
        out += braccio([(x + 24, yc + 6), (x + 26, yc + 21), (x + 30, yc + 13)], abito["manica"], mano=False)
        out += mano(x + 31, yc + 12)
    else:
        out += braccio([(x + 24, yc + 6), (x + 36, yc + 16), (x + 37, yc + 6)], abito["manica"], mano=False)
        out += spada(dritta((x + 37, yc - 1), (x + 38, 7)), 4.4)
        out += mano(x + 37, yc + 4)
    return out


def cavaliere(seme):
    x, y, yc, k = 68, 33, 51, 1.15
    abito = {
        "denari": dict(giubba=ROSSO, petto=GIALLO, manica=ROSSO, cappello=BLU, piume=(GIALLO, BIANCO),
                       capelli=OCRA, cavallo=BIANCO, criniera=GIALLO, briglia=ROSSO),
        "coppe": dict(giubba=BLU, petto=ROSSO, manica=BLU, cappello=ROSSO, piume=(BIANCO, GIALLO),
                      capelli=GIALLO, cavallo=GIALLO, criniera=ROSSO, briglia=BLU),
        "bastoni": dict(giubba=GIALLO, petto=BLU, manica=ROSSO, cappello=ROSSO, piume=(BLU, BIANCO),
                        capelli=INK, cavallo=CELESTE, criniera=BIANCO, briglia=ROSSO),
        "spade": dict(giubba=BLU, petto=GIALLO, manica=ROSSO, cappello=GIALLO, piume=(ROSSO, BLU),
                      capelli=OCRA, cavallo=OCRA, criniera=INK, briglia=BLU),
    }[seme]
    out = []
    out += busto_cavaliere(x, yc, abito["giubba"], abito["petto"])
    hand = (57, 67)
    out += braccio([(x - 18, yc + 8), (x - 19, yc + 16), add(hand, (1.5, -1.5))], abito["manica"], mano=False)
    out += testa(x, y, k, volto(x, y, abito["capelli"], chioma="paggio")
                 + cappello_piumato(x, y, abito["cappello"], abito["piume"]))
    out += cavallo(abito["cavallo"], abito["criniera"], abito["briglia"], hand)
    out += mano(*hand)
    sh = (x + 19, yc + 8)
    if seme == "denari":
        out += braccio([sh, (x + 24, yc + 4), (x + 22, yc - 12)], abito["manica"], mano=False)
        out += moneta(8.5, x + 21, yc - 23)
        out += mano(x + 22, yc - 14)
    elif seme == "coppe":
        out += braccio([sh, (x + 24, yc + 4), (x + 22, yc - 12)], abito["manica"], mano=False)
        out += coppa(24, x + 22, yc - 27)
        out += mano(x + 22, yc - 15)
    elif seme == "bastoni":
        out += bastone((x + 12, 84), (x + 24, 8), 4.6)
        out += braccio([sh, (x + 24, yc + 16), (x + 19, yc + 12)], abito["manica"], mano=False)
        out += mano(x + 19.5, yc + 11)
    else:
        sciabola = campiona(((x + 23, yc - 7), (x + 27, yc - 22), (x + 27, yc - 34), (x + 15, yc - 43)), n=14)
        out += braccio([sh, (x + 25, yc + 4), (x + 23, yc - 3)], abito["manica"], mano=False)
        out += spada(sciabola, 3.8)
        out += mano(x + 23, yc - 3)
    return out


def re(seme):
    x, y, yc, k = 50, 35, 56, 1.3
    abito = {
        "denari": dict(manto=ROSSO, veste=BLU, capelli=GIALLO, barba="piena", chiusa=False),
        "coppe": dict(manto=BLU, veste=ROSSO, capelli=OCRA, barba="forcuta", chiusa=True),
        "bastoni": dict(manto=GIALLO, veste=BLU, capelli=INK, barba="punta", chiusa=False),
        "spade": dict(manto=ROSSO, veste=CELESTE, capelli=BIANCO, barba="forcuta", chiusa=True),
    }[seme]
    out = []
    if seme == "bastoni":
        out += bastone((x + 21, 86), (x + 25, 9), 5)
    out += busto_re(x, yc, abito["manto"], abito["veste"], fregio=GIALLO if abito["veste"] != GIALLO else ROSSO)
    out += testa(x, y, k, volto(x, y, abito["capelli"], chioma="lunghi", barba=abito["barba"])
                 + corona_re(x, y, abito["chiusa"]))
    manica = [(x + 14, 86), (x + 19, 78), (x + 22, 73)]
    if seme == "denari":
        out += moneta(10, x + 23, 62)
        hand = (x + 23, 72)
    elif seme == "coppe":
        out += coppa(28, x + 23, 55)
        hand = (x + 23, 68)
        manica = [(x + 14, 86), (x + 19, 76), (x + 22, 70)]
    elif seme == "bastoni":
        hand = (x + 23.5, 66)
        manica = [(x + 14, 86), (x + 19, 74), (x + 22.5, 69)]
    else:
        hand = (x + 24, 70)
        manica = [(x + 14, 86), (x + 19, 79), (x + 22.5, 74)]
    out += braccio(manica, abito["manto"], w=7.5, mano=False)
    if seme == "spade":
        out += spada(dritta((x + 24, 64), (x + 24, 7)), 5.2, grip=9)
    out += mano(*hand)
    return out


FIGURE = {8: ("FANTE", fante), 9: ("CAVAL.", cavaliere), 10: ("RE", re)}


def figura(seme, v):
    titolo, disegna = FIGURE[v]
    nome = f"{titolo} DI {NOME_SEME[seme]}"
    meta = keyed(disegna(seme), id="f")
    corpo = [use("f"), use("f", transform=f"rotate(180 {num(CX)} {num(CY)})")]
    return group(corpo + [keyed(fascia_nome(nome))]), [meta]


# --------------------------------------------------------------------------
# Back, panel and title

NOTTE = "#17306b"
VERDE = "#26b04a"
ORO = "#f3c623"


def dorso():
    """The back standing up, 96 x 155: a lattice on deep blue inside a gilt
    frame, a rosette in an oval at the centre."""
    w, h = 96, 155
    cx, cy = w / 2, h / 2
    out = [rect(0.5, 0.5, w - 1, h - 1, BIANCO, rx=5, stroke=GRIGIO, stroke_width=1),
           rect(4.5, 4.5, w - 9, h - 9, NOTTE, rx=2.5, stroke="none")]
    box = (9.5, 9.5, w - 9.5, h - 9.5)
    passo = 8.5
    righe = []
    for sgn in (1, -1):
        for i in range(-30, 31):
            c = (cx + i * passo, cy)
            d = (1, sgn * 1.35)
            seg = clip_segment(add(c, d, -200), add(c, d, 200), box)
            if seg:
                righe.append(f"M{num(seg[0][0])},{num(seg[0][1])}L{num(seg[1][0])},{num(seg[1][1])}")
    out.append(path("".join(righe), "none", stroke="#5a7ccc", stroke_width=0.7))
    # a small lozenge where the lines cross
    dy = passo * 1.35
    nodi = []
    for i in range(-12, 13):
        for j in range(-12, 13):
            x = cx + (i + j) * passo / 2
            y = cy + (j - i) * dy / 2
            if box[0] + 2 < x < box[2] - 2 and box[1] + 2 < y < box[3] - 2:
                nodi.append(f"M{num(x)},{num(y - 1.6)}l1.1,1.6l-1.1,1.6l-1.1,-1.6z")
    out.append(path("".join(nodi), ORO, stroke="none"))
    out.append(rect(8, 8, w - 16, h - 16, "none", stroke=ORO, stroke_width=1.2))
    out.append(rect(10.2, 10.2, w - 20.4, h - 20.4, "none", stroke=ORO, stroke_width=0.5))
    for x, y in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
        out.append(circle(x, y, 2.6, ROSSO, stroke=ORO, stroke_width=0.8))
    # centre: an oval cartouche with an eight-point rosette
    out.append(ellipse(cx, cy, 21, 28, NOTTE, stroke=ORO, stroke_width=1.4))
    out.append(ellipse(cx, cy, 18, 25, "none", stroke=ORO, stroke_width=0.5))
    stella = []
    for i in range(16):
        a = math.pi * i / 8 - math.pi / 2
        r = 15 if i % 2 == 0 else 6
        if i % 4 == 2:
            r = 11
        stella.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 1.25))
    out.append(poly(stella, ORO, stroke=INK, stroke_width=0.5))
    out.append(circle(cx, cy, 5, ROSSO, stroke=INK, stroke_width=0.5))
    out.append(circle(cx, cy, 2.2, ORO, stroke=INK, stroke_width=0.4))
    for sgn in (-1, 1):
        for k in (0.55, 0.8):
            out.append(circle(cx, cy + sgn * 28 * k * 1.0 + sgn * 2, 0.9, ORO, stroke="none"))
    return out


def dorsi():
    body = "".join(dorso())
    return svg(96, 155, body), svg(155, 96, group(body, transform="translate(155 0) rotate(90)"))


def avviso():
    w, h = 571, 323
    out = [rect(2.5, 2.5, w - 5, h - 5, "#000000", rx=18, stroke=VERDE, stroke_width=5),
           # Low on the panel: the statistics buttons stand across its top.
           text(w / 2, 290, "Cartavolo", 36, ORO, SERIF, "bold")]
    return svg(w, h, "".join(out))


def testo():
    w, h = 154, 72
    out = [rect(1.5, 1.5, w - 3, h - 3, "#000000", rx=9, stroke=VERDE, stroke_width=3),
           text(w / 2, 37, "Cartavolo", 25, ORO, SERIF, "bold"),
           line((30, 45.5), (w - 30, 45.5), stroke=VERDE, sw=1),
           text(w / 2, 60, "Lumarvento", 11.5, BIANCO, SANS)]
    return svg(w, h, "".join(out))


# --------------------------------------------------------------------------

def faccia(card_id):
    seme = SEMI[(card_id - 1) // 10]
    v = card_id % 10 or 10
    if v == 1:
        return carta(keyed(ASSI[seme]() + motti(seme)), 1, seme)
    if 2 <= v <= 7:
        body, defs = PIP[seme](v)
        return carta(body, v, seme, defs)
    body, defs = figura(seme, v)
    return carta(body, v + 3, seme, defs)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "carte")
    os.makedirs(out, exist_ok=True)
    files = {f"{i:02d}.svg": faccia(i) for i in range(1, 41)}
    files["dorsov.svg"], files["dorsoo.svg"] = dorsi()
    files["avviso.svg"] = avviso()
    files["testo.svg"] = testo()
    for name, body in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(body)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
