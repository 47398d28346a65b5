#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every word recording can be understood.

Runs pocketsphinx (en-us acoustic model) on each resources/WORDS/<NAME>.wav
with a grammar that allows exactly one of the program's words, and counts the
recordings recognised as their own word. Words that are pronounced alike
(chilli and chili) count as the same. Words missing from the model's
dictionary are taken from extra.dict beside this script.

Usage: tools/speechcheck/check.py [--need N]   (exit status 1 below N)
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WORDS_TSV = os.path.join(ROOT, "tools", "voice", "words.tsv")
WORDS_DIR = os.path.join(ROOT, "resources", "WORDS")
EXTRA_DICT = os.path.join(HERE, "extra.dict")
MODEL = "/usr/share/pocketsphinx/model/en-us"
LEAD_SILENCE = 0.3   # seconds of silence put around each recording


def load_words():
    """[(resource name, phrase in lower case)] from the voice's word table."""
    words = []
    with open(WORDS_TSV, encoding="ascii") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                cols = line.rstrip("\n").split("\t")
                words.append((cols[0], cols[1].lower()))
    return words


def load_dict(path):
    """{word: [pronunciation, ...]} of a CMU-style dictionary file."""
    prons = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            word = parts[0].split("(")[0]
            prons.setdefault(word, []).append(" ".join(parts[1:]))
    return prons


def recognise(wav, grammar, dictionary, workdir):
    """The phrase pocketsphinx hears in wav, or '' when it hears nothing."""
    name = os.path.splitext(os.path.basename(wav))[0]
    sixteen = os.path.join(workdir, name + ".wav")
    subprocess.run(["sox", "-D", wav, "-r", "16000", "-b", "16", "-c", "1", sixteen,
                    "pad", str(LEAD_SILENCE), str(LEAD_SILENCE)], check=True)
    out = subprocess.run(["pocketsphinx_continuous", "-hmm", os.path.join(MODEL, "en-us"),
                          "-dict", dictionary, "-jsgf", grammar, "-infile", sixteen,
                          "-logfn", os.devnull],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return " ".join(out.stdout.split())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--need", type=int, default=0, help="fail below this many")
    args = ap.parse_args()

    words = load_words()
    cmu = load_dict(os.path.join(MODEL, "cmudict-en-us.dict"))
    extra = load_dict(EXTRA_DICT)
    tokens = sorted({t for _, phrase in words for t in phrase.split()})
    missing = [t for t in tokens if t not in cmu and t not in extra]
    if missing:
        sys.exit("no pronunciation for: " + " ".join(missing))

    def prons(token):
        return cmu.get(token, []) + [p for p in extra.get(token, []) if p not in cmu.get(token, [])]

    # Phrases that share their first pronunciation sound alike.
    sound = {phrase: " | ".join(prons(t)[0] for t in phrase.split()) for _, phrase in words}

    with tempfile.TemporaryDirectory(prefix="speechcheck-") as workdir:
        dictionary = os.path.join(workdir, "words.dict")
        with open(dictionary, "w") as f:
            for t in tokens:
                for i, p in enumerate(prons(t)):
                    f.write(f"{t}{'' if i == 0 else f'({i + 1})'} {p}\n")
        grammar = os.path.join(workdir, "words.gram")
        with open(grammar, "w") as f:
            f.write("#JSGF V1.0;\ngrammar words;\npublic <word> = "
                    + " | ".join(sorted({p for _, p in words})) + ";\n")

        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
            heard = dict(zip((n for n, _ in words), pool.map(
                lambda w: recognise(os.path.join(WORDS_DIR, w[0] + ".wav"),
                                    grammar, dictionary, workdir), words)))

    misses = []
    for name, phrase in words:
        h = heard[name]
        if h != phrase and sound.get(h) != sound[phrase]:
            misses.append(f"{name} heard as '{h}'")
    good = len(words) - len(misses)
    for m in misses:
        print("miss:", m)
    print(f"recognised {good} of {len(words)}")
    return 1 if good < args.need else 0


if __name__ == "__main__":
    sys.exit(main())
