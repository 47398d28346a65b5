#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the six word-data resources of Pellaro from the two readable tables.

    letters.tsv   one row per word of the alphabet lesson: letter, British word,
                  American word ("same" when both sets use the British word),
                  three example sentences in British English.
    subjects.tsv  one row per word of the words quiz: subject, British word,
                  American word ("same", or "-" when the word is missing from
                  that set; "-" as British word for an American-only word).

Output (resources/DATA, no file extension): ENG_INF, US_INF, ENG_WRDS, US_WRDS,
ENG_PICANDWORDS, US_PICANDWORDS. Every line ends with CR LF; the files end
with the zero bytes the readers expect to skip. The American sentences are the
British ones with American spellings and phrases, and, for the words that
differ between the sets, the American word in place of the British one.

Usage: make_worddata.py [output folder]. Running it again gives the same bytes.
Any rule broken by the tables stops the run with a message and writes nothing.
"""

import csv
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_OUT = HERE.parent.parent / "resources" / "DATA"

MAX_LINE = 63
ZERO_PADDING = {
    "ENG_INF": 1, "US_INF": 1,
    "ENG_WRDS": 1, "US_WRDS": 1,
    "ENG_PICANDWORDS": 0, "US_PICANDWORDS": 3,
}

# British spellings and phrases, and their American forms (whole words, any letter case).
AMERICAN_FORMS = {
    "colour": "color", "coloured": "colored", "flavour": "flavor",
    "on my holidays by an airplane": "on vacation by airplane",
    "to hospital": "to the hospital",
    "in the basketball team": "on the basketball team",
    "queue for": "wait in line for",
    "petrol": "gas",
    "jacket potatoes": "baked potatoes",
    "ball of wool": "ball of yarn",
    "lay the table": "set the table",
    "do up my coat with a zip": "zip up my coat",
    "miaow": "meow",
}
# British-only words that must not slip into an American sentence.
BRITISH_ONLY_WORDS = ("aubergine", "chilli", "courgette", "football", "jewellery",
                      "underground", "colour", "flavour", "favourite", "grey", "centre",
                      "metre", "harbour", "neighbour", "mum", "holiday", "queue", "petrol",
                      "lorry", "jacket potato", "wool", "lay the table", "do up", "miaow")
# American usage that must not slip into a British sentence.
AMERICAN_ONLY_WORDS = ("color", "flavor", "vacation", "the hospital", "on the basketball team",
                       "in line", "gas", "yarn", "set the table", "zipper", "ride the", "meow")

# The picture-word lists write one word differently from the letter data, and the
# British list keeps the American Zucchini in place of Courgette, as its last word.
PICTURE_FORMS = {"Ice cream": "Ice Cream"}
BRITISH_PICTURE_DROPPED = "Courgette"
BRITISH_PICTURE_APPENDED = "Zucchini"


class TableError(Exception):
    pass


def resource_name(word):
    return word.replace(" ", "").upper()


def read_tsv(path, columns):
    with open(path, newline="", encoding="ascii") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    header, body = rows[0], [r for r in rows[1:] if r]
    for number, row in enumerate(body, start=2):
        if len(row) != columns:
            raise TableError(f"{path.name} line {number}: {len(row)} columns, want {columns}")
    return header, body


def match_case(template, text):
    return text[0].upper() + text[1:] if template[0].isupper() else text


def american_sentence(sentence, british_word, american_word):
    for british, american in AMERICAN_FORMS.items():
        sentence = re.sub(rf"\b{british}\b", lambda m, a=american: match_case(m.group(0), a),
                          sentence, flags=re.IGNORECASE)
    if american_word != british_word:
        sentence = re.sub(re.escape(british_word.lower()),
                          lambda m: match_case(m.group(0), american_word.lower()),
                          sentence, flags=re.IGNORECASE)
    return sentence


def read_letters(path):
    """Entries of both sets: lists of (word, [three sentences]) in table order."""
    _, rows = read_tsv(path, 6)
    british, american, shared = [], [], []
    for letter, b_word, a_word, *sentences in rows:
        if letter != b_word[:1].upper():
            raise TableError(f"letters.tsv: {b_word!r} is filed under {letter!r}")
        same = a_word == "same"
        a_word = b_word if same else a_word
        british.append((b_word, sentences))
        american.append((a_word, [american_sentence(s, b_word, a_word) for s in sentences]))
        if same:
            shared.append((b_word, sentences, american[-1][1]))
    return british, american, shared


def inf_lines(entries):
    blocks = {chr(c): [] for c in range(ord("A"), ord("Z") + 1)}
    for word, sentences in entries:
        blocks[word[0].upper()].append((word, sentences))
    lines = []
    for letter, block in blocks.items():
        block.sort(key=lambda entry: resource_name(entry[0]))
        lines += [letter, str(len(block))]
        for word, sentences in block:
            lines += [word, *sentences]
    return lines


def inf_words(lines):
    """The words of INF lines in block and entry order."""
    words, pos = [], 0
    while pos < len(lines):
        count = int(lines[pos + 1])
        pos += 2
        for _ in range(count):
            words.append(lines[pos])
            pos += 4
    return words


def picture_lines(inf, british):
    words = [PICTURE_FORMS.get(w, w) for w in inf_words(inf)]
    if british:
        words.remove(BRITISH_PICTURE_DROPPED)
        words.append(BRITISH_PICTURE_APPENDED)
    return words


def wrds_lines(path):
    _, rows = read_tsv(path, 3)
    subjects = {}
    for subject, b_word, a_word in rows:
        british, american = subjects.setdefault(subject, ([], []))
        if b_word != "-":
            british.append(b_word)
        if a_word != "-":
            american.append(b_word if a_word == "same" else a_word)
    sets = ([], [])
    for subject, lists in subjects.items():
        for lines, words in zip(sets, lists):
            lines += [subject, str(len(words)), *words]
    return sets


def wrds_words(lines):
    """The words of WRDS lines, all subjects in order."""
    words, pos = [], 0
    while pos < len(lines):
        count = int(lines[pos + 1])
        words += lines[pos + 2:pos + 2 + count]
        pos += 2 + count
    return words


def check_lines(name, lines):
    for number, line in enumerate(lines, start=1):
        problem = None
        if not line:
            problem = "empty line"
        elif line != line.strip(" "):
            problem = "blank at the start or end"
        elif "|" in line or "\t" in line or not line.isascii() or not line.isprintable():
            problem = "a character outside plain 7-bit text, or '|'"
        elif len(line) > MAX_LINE:
            problem = f"{len(line)} characters, at most {MAX_LINE}"
        if problem:
            raise TableError(f"{name} line {number}: {problem}: {line!r}")


def uses_word(sentence, word):
    """The sentence holds the word, also as a plural such as "cherries"."""
    forms = {word.lower()}
    if word.endswith("y"):
        forms.add(word.lower()[:-1] + "ies")
    return any(form in sentence.lower() for form in forms)


def check_sentences(name, entries):
    seen = {}
    for word, sentences in entries:
        for sentence in sentences:
            if not uses_word(sentence, word):
                raise TableError(f"{name}: a sentence of {word!r} does not use it: {sentence!r}")
            if sentence in seen:
                raise TableError(f"{name}: {sentence!r} is used by {seen[sentence]!r} and {word!r}")
            seen[sentence] = word


def check_usage(british, american):
    """No British-only word in an American sentence, nor the reverse."""
    for entries, foreign, name in ((american, BRITISH_ONLY_WORDS, "American"),
                                   (british, AMERICAN_ONLY_WORDS, "British")):
        for word, sentences in entries:
            for sentence in sentences:
                for usage in foreign:
                    if re.search(rf"\b{usage}", sentence, flags=re.IGNORECASE):
                        raise TableError(f"{name} set, {word!r}: {usage!r} in {sentence!r}")


def check_shared(shared):
    """How many shared words, and sentences, have British and American forms."""
    changed = [(w, b) for w, bs, as_ in shared for b, a in zip(bs, as_) if a != b]
    return len({w for w, _ in changed}), len(changed)


def encode(name, lines):
    check_lines(name, lines)
    blob = "".join(line + "\r\n" for line in lines).encode("ascii") + b"\0" * ZERO_PADDING[name]
    if len(blob) % 4:
        raise TableError(f"{name}: {len(blob)} bytes with its padding, not a whole number of "
                         f"four-byte units: lengthen or shorten a line by "
                         f"{4 - len(blob) % 4} or {len(blob) % 4} characters")
    return blob


def build(letters_path, subjects_path):
    british, american, shared = read_letters(letters_path)
    check_sentences("British set", british)
    check_sentences("American set", american)
    check_usage(british, american)
    words_changed, sentences_changed = check_shared(shared)
    eng_inf, us_inf = inf_lines(british), inf_lines(american)
    eng_wrds, us_wrds = wrds_lines(subjects_path)
    data = {
        "ENG_INF": encode("ENG_INF", eng_inf),
        "US_INF": encode("US_INF", us_inf),
        "ENG_WRDS": encode("ENG_WRDS", eng_wrds),
        "US_WRDS": encode("US_WRDS", us_wrds),
        "ENG_PICANDWORDS": encode("ENG_PICANDWORDS", picture_lines(eng_inf, True)),
        "US_PICANDWORDS": encode("US_PICANDWORDS", picture_lines(us_inf, False)),
    }
    names = {resource_name(w) for w in inf_words(eng_inf) + inf_words(us_inf)}
    names |= {resource_name(w) for lines in (eng_wrds, us_wrds) for w in wrds_words(lines)}
    summary = [f"{name}: {len(blob)} bytes" for name, blob in data.items()]
    summary.append(f"distinct resource names: {len(names)}")
    summary.append(f"shared words whose sentences differ between the sets: {words_changed} "
                   f"({sentences_changed} sentences)")
    return data, summary


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else DEFAULT_OUT
    try:
        data, summary = build(HERE / "letters.tsv", HERE / "subjects.tsv")
    except (TableError, OSError, ValueError) as error:
        print(f"make_worddata: {error}", file=sys.stderr)
        return 1
    out.mkdir(parents=True, exist_ok=True)
    for name, blob in data.items():
        (out / name).write_bytes(blob)
    print("\n".join(summary))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
