#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speaks every word and letter of the program with festival's slt HTS voice.

Writes resources/WORDS/<NAME>.wav and resources/LETTERS/<A-Z>.wav: PCM 16-bit
mono 22050 Hz, trimmed to the spoken sound and brought to one loudness. A word
that ends in a weak fricative (f, th) has that sound lifted so that it is
heard; every recording fades in and out of silence, and no sample passes
-1 dBFS or jumps by more than a quarter of full scale.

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
RATE = 22050            # the voice is band-limited well below 11 kHz
TARGET_RMS_DB = -20.0   # loudness of every recording (RMS of the trimmed sound)
LEAD_IN, LEAD_OUT = 0.03, 0.06   # silence kept before and after the sound, seconds
FADE_IN, FADE_OUT = 0.01, 0.03   # seconds
# Word-final fricatives that the voice makes too faint, and how far under the
# loudest part of the vowel they are brought (the lift is never a cut).
WEAK_FRICATIVES = ("f", "th")
FRICATIVE_UNDER_VOWEL_DB = -24.0
FRICATIVE_MAX_LIFT_DB = 20.0
FRICATIVE_RAMP = 0.02   # seconds over which the lift comes in
FRAME = 0.01            # seconds a level is measured over
VOWEL_DROP_DB = 20.0    # the fricative starts where the level falls this far
TIMING_SLACK = 0.04     # seconds the voice's phone times may be off the sound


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

    Returns {key: (raw wav path, first sound start, last sound end, last
    phone, its start)}; the times come from the voice's own phone timing, so
    trimming to them never cuts a quiet first or last sound (an /f/, the
    release of a /p/)."""
    script = [f"({VOICE})", f'(load {scheme_string(LEXICON)})',
              "(set! base_params hts_engine_params)",
              # Prints where the sounds between the leading and trailing pause
              # lie, and the last sound's name and start.
              "(define (sound_span u)"
              "  (let ((segs (utt.relation.items u 'Segment)) (start 0) (end 0)"
              "        (last \"pau\") (last_start 0))"
              "    (if (string-equal (item.name (car segs)) \"pau\")"
              "        (set! start (item.feat (car segs) \"end\")))"
              "    (mapcar (lambda (s) (if (not (string-equal (item.name s) \"pau\"))"
              "                            (begin (set! end (item.feat s \"end\"))"
              "                                   (set! last (item.name s))"
              "                                   (set! last_start (item.feat s \"start\")))))"
              "            segs)"
              "    (format t \"span %f %f %s %f\\n\" start end last last_start)))"]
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
    spans = [(float(start), float(end), last, float(last_start))
             for _, start, end, last, last_start in
             (line.split() for line in run(["festival", "-b", scm]).stdout.splitlines()
              if line.startswith("span "))]
    if len(spans) != len(items):
        sys.exit("festival did not speak every item")
    return {key: (path, *span) for (key, path), span in zip(paths.items(), spans)}


def trim(raw, start, end, out):
    """Keeps the sound from start to end (seconds) with a little air around
    it, without the low rumble below the voice, at the delivered rate; returns
    the samples and the time the kept sound begins at in the raw one. The
    level is left well under full scale so that the resampler's overshoot
    is kept; the delivered level is set last, on the samples."""
    begin = max(0.0, start - LEAD_IN)
    run(["sox", "-D", raw] + pcm.raw_format(RATE) + [out,
         "highpass", "70",
         "trim", "%.4f" % begin, "%.4f" % (end + LEAD_OUT - begin),
         "rate", "-v", str(RATE), "norm", "-6"])
    return pcm.read_raw(out), begin


def lift_fricative(samples, onset, end):
    """Brings a final weak fricative up to FRICATIVE_UNDER_VOWEL_DB under the
    loudest part of the word before it. onset and end are the voice's times
    for the fricative, in seconds; the sound itself starts where the level
    first falls far below the vowel, a little after or before onset. Returns
    the samples and the lift in dB."""
    levels = pcm.frame_levels(samples, RATE, FRAME)
    first = max(1, int((onset - TIMING_SLACK) / FRAME))
    last = min(len(levels), int((end + TIMING_SLACK) / FRAME) + 1)
    for i in range(first, last):
        vowel = max(levels[:i])
        if levels[i] < vowel * 10.0 ** (-VOWEL_DROP_DB / 20.0):
            lift = FRICATIVE_UNDER_VOWEL_DB - pcm.db(max(levels[i:last]) / vowel)
            lift = max(0.0, min(FRICATIVE_MAX_LIFT_DB, lift))
            return pcm.ramp_gain(samples, RATE, i * FRAME, FRICATIVE_RAMP, lift), lift
    return samples, 0.0


def finish(samples, shortest, out):
    """Fades, brings the sound to the common loudness and writes the resource,
    with trailing silence when it is shorter than shortest seconds."""
    pcm.deliver(samples, RATE, out, TARGET_RMS_DB, FADE_IN, FADE_OUT, pad_to=shortest)


def render(items, rates, workdir):
    """Synthesises and trims all items, lifting final weak fricatives; returns
    {key: (samples, seconds, lift in dB)}."""
    result = {}
    for key, (raw, start, end, last, last_start) in synthesise(items, rates, workdir).items():
        samples, begin = trim(raw, start, end, raw[:-4] + ".raw")
        lift = 0.0
        if last in WEAK_FRICATIVES:
            samples, lift = lift_fricative(samples, last_start - begin, end - begin)
        result[key] = (samples, len(samples) / RATE, lift)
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
            samples, seconds, lift = final[key]
            finish(samples, it.shortest, out)
            print(f"{os.path.basename(it.outdir)}/{it.name}.wav rate {rates[key]:.3f} "
                  f"{max(seconds, it.shortest):.3f} s"
                  + (f", final fricative lifted {lift:.1f} dB" if lift else ""))


if __name__ == "__main__":
    main()
