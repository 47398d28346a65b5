// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stroke paths of the 52 letters, as the write-along animations draw them: the resource
// "STROKES" / "LETTERS", a JSON document made by tools/animations (its README gives the
// format). Each letter has its strokes in writing order; a stroke is a list of points in the
// pixel coordinates of a letter view (165 x 170, y grows downward) from its start to its end,
// and a stroke of a single point is a dot.
//
// The reader trusts nothing in the bytes: a document that is too large, not JSON, of another
// version or frame size, gives no letters at all; a letter whose entry is not a list of at most
// kMaxStrokes strokes, each a list of 1 to kMaxPoints points [x, y] of finite numbers inside the
// view, has no strokes. Other letters are unaffected.
//
// Reading a document checks that all of it is JSON and notes where each letter's entry lies; a
// letter's points are read only when its strokes are asked for, from the document's bytes (which
// for the delivered resource stay in place, compiled in). A document in the plain form the tool
// writes is checked by a quick scan; anything else (escapes, exponents, deep nesting, repeated
// keys) goes through the full JSON reader, with the same answers.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <utility>

using StrokePath = QList<QPointF>;

class LetterStrokes {
public:
    static constexpr qsizetype kMaxBytes = 1024 * 1024;
    static constexpr qsizetype kMaxStrokes = 16;
    static constexpr qsizetype kMaxPoints = 4096;
    static constexpr double kViewWidth = 165;
    static constexpr double kViewHeight = 170;

    // The letters of a paths document; no letters when the bytes are unusable.
    static LetterStrokes fromJson(const QByteArray& bytes);
    // The letters of the delivered resource; no letters when it is missing or unusable. Checked
    // on the first call and whenever the resource has been replaced since (ResourceStore).
    static LetterStrokes fromResource();

    // True when no letter has strokes.
    bool isEmpty() const;
    // The strokes of `letter` ("A".."Z", "a".."z": case matters), in writing order; empty for
    // any other character and for a letter without usable strokes.
    QList<StrokePath> strokes(QChar letter) const;

private:
    // The bytes holding each letter's entry: a JSON value at [first, first + length).
    QByteArray m_entries;
    QHash<QChar, std::pair<qsizetype, qsizetype>> m_letters;
};
