#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speaks every word and letter of the program with festival's slt HTS voice.

Writes resources/WORDS/<NAME>.wav and resources/LETTERS/<A-Z>.wav: PCM 16-bit
mono 44100 Hz, trimmed to the spoken sound and brought to one loudness. All
the work on the sound happens at the voice's own rate (32000 Hz), and the
finished sound is resampled once, at the end. The low thump the voice makes
where a vowel meets the consonant after it is taken out (lowband.py); a word
that begins or ends in a weak fricative (f, th), or ends in a faint release,
has that sound lifted so that it is heard; every recording fades in and out
of silence, and no sample passes -1 dBFS or jumps by more than a quarter of
full scale.

The speaking rate of each recording is chosen from a first synthesis at the
normal rate, so that short words are slowed down (clearer) and long phrases
still fit their length limits. Everything is deterministic: running again
gives the same bytes.

Usage: tools/voice/generate.py [--only NAME ...]
"""
import argparse
import os
import subprocess
import sys
import tempfile

import lowband
import pcm

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WORDS_TSV = os.path.join(HERE, "words.tsv")
LEXICON = os.path.join(HERE, "lexicon.scm")
OUT_WORDS = os.path.join(ROOT, "resources", "WORDS")
OUT_LETTERS = os.path.join(ROOT, "resources", "LETTERS")

VOICE = "voice_cmu_us_slt_arctic_hts"
ENGINE_SETTINGS = []   # extra (option, value) pairs for the voice's engine
WORD_RATE = 0.85       # a little slower than the voice's normal speed
LETTER_RATE = 0.75
VOICE_RATE = 32000      # the rate the voice speaks at; all work on the sound happens at it
RATE = 44100            # the delivered rate
TARGET_RMS_DB = -20.0   # loudness of every recording (RMS of the trimmed sound)
LEAD_IN, LEAD_OUT = 0.03, 0.06   # silence kept before and after the sound, seconds
FADE_IN, FADE_OUT = 0.01, 0.03   # seconds
# Word-initial and word-final fricatives that the voice makes too faint, the
# final releases it makes too faint, and how far under the loudest part of the
# vowel they are brought (the lift is never a cut).
WEAK_FRICATIVES = ("f", "th")
WEAK_RELEASES = ("t", "k", "p", "g", "d")
FRICATIVE_UNDER_VOWEL_DB = -24.0
FRICATIVE_MAX_LIFT_DB = 20.0
RELEASE_MAX_LIFT_DB = 30.0   # a release is short: its silence before it stays quiet
FRICATIVE_RAMP = 0.02   # seconds over which the lift comes in
FRAME = 0.01            # seconds a level is measured over
VOWEL_DROP_DB = 20.0    # the fricative starts where the level falls this far
TIMING_SLACK = 0.04     # seconds the voice's phone times may be off the sound
GAP_DEPTH_DB = 12.0     # a gap before a final fricative is this far under the fricative ...
GAP_KEPT = 0.01         # ... and is shortened to this many seconds


class Span:
    """Where the voice put the sounds of one recording, in seconds of its raw output."""

    def __init__(self, start, end, first, first_end, last, last_start):
        self.start, self.end = start, end                   # first sound's start, last one's end
        self.first, self.first_end = first, first_end       # the first sound and its end
        self.last, self.last_start = last, last_start       # the last sound and its start


class Item:
    """One recording: what festival is told to say and the length it must have."""

    def __init__(self, name, outdir, utterance, shortest, longest, rate):
        self.name = name
        self.outdir = outdir
        self.utterance = utterance      # scheme expression building the utterance
        self.shortest = shortest        # seconds; shorter sounds get trailing silence
        self.longest = longest          # seconds; longer ones are spoken faster
        self.rate = rate                # speaking rate, 1.0 is the voice's normal one


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def load_words():
    items = []
    with open(WORDS_TSV, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            name, shown = cols[0], cols[1]
            spoken = cols[2] if len(cols) > 2 and cols[2] else shown
            rate = float(cols[3]) if len(cols) > 3 and cols[3] else WORD_RATE
            utt = "(Utterance Text %s)" % scheme_string(spoken)
            items.append(Item(name, OUT_WORDS, utt, 0.45, 1.25, rate))
    return items


def load_letters():
    items = []
    for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        # Said as a noun, so that "A" is the letter's name and not the article.
        utt = "(Utterance Words ((%s ((pos nn)))))" % c.lower()
        items.append(Item(c, OUT_LETTERS, utt, 0.45, 0.7, LETTER_RATE))
    return items


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, **kw)


def synthesise(items, rates, workdir):
    """Runs festival once for all items.

    Returns {key: (raw wav path, Span)}; the times come from the voice's own
    phone timing, so trimming to them never cuts a quiet first or last sound
    (an /f/, the release of a /p/)."""
    script = [f"({VOICE})", f'(load {scheme_string(LEXICON)})',
              "(set! base_params hts_engine_params)",
              # Prints where the sounds between the leading and trailing pause
              # lie, the first sound's name and end, and the last sound's name
              # and start.
              "(define (sound_span u)"
              "  (let ((segs (utt.relation.items u 'Segment)) (start 0) (end 0)"
              "        (first \"pau\") (first_end 0) (last \"pau\") (last_start 0))"
              "    (if (string-equal (item.name (car segs)) \"pau\")"
              "        (set! start (item.feat (car segs) \"end\")))"
              "    (mapcar (lambda (s) (if (not (string-equal (item.name s) \"pau\"))"
              "                            (begin (if (string-equal first \"pau\")"
              "                                       (begin (set! first (item.name s))"
              "                                              (set! first_end (item.feat s \"end\"))))"
              "                                   (set! end (item.feat s \"end\"))"
              "                                   (set! last (item.name s))"
              "                                   (set! last_start (item.feat s \"start\")))))"
              "            segs)"
              "    (format t \"span %f %f %s %f %s %f\\n\" start end first first_end"
              "            last last_start)))"]
    paths = {}
    for it in items:
        key = (it.name, it.outdir)
        prefix = "L" if it.outdir == OUT_LETTERS else "W"
        paths[key] = os.path.join(workdir, f"{prefix}_{it.name}.wav")
        script += [
            '(set! hts_engine_params (append base_params (list %s (list "-r" %.4f))))'
            % (" ".join('(list "%s" %s)' % kv for kv in ENGINE_SETTINGS), rates[key]),
            f"(set! u {it.utterance})",
            "(utt.synth u)",
            f"(utt.save.wave u {scheme_string(paths[key])} 'riff)",
            "(sound_span u)",
        ]
    scm = os.path.join(workdir, "speak.scm")
    with open(scm, "w") as f:
        f.write("\n".join(script) + "\n")
    spans = [Span(float(start), float(end), first, float(first_end), last, float(last_start))
             for _, start, end, first, first_end, last, last_start in
             (line.split() for line in run(["festival", "-b", scm]).stdout.splitlines()
              if line.startswith("span "))]
    if len(spans) != len(items):
        sys.exit("festival did not speak every item")
    return {key: (path, span) for (key, path), span in zip(paths.items(), spans)}


def trim(raw, start, end, out):
    """Keeps the sound from start to end (seconds) with a little air around
    it, without the low rumble below the voice, at the voice's own rate;
    returns the samples and the time the kept sound begins at in the raw
    one. The level is left well under full scale so that the lifts and the
    resampler's overshoot are kept; the delivered level is set last, on the
    samples."""
    begin = max(0.0, start - LEAD_IN)
    run(["sox", "-D", raw] + pcm.raw_format(VOICE_RATE) + [out,
         "highpass", "70",
         "trim", "%.4f" % begin, "%.4f" % (end + LEAD_OUT - begin),
         "norm", "-6"])
    return pcm.read_raw(out), begin


def resample(samples, path):
    """The samples at the delivered rate: the one resampling of the sound."""
    pcm.write_raw(path, samples)
    run(["sox", "-D"] + pcm.raw_format(VOICE_RATE) + [path] + pcm.raw_format(RATE)
        + [path[:-4] + ".out.raw", "rate", "-v", str(RATE)])
    return pcm.read_raw(path[:-4] + ".out.raw")


def vowel_end(levels, onset):
    """Index of the first frame at or after onset (seconds, less the slack)
    whose level falls far below the loudest frame before it, or None."""
    for i in range(max(1, int((onset - TIMING_SLACK) / FRAME)), len(levels)):
        if levels[i] < max(levels[:i]) * 10.0 ** (-VOWEL_DROP_DB / 20.0):
            return i
    return None


def lift_from(samples, start, sound, vowel, most, end=None):
    """Raises the sound from frame start on (up to frame end, or to its end)
    so that a frame of level sound is FRICATIVE_UNDER_VOWEL_DB under vowel, by
    most dB at most; returns the samples and the lift."""
    lift = max(0.0, min(most, FRICATIVE_UNDER_VOWEL_DB - pcm.db(sound / vowel)))
    if not lift:
        return samples, 0.0
    return pcm.ramp_gain(samples, VOICE_RATE, start * FRAME, FRICATIVE_RAMP, lift,
                         end=None if end is None else end * FRAME), lift


def close_gap(samples, onset, end):
    """Shortens a near-silence between the vowel and a final fricative (the
    voice leaves up to 80 ms of it before the th of "earth") to GAP_KEPT.
    onset and end are the voice's times for the fricative, in seconds."""
    levels = pcm.frame_levels(samples, VOICE_RATE, FRAME)
    i = vowel_end(levels, onset)
    last = min(len(levels), int((end + TIMING_SLACK) / FRAME) + 1)
    if i is None or i + 1 >= last:
        return samples
    quiet = max(levels[i:last]) * 10.0 ** (-GAP_DEPTH_DB / 20.0)
    hushed = [k for k in range(i, last) if levels[k] < quiet]
    if not hushed:
        return samples
    # The longest stretch of quiet frames in a row.
    best, first = (0, 0), hushed[0]
    for a, b in zip(hushed, hushed[1:] + [None]):
        if b != a + 1:
            best = max(best, (a + 1 - first, first))
            first = b
    frames, start = best
    cut = frames * FRAME - GAP_KEPT
    if cut <= 0:
        return samples
    n = int(VOICE_RATE * FRAME)
    keep_to = start * n + int(VOICE_RATE * GAP_KEPT / 2)
    resume = keep_to + int(VOICE_RATE * cut)
    return samples[:keep_to] + samples[resume:]


