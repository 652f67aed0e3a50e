# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks on the card pictures: what the game loads, in SVG Qt can draw.

    python3 tools/carte/test_genera_carte.py
"""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_carte  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}href"
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "carte")

# What Qt's SVG Tiny renderer draws; anything else is silently dropped.
AMMESSI = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "use", "text", "linearGradient", "radialGradient", "stop"}

MISURE = {"dorsov.svg": (96, 155), "dorsoo.svg": (155, 96), "avviso.svg": (571, 323),
          "testo.svg": (154, 72)}


class Carte(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        genera_carte.main(["genera_carte.py", cls.dir.name])
        cls.nomi = sorted(os.listdir(cls.dir.name))
        cls.radici = {n: ET.parse(os.path.join(cls.dir.name, n)).getroot() for n in cls.nomi}

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_every_picture_with_its_size(self):
        attesi = [f"{i:02d}.svg" for i in range(1, 41)] + list(MISURE)
        self.assertEqual(self.nomi, sorted(attesi))
        for nome, radice in self.radici.items():
            w, h = MISURE.get(nome, (100, 186))
            with self.subTest(nome=nome):
                self.assertEqual((radice.get("width"), radice.get("height")), (str(w), str(h)))
                self.assertEqual(radice.get("viewBox"), f"0 0 {w} {h}")

    def test_only_what_qt_draws(self):
        for nome, radice in self.radici.items():
            ids = {e.get("id") for e in radice.iter() if e.get("id")}
            for e in radice.iter():
                with self.subTest(nome=nome, tag=e.tag):
                    self.assertIn(e.tag.replace(SVG, ""), AMMESSI)
                    self.assertNotIn("class", e.attrib)
                    self.assertNotIn("style", e.attrib)
                    if e.tag == SVG + "use":
                        ref = e.get(XLINK, "")
                        self.assertTrue(ref.startswith("#") and ref[1:] in ids, ref)
                    if e.tag == SVG + "text":
                        self.assertIn(e.get("font-family"), ("DejaVu Sans", "DejaVu Serif"))

    def test_corner_index_and_name_band(self):
        semi = ["DANARI", "COPPE", "BASTONI", "SPADE"]
        titoli = {8: "FANTE", 9: "CAVAL.", 10: "RE"}
        motto = {"DANARI": "AMICI", "COPPE": "MORBIN", "BASTONI": "BASTONATE", "SPADE": "SPADA"}
        for i in range(1, 41):
            radice = self.radici[f"{i:02d}.svg"]
            valore = i % 10 or 10
            indice = next(e for e in radice.iter() if e.get("id") == "i").find(SVG + "text")
            altri = [t.text for t in radice.iter(SVG + "text") if t is not indice]
            with self.subTest(carta=i):
                self.assertEqual(indice.text, str(valore if valore <= 7 else valore + 3))
                # the index is shown twice, the second turned end over end
                usi = [u for u in radice.iter(SVG + "use") if u.get(XLINK) == "#i"]
                self.assertEqual([u.get("transform") for u in usi], [None, "rotate(180 50 93)"])
                seme = semi[(i - 1) // 10]
                if valore >= 8:
                    self.assertEqual(altri, [f"{titoli[valore]} DI {seme}"])
                elif valore == 1:
                    self.assertTrue(any(motto[seme] in t for t in altri), altri)
                else:
                    self.assertEqual(altri, [])

    def test_pip_cards_show_their_value(self):
        def segni(radice, seme):
            corpo = [e for e in radice if e.tag != SVG + "defs"]
            tutti = [e for c in corpo for e in c.iter()]
            if seme in (0, 1):   # coins and cups: one <use> of the pip each
                return sum(e.tag == SVG + "use" and e.get(XLINK) == "#p" for e in tutti)
            if seme == 2:        # batons: one round-ended coloured staff each
                return sum(e.tag == SVG + "line" and e.get("stroke-linecap") == "round"
                           and e.get("stroke") in (genera_carte.ROSSO, genera_carte.BLU) for e in tutti)
            return sum(e.tag == SVG + "polygon" and e.get("fill") == genera_carte.CELESTE for e in tutti)

        for seme in range(4):
            for valore in range(2, 8):
                with self.subTest(seme=seme, valore=valore):
                    self.assertEqual(segni(self.radici[f"{seme * 10 + valore:02d}.svg"], seme), valore)

    def test_assets_match_the_generator(self):
        for nome in self.nomi:
            with self.subTest(nome=nome):
                with open(os.path.join(self.dir.name, nome), encoding="utf-8") as f:
                    atteso = f.read()
                with open(os.path.join(ASSETS, nome), encoding="utf-8") as f:
                    self.assertEqual(f.read(), atteso, "run tools/carte/genera_carte.py")


if __name__ == "__main__":
    unittest.main()
