#!/usr/bin/env python3
"""Speaks every word and letter of the program with festival's slt HTS voice.

Writes resources/WORDS/<NAME>.wav and resources/LETTERS/<A-Z>.wav: PCM 16-bit
mono 44100 Hz, trimmed to the spoken sound and brought to one loudness.

The speaking rate of each recording is chosen from a first synthesis at the
normal rate, so that short words are slowed down (clearer) and long phrases
still fit their length limits. Everything is deterministic: running again
gives the same bytes.

Usage: tools/voice/generate.py [--only NAME ...]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WORDS_TSV = os.path.join(HERE, "words.tsv")
LEXICON = os.path.join(HERE, "lexicon.scm")
OUT_WORDS = os.path.join(ROOT, "resources", "WORDS")
OUT_LETTERS = os.path.join(ROOT, "resources", "LETTERS")

VOICE = "voice_cmu_us_slt_arctic_hts"
TARGET_RMS_DB = -20.0   # loudness of every recording (RMS of the trimmed sound)
PEAK_LIMIT_DB = -1.0    # no sample louder than this
PAD_START, PAD_END = 0.02, 0.03   # silence kept around the sound, seconds


class Item:
    """One recording: what festival is told to say and the length it must have."""

    def __init__(self, name, outdir, utterance, shortest, longest, slow, rate=None):
        self.name = name
        self.outdir = outdir
        self.utterance = utterance      # scheme expression building the utterance
        self.shortest = shortest        # seconds, after trimming
        self.longest = longest
        self.slow = slow                # preferred stretch against the normal rate
        self.rate = rate                # fixed rate from words.tsv, or None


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
            rate = float(cols[3]) if len(cols) > 3 and cols[3] else None
            utt = "(Utterance Text %s)" % scheme_string(spoken)
            items.append(Item(name, OUT_WORDS, utt, 0.55, 1.2, 0.62, rate))
    return items


def load_letters():
    items = []
    for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        # Said as a noun, so that "A" is the letter's name and not the article.
        utt = "(Utterance Words ((%s ((pos nn)))))" % c.lower()
        items.append(Item(c, OUT_LETTERS, utt, 0.45, 0.7, 0.75))
    return items


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, **kw)


def synthesise(items, rates, workdir):
    """Runs festival once for all items; returns {name: raw wav path}."""
    script = [f"({VOICE})", f'(load {scheme_string(LEXICON)})',
              "(set! base_params hts_engine_params)"]
    paths = {}
    for it in items:
        path = os.path.join(workdir, f"{it.outdir == OUT_LETTERS and 'L' or 'W'}_{it.name}.wav")
        paths[it.name, it.outdir] = path
        script += [
            '(set! hts_engine_params (append base_params (list (list "-r" %.4f))))' % rates[it.name, it.outdir],
            f"(set! u {it.utterance})",
            "(utt.synth u)",
            f"(utt.save.wave u {scheme_string(path)} 'riff)",
        ]
    scm = os.path.join(workdir, "speak.scm")
    with open(scm, "w") as f:
        f.write("\n".join(script) + "\n")
    run(["festival", "-b", scm])
    return paths


def trim(raw, out):
    """Cuts the silence at both ends without touching the first or last sound."""
    run(["sox", "-D", raw, "-b", "32", "-e", "floating-point", "-c", "1", out,
         "norm", "-3",
         "silence", "1", "0.02", "-60d", "reverse",
         "silence", "1", "0.02", "-60d", "reverse"])


def duration(path):
    return float(run(["soxi", "-D", path]).stdout)


def levels(path):
    """(RMS dB, peak dB) of a file, from sox's stats."""
    err = run(["sox", "-D", path, "-n", "stats"]).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", err).group(1))
    pk = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", err).group(1))
    return rms, pk


def finish(trimmed, out):
    """Brings the trimmed sound to the common loudness and writes the resource."""
    rms, pk = levels(trimmed)
    # Same RMS for every recording; a word with unusually sharp peaks is
    # turned down just enough to stay clear of clipping.
    gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - pk)
    run(["sox", "-D", trimmed, "-b", "16", "-e", "signed-integer", "-c", "1", out,
         "gain", "%.3f" % gain,
         "fade", "q", "0.005", "-0", "0.015",
         "pad", str(PAD_START), str(PAD_END),
         "rate", "-v", "44100"])


def render(items, rates, workdir):
    """Synthesises and trims all items; returns {key: (trimmed path, seconds)}."""
    raws = synthesise(items, rates, workdir)
    result = {}
    for key, raw in raws.items():
        trimmed = raw[:-4] + "_t.wav"
        trim(raw, trimmed)
        result[key] = (trimmed, duration(trimmed) + PAD_START + PAD_END)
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
        # First pass at the normal rate: how long each item naturally is.
        rates = {(it.name, it.outdir): 1.0 for it in items}
        natural = render(items, rates, workdir)
        for it in items:
            key = (it.name, it.outdir)
            if it.rate is not None:
                rates[key] = it.rate
                continue
            d = natural[key][1]
            want = min(max(d / it.slow, it.shortest + 0.05), it.longest - 0.05)
            rates[key] = round(d / want, 3)

        # Second pass, then correct the few that still miss their range.
        final = render(items, rates, workdir)
        again = []
        for it in items:
            key = (it.name, it.outdir)
            d = final[key][1]
            if it.rate is None and not it.shortest <= d <= it.longest:
                want = min(max(d, it.shortest + 0.05), it.longest - 0.05)
                rates[key] = round(rates[key] * d / want, 3)
                again.append(it)
        if again:
            final.update(render(again, rates, workdir))

        for it in items:
            key = (it.name, it.outdir)
            out = os.path.join(it.outdir, it.name + ".wav")
            finish(final[key][0], out)
            d = duration(out)
            print(f"{os.path.basename(it.outdir)}/{it.name}.wav rate {rates[key]:.3f} {d:.3f} s")
            if not it.shortest - 0.05 <= d <= it.longest + 0.1:
                print(f"warning: {it.name} is {d:.3f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
