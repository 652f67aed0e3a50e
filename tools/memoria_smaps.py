#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a running process's resident memory lies, from /proc/PID/smaps:
the heap, other anonymous memory, shared memory (the X backing stores), the
code and data of each library, fonts and other mapped files.

  memoria_smaps.py PID [--librerie N]   the totals by kind, in KiB; with
                                        --librerie, the N largest libraries"""
import collections
import re
import sys


def tipo(percorso):
    if percorso == "[heap]":
        return "heap"
    if percorso.startswith("/SYSV") or percorso.startswith("/dev/shm") or "memfd:" in percorso:
        return "shared memory"
    if percorso.startswith("[") or percorso == "":
        return "anonymous"
    if re.search(r"\.so(\.|$)", percorso):
        return "libraries"
    if re.search(r"\.(ttf|otf|pcf|pfb)(\.gz)?$", percorso, re.I):
        return "fonts"
    return "other files"


def leggi(pid):
    rss = collections.Counter()
    librerie = collections.Counter()
    percorso = None
    with open(f"/proc/{pid}/smaps") as f:
        for riga in f:
            campi = riga.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", riga):
                percorso = " ".join(campi[5:])
            elif campi[0] == "Rss:":
                kib = int(campi[1])
                rss[tipo(percorso)] += kib
                if tipo(percorso) == "libraries":
                    librerie[percorso.rsplit("/", 1)[-1]] += kib
    return rss, librerie


def main():
    if len(sys.argv) not in (2, 4) or (len(sys.argv) == 4 and sys.argv[2] != "--librerie"):
        sys.exit(__doc__)
    rss, librerie = leggi(sys.argv[1])
    for k, v in rss.most_common():
        print(f"{k:15} {v:7}")
    print(f"{'total':15} {sum(rss.values()):7}")
    if len(sys.argv) == 4:
        for k, v in librerie.most_common(int(sys.argv[3])):
            print(f"  {k:40} {v:6}")


if __name__ == "__main__":
    main()
