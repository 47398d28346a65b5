#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's Hangul font: NanumSquareRound Regular (Debian fonts-nanum, OFL)
cut down to Basic Latin, Latin-1, common punctuation, the Hangul letters and all 11,172
Hangul syllables. The font licence reserves the name "Nanum" for unmodified fonts, so the
cut-down font carries its own family name, "Pellaro Hangul".
Usage: hangul_font.py OUTPUT.ttf"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf"
FAMILY = "Pellaro Hangul"
UNICODES = [
    *range(0x0020, 0x007F),   # Basic Latin
    *range(0x00A0, 0x0100),   # Latin-1 letters and signs
    *range(0x2010, 0x2027),   # dashes, quotes, ellipsis
    *range(0x1100, 0x1200),   # Hangul Jamo
    *range(0x3000, 0x3040),   # CJK punctuation
    *range(0x3130, 0x3190),   # Hangul compatibility letters
    *range(0xAC00, 0xD7A4),   # Hangul syllables
]


def main(output):
    font = TTFont(SOURCE, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 4):
            names.setName(FAMILY + " Regular", record.nameID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID == 6:
            names.setName("PellaroHangul-Regular", 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (17,):
            names.setName("Regular", 17, record.platformID, record.platEncID, record.langID)
    font.save(output)


if __name__ == "__main__":
    main(sys.argv[1])