def lift_final(samples, onset, end, release):
    """Brings a faint last sound up to FRICATIVE_UNDER_VOWEL_DB under the
    loudest part of the word before it. onset and end are the voice's times
    for the sound, in seconds. A fricative starts where the level first falls
    far below the vowel, a little after or before onset; a release is the
    loudest burst after the stop's silence. Returns the samples and the lift
    in dB."""
    levels = pcm.frame_levels(samples, VOICE_RATE, FRAME)
    i = vowel_end(levels, onset)
    last = min(len(levels), int((end + TIMING_SLACK) / FRAME) + 1)
    if i is None or i >= last:
        return samples, 0.0
    vowel = max(levels[:i])
    if not release:
        return lift_from(samples, i, max(levels[i:last]), vowel, FRICATIVE_MAX_LIFT_DB)
    # The silence of the stop is the frame with the largest rise after it.
    rises = [(max(levels[k + 1:last]) / max(levels[k], 1e-12), k) for k in range(i, last - 1)]
    if not rises:
        return samples, 0.0
    _, silence = max(rises)
    return lift_from(samples, silence, max(levels[silence + 1:last]), vowel,
                     RELEASE_MAX_LIFT_DB)


def lift_initial(samples, end):
    """Brings a first weak fricative up to FRICATIVE_UNDER_VOWEL_DB under the
    loudest part of the word. end is the voice's time for the fricative's
    end, in seconds; the fricative itself ends where the level first rises
    close to the vowel, a little after or before it, and its level is
    measured before the vowel's onset. The lift stops over FRICATIVE_RAMP
    before that point, so the vowel keeps its level. Returns the samples and
    the lift in dB."""
    levels = pcm.frame_levels(samples, VOICE_RATE, FRAME)
    if not levels:
        return samples, 0.0
    vowel = max(levels)
    last = min(len(levels), int((end + TIMING_SLACK) / FRAME) + 1)
    rise = int(FRICATIVE_RAMP / FRAME)   # frames the vowel's onset takes
    for i in range(rise + 1, last):
        if levels[i] >= vowel * 10.0 ** (-VOWEL_DROP_DB / 20.0):
            return lift_from(samples, 0, max(levels[:i - rise]), vowel,
                             FRICATIVE_MAX_LIFT_DB, end=i)
    return samples, 0.0


