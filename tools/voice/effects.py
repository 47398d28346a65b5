#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the program's sound effects with sox alone.

Writes resources/AUDIO/<NAME>.wav (PCM 16-bit mono 44100 Hz): two bells, a
bubbling sound, a button "ding", a card click, a gentle falling "lose"
phrase, a pop and a rising "win" arpeggio. Every sound is built from notes
described below, and ends in a fade to silence; no sample passes -1 dBFS.
The noise generator runs with a fixed seed and nothing is dithered, so
running again gives the same bytes.

Usage: tools/voice/effects.py
"""
import os
import subprocess
import tempfile

import pcm

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "AUDIO")
RATE = 44100
SOX = ["sox", "-D", "-R"]


class Builder:
    """Renders notes into temporary files and mixes them into one sound."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.count = 0

    def _path(self):
        self.count += 1
        return os.path.join(self.workdir, f"part{self.count}.wav")

    def _synth(self, length, wave, freq, effects):
        path = self._path()
        subprocess.run(SOX + ["-n", "-r", str(RATE), "-b", "32", "-e", "floating-point",
                              "-c", "1", path, "synth", "%.4f" % length, wave]
                       + ([str(freq)] if freq else []) + effects, check=True)
        return path

    def ring(self, freq, start, length, decay, volume, wave="sine"):
        """A struck tone: sounds from start for length seconds, falling by
        decay dB every second, with a short fade at its end."""
        # sox's logarithmic fade falls 100 dB over its span: stretch the span
        # so that the fall per second is the one asked for.
        span = 100.0 / decay
        return self._place(self._synth(span, wave, freq, [
            "fade", "l", "0", "%.4f" % span, "%.4f" % span,
            "trim", "0", "%.4f" % length,
            "fade", "q", "0.003", "-0", "%.4f" % min(0.05, length / 3),
            "vol", str(volume)]), start)

    def tone(self, freq, start, length, volume, wave="sine", attack=0.01, release=0.05):
        """A held tone with soft edges; freq may be a sweep such as '800:200'."""
        return self._place(self._synth(length, wave, freq, [
            "fade", "h", str(attack), "-0", str(release), "vol", str(volume)]), start)

    def noise(self, start, length, volume, band, colour="pinknoise"):
        """A short burst of filtered noise; band is (low Hz, high Hz)."""
        return self._place(self._synth(length, colour, None, [
            "sinc", "%d-%d" % band,
            "fade", "h", "0.002", "-0", "%.4f" % (length - 0.002), "vol", str(volume)]), start)

    def _place(self, path, start):
        if start <= 0:
            return path
        placed = self._path()
        subprocess.run(SOX + [path, placed, "pad", "%.4f" % start], check=True)
        return placed

    def write(self, name, parts, length, rms_db=-20.0, extra=(), fade_out=0.1):
        """Mixes parts, applies extra effects (a reverb rings on into the
        silence after the notes), cuts the sound to exactly length seconds
        ending in a fade of fade_out seconds to silence, and writes it at the
        loudness rms_db, clear of the peak and jump limits."""
        mixed = self._path()
        subprocess.run(SOX + (["-m"] + parts if len(parts) > 1 else parts)
                       + [mixed, "pad", "0", "%.4f" % length], check=True)
        fitted = mixed[:-4] + ".raw"
        subprocess.run(SOX + [mixed] + pcm.raw_format(RATE) + [fitted] + list(extra)
                       + ["trim", "0", "%.4f" % length, "norm", "-6"], check=True)
        pcm.deliver(pcm.read_raw(fitted), RATE, os.path.join(OUT, name + ".wav"),
                    rms_db, 0.0, fade_out)


def bell(b, fundamental, length, volume=1.0):
    """Inharmonic partials of a small bell; the higher ones die away faster."""
    partials = [(1.0, 1.0, 9), (2.0, 0.45, 14), (2.76, 0.3, 20), (4.07, 0.16, 30), (5.4, 0.08, 40)]
    return [b.ring(fundamental * r, 0, length, decay, volume * a) for r, a, decay in partials]


def note(name):
    """Frequency of a note name such as 'C5' (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitones = steps[name[0]] + 12 * (int(name[-1]) - 4) + (1 if "#" in name else 0)
    return round(440.0 * 2 ** (semitones / 12), 2)


def make_all(b):
    reverb = ["reverb", "25", "50", "60"]

    b.write("BELLHIGH", bell(b, note("E6"), 0.85), 0.85, extra=reverb, fade_out=0.25)
    b.write("BELLLOW", bell(b, note("E5"), 0.85), 0.85, extra=reverb, fade_out=0.25)

    # Bubbles: little upward "bloops" at unevenly spaced times and pitches.
    bloops = [(0.00, 420), (0.07, 620), (0.15, 520), (0.21, 760), (0.30, 480),
              (0.37, 900), (0.45, 640), (0.52, 820)]
    b.write("BUBBLES", [b.tone(f"{f}:{f * 2.2:.0f}", t, 0.06, 0.8, attack=0.005, release=0.03)
                        for t, f in bloops], 0.65, extra=reverb)

    # Button: a bright two-note "ding-ding" a fifth apart.
    b.write("BUTTON", [b.ring(note("A5"), 0, 0.14, 30, 1.0),
                       b.ring(note("A5") * 2, 0, 0.14, 45, 0.25),
                       b.ring(note("E6"), 0.09, 0.21, 25, 1.0),
                       b.ring(note("E6") * 2, 0.09, 0.21, 40, 0.25)], 0.3)

    # Click: a card turned over, a soft double tick.
    b.write("CLICK", [b.noise(0.0, 0.018, 1.0, (900, 5000)),
                      b.ring(1800, 0.0, 0.03, 150, 0.25),
                      b.noise(0.045, 0.03, 0.6, (1200, 6000))], 0.2, rms_db=-26.0)

    # Lose: three soft falling notes, flute-like (a triangle wave is mellow).
    falling = [(0.0, "G4"), (0.2, "E4"), (0.4, "C4")]
    parts = []
    for t, n in falling:
        f = note(n)
        held = 0.22 if t < 0.4 else 0.4
        parts.append(b.tone(f, t, held, 1.0, wave="triangle", attack=0.02, release=held * 0.6))
        parts.append(b.tone(f * 2, t, held, 0.12, attack=0.02, release=held * 0.6))
    b.write("LOOSE", parts, 0.85, rms_db=-23.0, extra=["lowpass", "2500"] + reverb,
            fade_out=0.15)

    # Pop: a quick downward sweep.
    b.write("POP", [b.tone("900:180", 0, 0.07, 1.0, attack=0.002, release=0.06),
                    b.noise(0, 0.01, 0.3, (500, 3000))], 0.2)

    # Win: a rising major arpeggio on plucked strings with a bright top.
    arpeggio = [(0.0, "C5"), (0.09, "E5"), (0.18, "G5"), (0.27, "C6")]
    parts = []
    for i, (t, n) in enumerate(arpeggio):
        last = i == len(arpeggio) - 1
        length = 0.55 if last else 0.3
        parts.append(b.ring(note(n), t, length, 10 if last else 16, 1.0, wave="pluck"))
        parts.append(b.ring(note(n) * 2, t, length, 18, 0.3))
    # The plucked strings are bright: take the edge off their top.
    b.write("WIN", parts, 0.85, extra=["lowpass", "5000"] + reverb, fade_out=0.2)


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="effects-") as workdir:
        make_all(Builder(workdir))
    for name in sorted(os.listdir(OUT)):
        print(name)


if __name__ == "__main__":
    main()
