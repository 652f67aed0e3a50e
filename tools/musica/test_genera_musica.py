# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks on the songs and the card sound: the files in assets/ are what the
tools make, and they are what the game expects.

    python3 tools/musica/test_genera_musica.py
"""

import os
import struct
import sys
import tempfile
import unittest
import wave

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_carta  # noqa: E402
import genera_musica  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def eventi(dati):
    """(format, [[(channel, command, data...)]]) of a standard MIDI file."""
    assert dati[:4] == b"MThd"
    _, formato, n, _ = struct.unpack(">IHHH", dati[4:14])
    pos, tracce = 14, []
    for _ in range(n):
        assert dati[pos:pos + 4] == b"MTrk"
        (lung,) = struct.unpack(">I", dati[pos + 4:pos + 8])
        fine, pos, traccia = pos + 8 + lung, pos + 8, []
        while pos < fine:
            while dati[pos] & 0x80:       # delta time
                pos += 1
            pos += 1
            s = dati[pos]
            if s == 0xFF:
                lung_meta = dati[pos + 2]
                traccia.append(("meta", dati[pos + 1]))
                pos += 3 + lung_meta
            else:
                n_dati = 1 if s & 0xF0 in (0xC0, 0xD0) else 2
                traccia.append((s & 0x0F, s & 0xF0) + tuple(dati[pos + 1:pos + 1 + n_dati]))
                pos += 1 + n_dati
        assert pos == fine
        tracce.append(traccia)
    return formato, tracce


class Brani(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.durate = genera_musica.genera(cls.dir.name)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_assets_match_the_generator(self):
        cartella = os.path.join(ASSETS, "music")
        self.assertEqual(sorted(os.listdir(cartella)), sorted(self.durate))
        for nome in self.durate:
            with self.subTest(nome=nome):
                with open(os.path.join(self.dir.name, nome), "rb") as f:
                    atteso = f.read()
                with open(os.path.join(cartella, nome), "rb") as f:
                    self.assertEqual(f.read(), atteso, "run tools/musica/genera_musica.py")

    def test_eight_songs_of_a_minute_or_more(self):
        self.assertGreaterEqual(len(self.durate), 8)
        self.assertLessEqual(len(self.durate), 17)
        for nome, secondi in self.durate.items():
            with self.subTest(nome=nome):
                self.assertTrue(nome.endswith(".mid"))
                self.assertGreaterEqual(secondi, 60)

    def test_melody_bass_and_chords_each_on_its_instrument(self):
        for nome in self.durate:
            with open(os.path.join(self.dir.name, nome), "rb") as f:
                formato, tracce = eventi(f.read())
            with self.subTest(nome=nome):
                self.assertEqual(formato, 1)
                strumenti, note = {}, {}
                for traccia in tracce:
                    for e in traccia:
                        if e[0] == "meta":
                            continue
                        if e[1] == 0xC0:
                            strumenti[e[0]] = e[2]
                        if e[1] == 0x90 and e[3] > 0:
                            note[e[0]] = note.get(e[0], 0) + 1
                # melody, chords and bass, each with its program and its notes
                for canale in (0, 1, 2):
                    self.assertIn(canale, strumenti)
                    self.assertGreater(note.get(canale, 0), 20)

    def test_a_bar_that_does_not_add_up_is_refused(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("titolo: x\ntempo: 100\nmetro: 3/4\nmelodia: 0\nschema: valzer\n"
                    "forma: A\n[A]\nnote: C4/4 C4/4 C4/4 | C4/2\naccordi: C | C\n")
        try:
            with self.assertRaisesRegex(genera_musica.Errore, "bar 2"):
                genera_musica.componi(f.name)
        finally:
            os.unlink(f.name)

    def test_sharps_are_notes_and_comments_are_not(self):
        self.assertEqual(genera_musica.altezza("C4"), 60)
        self.assertEqual(genera_musica.altezza("F#5"), 78)
        self.assertEqual(genera_musica.altezza("Bb3"), 58)
        self.assertEqual(genera_musica.COMMENTO.sub("", "note: F#4/8 C5/4 # a note").strip(),
                         "note: F#4/8 C5/4")
        self.assertEqual(genera_musica.durata("4."), 1.5)
        self.assertEqual(genera_musica.durata("2+8"), 2.5)


class Carta(unittest.TestCase):
    def test_a_short_soft_snap_matching_the_asset(self):
        with tempfile.TemporaryDirectory() as d:
            percorso = os.path.join(d, "carta.wav")
            genera_carta.scrivi(percorso)
            with open(percorso, "rb") as f, open(os.path.join(ASSETS, "carta.wav"), "rb") as g:
                self.assertEqual(f.read(), g.read(), "run tools/musica/genera_carta.py")
            with wave.open(percorso) as w:
                self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()),
                                 (1, 2, 44100))
                n = w.getnframes()
                campioni = struct.unpack("<%dh" % n, w.readframes(n))
        self.assertLess(n / 44100, 0.2)
        picco = max(abs(c) for c in campioni) / 32767
        self.assertTrue(0.3 < picco < 0.7, picco)
        # loud at the start, silent at the end
        self.assertGreater(max(abs(c) for c in campioni[:441]), 0.2 * 32767)
        self.assertEqual(campioni[-1], 0)


if __name__ == "__main__":
    unittest.main()
