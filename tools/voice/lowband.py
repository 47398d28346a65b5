# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the low thump out of the voice's raw synthesis.

Where a vowel meets the consonant after it (the s of "bus", the sh of
"fish", the k of "duck", the closure of the g of "fog"), the voice goes on
driving its pitch pulses into the first 10 to 20 ms of the consonant, whose
spectrum passes little but the lowest band. What comes out is a near-pure
tone at the pitch, about 150 Hz, that swells up to 20 dB above the vowel for
30 to 60 ms: a thump. It is in the voice's own output, before anything else
touches the sound, with the voice's engine at its own settings.

The fix works on the band below LOW_HZ only, and only in the frames where it
is too loud: it is lowered until that band either carries less than the rest
of the frame or leaves the frame no louder than the word's median voiced frame.
Everywhere else the sound is left exactly as the voice made it.
Standard library and sox only; the same input gives the same samples.
"""
import math
import statistics
import subprocess

import pcm

LOW_HZ = 250            # the band the thump lives in
FRAME = 0.02            # seconds a level is measured over
HOP = 0.01              # seconds between frames
VOICED_RANGE_DB = 30.0  # a voiced frame is at most this far under the loudest frame ...
VOICED_MAX_CROSSINGS = 2500  # ... and crosses zero fewer times a second than this (no hiss)
CAP_DB = 0.0            # how loud a low-band frame may be against the median voiced frame
SHARE = 1.0             # the low band may carry this much of what the rest of a frame carries
SMOOTH = 0.01           # seconds over which the gain changes


def low_band(raw_path, rate, out_path):
    """The band below LOW_HZ of a raw file written with pcm.raw_format(), without
    delay: the filter runs forwards and then backwards over the sound."""
    subprocess.run(["sox", "-D"] + pcm.raw_format(rate) + [raw_path]
                   + pcm.raw_format(rate) + [out_path, "lowpass", str(LOW_HZ), "reverse",
                                             "lowpass", str(LOW_HZ), "reverse"], check=True)
    return pcm.read_raw(out_path)


def _frames(samples, rate):
    n = int(rate * FRAME)
    hop = int(rate * HOP)
    return n, [(i, i + n) for i in range(0, len(samples) - n + 1, hop)]


def _energy(samples, lo, hi):
    return sum(s * s for s in samples[lo:hi]) / max(1, hi - lo)


def median_voiced_energy(samples, rate):
    """Mean square of the word's median voiced frame."""
    n, frames = _frames(samples, rate)
    energies = [_energy(samples, lo, hi) for lo, hi in frames]
    if not energies:
        return 0.0
    floor = max(energies) * 10.0 ** (-VOICED_RANGE_DB / 10.0)
    voiced = [e for (lo, hi), e in zip(frames, energies)
              if e > 0 and e >= floor
              and sum(1 for a, b in zip(samples[lo:hi], samples[lo + 1:hi]) if (a < 0) != (b < 0))
              < VOICED_MAX_CROSSINGS * FRAME]
    return statistics.median(voiced) if voiced else 0.0


def frame_gains(samples, low, rate):
    """Gain of the low band in each frame (1.0 where it is left alone)."""
    allowed = median_voiced_energy(samples, rate) * 10.0 ** (CAP_DB / 10.0)
    n, frames = _frames(samples, rate)
    gains = []
    for lo, hi in frames:
        e_low = _energy(low, lo, hi)
        e_rest = sum((s - l) ** 2 for s, l in zip(samples[lo:hi], low[lo:hi])) / n
        target = max(SHARE * e_rest, allowed - e_rest)
        gains.append(1.0 if e_low <= target or e_low == 0 else math.sqrt(target / e_low))
    return frames, gains


def remove_thump(samples, rate, path, passes=6):
    """The samples with the low band lowered where it thumps, and the largest
    cut in dB (0.0 when nothing was changed). path names a work file. Each
    pass measures the low band again: the band's filter spreads a gain that
    changes within a few milliseconds, so one pass leaves part of a thump."""
    out, total = list(samples), [1.0] * len(samples)
    for _ in range(passes):
        pcm.write_raw(path, out)
        low = low_band(path, rate, path[:-4] + ".low.raw")
        frames, gains = frame_gains(out, low, rate)
        if not gains or min(gains) >= 1.0:
            break
        # Each sample takes the smallest gain of the frames it lies in, and
        # the gain moves smoothly from frame to frame.
        per_sample = [1.0] * len(out)
        for (lo, hi), g in zip(frames, gains):
            for i in range(lo, hi):
                per_sample[i] = min(per_sample[i], g)
        half = max(1, int(rate * SMOOTH / 2))
        running = [0.0]
        for g in per_sample:
            running.append(running[-1] + g)
        for i in range(len(out)):
            lo, hi = max(0, i - half), min(len(out), i + half + 1)
            g = (running[hi] - running[lo]) / (hi - lo)
            if g < 1.0:
                out[i] -= (1.0 - g) * low[i]
                total[i] *= g
    return out, -pcm.db(min(total, default=1.0))
