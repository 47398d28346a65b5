# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a Hershey vector font in James Hurt's .jhf format.

Each glyph record is "id(5) count(3)" followed by pairs of characters; a pair
gives x and y as the character minus 'R' (y grows downward). The first pair is
the glyph's left and right extent and " R" lifts the pen. Records may wrap over
several lines; `count` says how many pairs (extent included) belong to one.
The fonts in Debian's hershey-fonts-data hold ASCII 32..126 in order.
"""


def _records(text):
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * count and i < len(lines):
            body += lines[i]
            i += 1
        yield body[: 2 * count]


def _strokes(body):
    strokes = [[]]
    for k in range(2, len(body), 2):
        pair = body[k : k + 2]
        if pair == " R":
            strokes.append([])
        else:
            strokes[-1].append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
    return [s for s in strokes if s]


def load_font(path):
    """Returns {character: [stroke, ...]}, each stroke a list of (x, y) points."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    return {chr(32 + n): _strokes(body) for n, body in enumerate(_records(text))}
