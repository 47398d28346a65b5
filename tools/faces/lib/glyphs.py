#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the outlines of the printable ASCII characters of the Comic Neue fonts
as JSON (SVG path data in font units, y pointing up), so that pictures can draw
their lettering as plain paths whatever fonts the rendering machine has."""
import json
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/opentype/comic-neue/"
FACES = {"regular": "ComicNeue-Regular.otf", "bold": "ComicNeue-Bold.otf"}


def dump(file_name):
    font = TTFont(FONT_DIR + file_name)
    glyph_set = font.getGlyphSet()
    cmap = font.getBestCmap()
    glyphs = {}
    for code in range(0x20, 0x7F):
        name = cmap.get(code)
        if name is None:
            continue
        pen = SVGPathPen(glyph_set)
        glyph_set[name].draw(pen)
        glyphs[chr(code)] = {"advance": glyph_set[name].width, "d": pen.getCommands()}
    return {
        "unitsPerEm": font["head"].unitsPerEm,
        "capHeight": getattr(font["OS/2"], "sCapHeight", 0) or 700,
        "xHeight": getattr(font["OS/2"], "sxHeight", 0) or 500,
        "glyphs": glyphs,
    }


json.dump({face: dump(name) for face, name in FACES.items()}, sys.stdout, sort_keys=True)
