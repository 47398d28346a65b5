# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Samples of a recording or effect between sox and the delivered WAV file.

sox renders every sound into a raw file of 32-bit samples with headroom; the
last steps happen here on the samples themselves, so that nothing can change a
level after it has been measured: the fades, the one gain that sets the
loudness (held under the peak and jump limits), the padding and the rounding
to 16-bit PCM. Standard library only; the same input gives the same bytes.
"""
import array
import math
import sys
import wave

FULL_SCALE = 32768
PEAK_LIMIT_DB = -1.0        # no delivered sample louder than this
JUMP_LIMIT = 0.25           # largest step between neighbouring samples, of full scale
SAFETY_DB = 0.05            # kept clear of both limits so that rounding cannot cross them


def raw_format(rate):
    """The sox output options of the raw files that read_raw() reads."""
    return ["-t", "raw", "-r", str(rate), "-b", "32", "-e", "signed-integer", "-c", "1", "-L"]


def read_raw(path):
    """Samples of a raw file written with raw_format(), as floats (1.0 = full scale)."""
    data = array.array("i")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return [s / 2147483648.0 for s in data]


def write_raw(path, samples):
    """Writes samples (1.0 = full scale) in the format read_raw() reads."""
    data = array.array("i", (max(-2147483648, min(2147483647, round(s * 2147483648.0)))
                             for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    with open(path, "wb") as f:
        f.write(data.tobytes())


def db(value):
    return 20.0 * math.log10(value) if value > 0 else -math.inf


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def peak(samples):
    return max((abs(s) for s in samples), default=0.0)


def max_jump(samples):
    return max((abs(b - a) for a, b in zip(samples, samples[1:])), default=0.0)


def frame_levels(samples, rate, seconds=0.02):
    """RMS of consecutive frames of the given length."""
    n = max(1, int(rate * seconds))
    return [rms(samples[i:i + n]) for i in range(0, len(samples) - n + 1, n)]


def fade(samples, rate, fade_in, fade_out):
    """Half-cosine fades: from silence over fade_in seconds, and to silence
    over the last fade_out seconds (the last sample is zero)."""
    out = list(samples)
    n_in = min(len(out), int(rate * fade_in))
    for i in range(n_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    n_out = min(len(out), int(rate * fade_out))
    for i in range(n_out):
        out[len(out) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def ramp_gain(samples, rate, start, ramp, gain_db, end=None):
    """Raises the sound from start seconds on (up to end seconds, or to its end)
    by gain_db, reached over ramp seconds after start and left over ramp
    seconds before end."""
    g = 10.0 ** (gain_db / 20.0)
    first = int(rate * start)
    last = len(samples) if end is None else min(len(samples), int(rate * end))
    n = max(1, int(rate * ramp))
    out = list(samples)
    for i in range(max(0, first), last):
        t = min(1.0, (i - first) / n)
        if end is not None:
            t = min(t, (last - i) / n)
        out[i] *= 1.0 + (g - 1.0) * t
    return out


def soften_steps(samples, rate, step_limit, passes=8):
    """Smooths the few places where neighbouring samples differ by more than
    step_limit (a click of the synthesiser, a sharp glottal onset): around
    each one a moving average is blended in under a short window, so that
    the sound elsewhere is left exactly as it was."""
    half = max(2, int(rate * 0.001))
    out = list(samples)
    for taps in (5, 9, 17)[:passes]:
        for _ in range(passes):
            steps = [i for i in range(len(out) - 1) if abs(out[i + 1] - out[i]) > step_limit]
            if not steps:
                return out
            source = list(out)
            for centre in steps:
                for i in range(max(0, centre - half), min(len(out), centre + half + 2)):
                    lo, hi = max(0, i - taps // 2), min(len(out), i + taps // 2 + 1)
                    average = sum(source[lo:hi]) / (hi - lo)
                    w = 0.5 + 0.5 * math.cos(math.pi * (i - centre - 0.5) / (half + 1.5))
                    out[i] = source[i] + (average - source[i]) * w
    return out


def level_gain(samples, rms_db):
    """The gain in dB that brings samples to rms_db, lowered where needed so that
    no sample passes the peak limit and no step the jump limit."""
    want = rms_db - db(rms(samples))
    by_peak = PEAK_LIMIT_DB - SAFETY_DB - db(peak(samples))
    by_jump = db(JUMP_LIMIT) - SAFETY_DB - db(max_jump(samples))
    return min(want, by_peak, by_jump)


def to_pcm16(samples, gain_db):
    g = 10.0 ** (gain_db / 20.0)
    return [max(-FULL_SCALE, min(FULL_SCALE - 1, round(s * g * FULL_SCALE))) for s in samples]


def problems(pcm):
    """What breaks the delivery limits in 16-bit samples (empty when none)."""
    found = []
    top = max((abs(s) for s in pcm), default=0)
    if top > FULL_SCALE * 10.0 ** (PEAK_LIMIT_DB / 20.0):
        found.append(f"peak {db(top / FULL_SCALE):.2f} dBFS")
    step = max((abs(b - a) for a, b in zip(pcm, pcm[1:])), default=0)
    if step > JUMP_LIMIT * FULL_SCALE:
        found.append(f"jump {step / FULL_SCALE:.3f} of full scale")
    return found


def write_wav(path, rate, pcm):
    data = array.array("h", pcm)
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def deliver(samples, rate, path, rms_db, fade_in, fade_out, pad_to=0.0):
    """Fades, levels, pads with silence to pad_to seconds and writes 16-bit mono
    PCM. Returns the gain used in dB; stops the run when a limit is broken."""
    samples = fade(samples, rate, fade_in, fade_out)
    loudness = min(rms_db - db(rms(samples)), PEAK_LIMIT_DB - SAFETY_DB - db(peak(samples)))
    samples = soften_steps(samples, rate, JUMP_LIMIT * 10.0 ** ((-SAFETY_DB - loudness) / 20.0))
    gain = level_gain(samples, rms_db)
    pcm = to_pcm16(samples, gain)
    pcm += [0] * max(0, int(round(pad_to * rate)) - len(pcm))
    wrong = problems(pcm)
    if wrong:
        sys.exit(f"{path}: {', '.join(wrong)}")
    write_wav(path, rate, pcm)
    return gain