def finish(samples, shortest, out):
    """Fades, brings the sound to the common loudness and writes the resource,
    with trailing silence when it is shorter than shortest seconds."""
    pcm.deliver(samples, RATE, out, TARGET_RMS_DB, FADE_IN, FADE_OUT, pad_to=shortest)


def render(items, rates, workdir):
    """Synthesises and trims all items, takes out the low thump, lifts faint
    first and last sounds and resamples; returns {key: (samples at the
    delivered rate, seconds, what was changed)}."""
    result = {}
    for key, (raw, span) in synthesise(items, rates, workdir).items():
        samples, begin = trim(raw, span.start, span.end, raw[:-4] + ".raw")
        samples, cut = lowband.remove_thump(samples, VOICE_RATE, raw[:-4] + ".band.raw")
        notes = [f"thump lowered {cut:.1f} dB"] if cut else []
        if span.first in WEAK_FRICATIVES:
            samples, lift = lift_initial(samples, span.first_end - begin)
            if lift:
                notes.append(f"first {span.first} lifted {lift:.1f} dB")
        if span.last in WEAK_FRICATIVES:
            samples = close_gap(samples, span.last_start - begin, span.end - begin)
        if span.last in WEAK_FRICATIVES + WEAK_RELEASES:
            samples, lift = lift_final(samples, span.last_start - begin, span.end - begin,
                                       span.last in WEAK_RELEASES)
            if lift:
                notes.append(f"last {span.last} lifted {lift:.1f} dB")
        samples = resample(samples, raw[:-4] + ".done.raw")
        result[key] = (samples, len(samples) / RATE, notes)
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", nargs="*", help="resource names to make (default: all)")
    args = ap.parse_args()

    items = load_words() + load_letters()
    if args.only:
        wanted = {n.upper() for n in args.only}
        items = [it for it in items if it.name in wanted]
    os.makedirs(OUT_WORDS, exist_ok=True)
    os.makedirs(OUT_LETTERS, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="voice-") as workdir:
        rates = {(it.name, it.outdir): it.rate for it in items}
        final = render(items, rates, workdir)
        # Speak the few that come out too long a little faster.
        for _ in range(3):
            again = [it for it in items if final[it.name, it.outdir][1] > it.longest]
            if not again:
                break
            for it in again:
                key = (it.name, it.outdir)
                rates[key] = round(rates[key] * final[key][1] / (it.longest - 0.05), 3)
            final.update(render(again, rates, workdir))

        for it in items:
            key = (it.name, it.outdir)
            out = os.path.join(it.outdir, it.name + ".wav")
            samples, seconds, notes = final[key]
            finish(samples, it.shortest, out)
            print(f"{os.path.basename(it.outdir)}/{it.name}.wav rate {rates[key]:.3f} "
                  f"{max(seconds, it.shortest):.3f} s" + "".join(", " + n for n in notes))


if __name__ == "__main__":
    main()
