#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brings the translation files (Qt Linguist .ts) in line with the catalogue.

The English source texts are the English column of ../CatalogueTexts.h, in catalogue order;
a text's position is its disambiguating comment. The notes on where each text appears and how
much room it has come from text-notes.tsv. For every <locale>.ts in this folder (and for the
locales given on the command line, which start empty):
  - a text new to the catalogue is added, marked unfinished;
  - a text whose English source changed keeps its translation, marked unfinished, with the old
    source beside it for the translator;
  - a text the catalogue no longer has is marked vanished;
  - notes are refreshed.
Translations are never thrown away. Run it after adding or changing a text, then translate what
is unfinished (Qt Linguist shows it) and build. With --check it changes nothing and fails when a
file is not in line (the suite runs it so).
Usage: sync-ts.py [--check] [NEW_LOCALE...]"""
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
CATALOGUE = HERE.parent / "CatalogueTexts.h"
CONTEXT = "Catalogue"


def c_string(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def english_texts():
    """The English column of the catalogue, position 1 first."""
    source = CATALOGUE.read_text(encoding="utf-8")
    body = source[source.index("kCatalogue"):]
    pair = re.compile(r'\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}')
    return [c_string(m.group(1)) for m in pair.finditer(body)]


def notes():
    result = {}
    for line in (HERE / "text-notes.tsv").read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        position, name, note = line.split("\t", 2)
        result[int(position)] = (name, note)
    return result


def read_ts(path):
    """{position: (source, translation, type)} and the file's language."""
    root = ET.parse(path).getroot()
    messages = {}
    for message in root.iter("message"):
        comment = message.findtext("comment", "")
        if not comment.isdigit():
            continue
        translation = message.find("translation")
        messages[int(comment)] = (message.findtext("source", ""),
                                  translation.text or "" if translation is not None else "",
                                  translation.get("type", "") if translation is not None else "unfinished")
    return messages, root.get("language")


def esc(text):
    return html.escape(text, quote=False)


def ts_text(language, messages):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{language}" sourcelanguage="en">', "<context>",
           f"    <name>{CONTEXT}</name>"]
    for position, source, old_source, note, translation, kind in messages:
        out.append("    <message>")
        out.append(f"        <source>{esc(source)}</source>")
        if old_source:
            out.append(f"        <oldsource>{esc(old_source)}</oldsource>")
        out.append(f"        <comment>{position}</comment>")
        if note:
            out.append(f"        <extracomment>{esc(note)}</extracomment>")
        kind_attr = f' type="{kind}"' if kind else ""
        out.append(f"        <translation{kind_attr}>{esc(translation)}</translation>")
        out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def sync(path, language, translations=None, check=False):
    """Brings one file in line; with `check`, only says whether it already was."""
    english = english_texts()
    described = notes()
    existing, file_language = read_ts(path) if path.exists() else ({}, language)
    messages = []
    for position, source in enumerate(english, start=1):
        name, note = described.get(position, ("", "No note yet: say where this text appears."))
        note = f"{name}: {note}" if name else note
        old_source, translation, kind = "", "", "unfinished"
        if translations and position in translations:
            translation, kind = translations[position], ""
        elif position in existing:
            was, translation, kind = existing[position]
            if kind == "vanished":
                kind = "unfinished"
            if was != source:
                old_source, kind = was, "unfinished"
        messages.append((position, source, old_source, note, translation, kind))
    for position in sorted(p for p in existing if p > len(english)):
        was, translation, _ = existing[position]
        messages.append((position, was, "", "", translation, "vanished"))
    text = ts_text(file_language or language, messages)
    current = path.read_text(encoding="utf-8") if path.exists() else None
    if not check and text != current:
        path.write_text(text, encoding="utf-8")
    return text == current


def main(arguments):
    check = "--check" in arguments
    new_locales = [a for a in arguments if a != "--check"]
    stale = []
    for locale in new_locales:
        sync(HERE / f"{locale}.ts", locale, check=check)
    for path in sorted(HERE.glob("*.ts")):
        if path.stem not in new_locales and not sync(path, path.stem, check=check):
            stale.append(path.name)
    if check and stale:
        print("not in line with the catalogue and text-notes.tsv (run sync-ts.py, then translate "
              "what it marks unfinished): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
