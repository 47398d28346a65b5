// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word data of a word set: the letter data "INF" of the alphabet
// lesson and the match-pairs game, the subject lists "WRDS" of the words quiz and the
// picture-word list "PICANDWORDS" of the two games. Each is a "DATA" resource, "ENG_" or "US_"
// followed by the kind: single-byte text whose lines end with CR LF, possibly followed by a
// few zero bytes of padding.
//
// The data is read afresh on every call, never cached. Readers work on the text of
// WordDataText, in which every CR LF has become "|": piece k is line k, and a piece always
// ends with a "|" (text after the last "|", such as the padding, is never a piece). The
// readers take that text as an argument and touch no shared state: the views read the text of
// the chosen word set (WordVariant) and write what the program keeps shared (CurrentWordCount).

#include <QString>
#include <QStringList>

// The resource name of a word: every blank removed, all letters in capitals ("Ice cream" and
// "Ice Cream" both give "ICECREAM"). Photos ("CUSTOM") and recordings ("WORDS") use it.
QString WordResourceName(const QString& word);

// The word with every blank removed, in its own letter case ("Ice cream" gives "Icecream").
QString wordWithoutBlanks(const QString& word);

// The whole data of the kind ("INF", "WRDS", "PICANDWORDS") of the word set `variant`:
// "ENG_" + kind when `variant` is exactly "ENGLISH", "US_" + kind for any other value;
// converted as Latin-1, every CR LF replaced by "|". Empty when the resource is missing.
QString WordDataText(const QString& variant, const QString& kind);

// How many characters of `text` equal `character` (case matters), as decimal text; "0" when
// there are none, and when `character` is not exactly one character.
QString CharacterCount(const QString& text, const QString& character);

// What a walk over the letter data found.
struct LetterEntry {
    bool letterFound = false; // the letter's block was found
    QString letter; // the piece that matched the letter, as written in the data
    int count = 0; // the block's number of words (0 when its count is not a number)
    bool entryFound = false; // the wanted entry was read in full
    QString word; // the entry's word as displayed ("Black Shoe")
    QStringList sentences; // its three sentences (letterWordWalk only)
};

// The walk behind LetterWordShow: the piece that, trimmed, equals `letter` (case matters)
// starts the letter's block; its count is read, and entry `index` (from 1) is read with its
// three sentences. An index outside 1..count finds the letter only; a letter without a block
// finds nothing (the caller then leaves CurrentWordCount alone). An empty piece ends the
// search for the letter, as does the end of the text.
LetterEntry letterWordWalk(const QString& letter, int index, const QString& data);

// The walk behind LetterPictureLoad: like letterWordWalk, but the letter piece must equal
// `letter` exactly (no trimming); an index of 0 selects the first word and an index beyond the
// count the last word. Only the word is read; the photo is WordResourceName(word) and the
// image's Tag is wordWithoutBlanks(word).
LetterEntry letterPictureWalk(const QString& letter, int index, const QString& data);

// One subject block of the subject lists.
struct SubjectBlock {
    bool found = false; // a piece equal to the subject key was found
    int count = 0; // the count piece read as a whole number (0 when it is not a number)
    QStringList words; // the words that follow, at most `count`, fewer when the data ends early
};

// The first block whose name piece equals `subjectKey` exactly (case matters, no trimming).
SubjectBlock subjectWordsIn(const QString& subjectKey, const QString& data);

// The picture words, one per piece in data order. Their number is the number of line ends,
// CharacterCount(data, "|"); word n (from 1) is the text between the (n-1)-th and n-th "|".
QStringList pictureWordsIn(const QString& data);
