#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fonts of the interface languages into resources/FONTS: each cut down from a Debian
font to the characters of its languages' texts (textcatalogue/translations/<locale>.ts) and
their names as the language dialog shows them (core/HelpLanguages.h), so it stays small. The
cut-down fonts carry family names of their own ("Pellaro ..."): the Noto CJK licence reserves
the name "Source" and the DejaVu licence the names "Bitstream" and "Vera" for unmodified fonts.
Run it again after a translation changes; the output is byte-for-byte the same for the same
input.
Usage: language_fonts.py [TOP_OF_TREE]"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
# Resource name (core/HelpLanguages.h): source file, font number in a collection, family name.
FONTS = {
    "PELLAROLANG-SC": (NOTO, 2, "Pellaro CJK SC"),
    "PELLAROLANG-TC": (NOTO, 3, "Pellaro CJK TC"),
    "PELLAROLANG-JP": (NOTO, 0, "Pellaro CJK JP"),
    "PELLAROLANG-THAI": ("/usr/share/fonts/truetype/noto/NotoLoopedThai-Regular.ttf", None, "Pellaro Thai"),
    "PELLAROLANG-ARABIC": ("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", None, "Pellaro Arabic"),
    "PELLAROLANG-EXTRA": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", None, "Pellaro Extra"),
}
# Space, no-break space and the dotted circle that shaping puts under a lone mark.
ALWAYS = {0x20, 0xA0, 0x25CC}
# Characters a font needs beyond those of its texts: shaping takes Thai SARA AM apart into
# NIKHAHIT and SARA AA, so the Thai font keeps its whole block (it is small).
EXTRA = {"PELLAROLANG-THAI": set(range(0x0E01, 0x0E5C))}
# Fonts whose line is made as tall as their kept glyphs reach, no taller: Noto Sans Arabic's own
# line (2.1 em, room for every mark of every language written in Arabic) would make its
# captions shrink to half the size of the others'.
TIGHT = {"PELLAROLANG-ARABIC"}


def languages(top):
    """(stored value, native name, locale, font resource) of every table entry."""
    table = (top / "core/HelpLanguages.h").read_text(encoding="utf-8")
    row = re.compile(r'\{\s*"(\w+)",\s*"[^"]*",\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)"')
    return row.findall(table[table.index("kHelpLanguages"):])


def translated_characters(path):
    root = ET.parse(path).getroot()
    return {ord(c) for t in root.iter("translation") for c in (t.text or "")}


def tighten(font):
    """Line ascent and descent from the glyphs the subset keeps."""
    head, hhea, os2 = font["head"], font["hhea"], font["OS/2"]
    font["glyf"].compile(font)  # brings every glyph's bounds up to date
    y_min = min(g.yMin for g in font["glyf"].glyphs.values() if hasattr(g, "yMin"))
    y_max = max(g.yMax for g in font["glyf"].glyphs.values() if hasattr(g, "yMax"))
    hhea.ascent = os2.sTypoAscender = os2.usWinAscent = y_max
    hhea.descent = os2.sTypoDescender = y_min
    os2.usWinDescent = -y_min
    hhea.lineGap = os2.sTypoLineGap = 0
    head.yMin, head.yMax = y_min, y_max


def make(source, number, family, unicodes, output, tight=False):
    font = TTFont(source, fontNumber=number if number is not None else -1, recalcTimestamp=False,
                  lazy=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["VORG", "vhea", "vmtx"]  # no vertical text
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    if tight:
        tighten(font)
    names = font["name"]
    plain = family.replace(" ", "")
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 4):
            names.setName(family + " Regular", record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(plain + "-Regular", 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (2, 17):
            names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
    font.save(output)


def main(top):
    top = pathlib.Path(top).resolve()
    wanted = {name: ALWAYS | EXTRA.get(name, set()) for name in FONTS}
    for _, native, locale, resource in languages(top):
        if resource not in wanted:
            continue
        wanted[resource] |= {ord(c) for c in native}
        if locale:
            wanted[resource] |= translated_characters(top / f"textcatalogue/translations/{locale}.ts")
    for resource, (source, number, family) in FONTS.items():
        chars = {c for c in wanted[resource] if c >= 0x80 or c in ALWAYS}
        # The resource name is the file name in capitals without its extension.
        output = top / "resources/FONTS" / ("PellaroLang-" + resource.split("-", 1)[1].title() + ".ttf")
        if len(resource.split("-", 1)[1]) == 2:
            output = output.with_name("PellaroLang-" + resource.split("-", 1)[1] + ".ttf")
        make(source, number, family, chars, output, resource in TIGHT)
        print(f"{output.name}: {len(chars)} characters, {output.stat().st_size} bytes")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
