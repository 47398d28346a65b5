#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""A PNG contact sheet for checking the write-along GIFs by eye: for each given
animation a few frames along the way and the last frame, then its letter picture.

    /usr/bin/python3 tools/animations/contact_sheet.py sheet.png Animations/"a - lcase.gif" ...
"""

import os
import sys

from PIL import Image, ImageSequence

COLUMNS = 6  # fractions of the animation shown, the last one is the end


def frames_of(path):
    with Image.open(path) as im:
        return [f.convert("RGB") for f in ImageSequence.Iterator(im)]


def picture_of(path):
    folder, name = os.path.split(path)
    letter = name[0]
    kind = "ucase" if letter.isupper() else "lcase"
    return os.path.join(folder, f"{letter} {kind} chr.gif")


def main():
    out, paths = sys.argv[1], sys.argv[2:]
    rows = []
    for path in paths:
        frames = frames_of(path)
        picks = [frames[round((len(frames) - 1) * (i + 1) / COLUMNS)] for i in range(COLUMNS)]
        pic = picture_of(path)
        if os.path.exists(pic):
            picks.append(frames_of(pic)[0])
        rows.append(picks)
    w, h = rows[0][0].size
    sheet = Image.new("RGB", ((w + 4) * (COLUMNS + 1), (h + 4) * len(rows)), (90, 90, 90))
    for r, row in enumerate(rows):
        for c, im in enumerate(row):
            sheet.paste(im, (c * (w + 4), r * (h + 4)))
    sheet.save(out)


if __name__ == "__main__":
    main()
