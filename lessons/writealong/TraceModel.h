// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child's turn at writing a letter, without any widget: the letter's strokes, which one is
// to be traced next, and whether a drawn line traces it. A line traces a stroke when it starts
// near the stroke's start, ends near its end, and in between follows the path from start to
// end: line and path can be walked together, each only forward, never further apart than a
// band. So the line covers the whole path in its direction, and may wobble, hesitate or step
// back within the band, but not go the wrong way, skip a part or wander off. A stroke of one
// point is a dot: a tap or a small scribble on it. An accepted line moves on to the next
// stroke; a rejected one changes nothing.
//
// A stroke may be drawn in pieces: a line that begins the stroke well but stops short of its
// end (the pen lifted halfway) is kept, and the next line that starts where it stopped (within
// the start radius) goes on from there; the pieces together are judged as one line. A piece
// that starts anywhere else drops what was kept and is judged on its own. docs/tracing.md
// has the table of what passes.
//
// Points are in the pixel coordinates of the letter view (165 x 170, y grows downward), the
// coordinates of the stroke paths (content/LetterStrokes.h).

#include <QList>
#include <QPointF>

#include "content/LetterStrokes.h"

// How closely a child's line must follow a stroke, in pixels of the letter view. The letters
// are about 100 pixels tall (capitals) or 65 (small letters) and drawn 7 pixels wide; a
// five-year-old steering a mouse wobbles by several pixels, overshoots ends and cuts corners,
// and should not be failed for it. What must still fail is a line that is not the stroke: the
// wrong stroke, the right one backwards, a scribble or a tap.
struct TraceTolerances {
    // The press may land anywhere on the green start dot (12 pixels wide) or a finger's width
    // around it.
    double startRadius = 16;
    // The release may overshoot or stop short of the stroke's end by this much.
    double endRadius = 18;
    // Every point of the line lies within this distance of the path, and every point of the
    // path within it of the line: two ink widths each side of the ink's middle, a seventh of a
    // capital's height. Wide enough for a wobbly hand and for cutting a sharp corner (V, M, W)
    // by a little; narrow enough that the letter's shape still has to show.
    double band = 14;
    // A dot (the dots of i and j) is a line that stays this close to it.
    double dotRadius = 14;
};

class TraceModel {
public:
    enum class Verdict {
        Rejected, // the line does not trace the stroke; the same stroke is next again
        Begun, // the line begins the stroke and stops short: kept for the next piece to go on
        Accepted, // the stroke is traced and another one is next
        Finished, // the last stroke is traced: the letter is written
    };
    // How far a line follows a stroke.
    enum class Follow {
        Off, // not the stroke
        Beginning, // the stroke from its start, but not to its end
        Whole, // the whole stroke
    };

    // Points of one line beyond this many end the attempt as rejected (a held-down button
    // scribbling on and on must not grow without limit).
    static constexpr qsizetype kMaxInkPoints = 10000;

    explicit TraceModel(QList<StrokePath> strokes = {}, TraceTolerances tolerances = {});

    const QList<StrokePath>& strokes() const { return m_strokes; }
    int strokeCount() const { return int(m_strokes.size()); }
    // The stroke to trace next, from 0; strokeCount() once the letter is finished.
    int nextStroke() const { return m_next; }
    // True when every stroke is traced (never for a letter without strokes).
    bool isFinished() const { return !m_strokes.isEmpty() && m_next == m_strokes.size(); }
    // Starts the letter again from its first stroke.
    void restart();

    // A line drawn with the button held: press, moves, release. Moves and releases without a
    // press are ignored (the release answers Rejected); so is everything once finished.
    void press(QPointF at);
    void move(QPointF to);
    Verdict release(QPointF at);
    // The line of the attempt in progress (empty when the button is up).
    const QList<QPointF>& ink() const { return m_ink; }
    // The pieces of the stroke drawn so far, joined, that the next piece may go on from (empty
    // when there are none).
    const QList<QPointF>& begun() const { return m_begun; }
    // The line the last release judged: the pieces and the last one joined, or the last alone.
    const QList<QPointF>& lastLine() const { return m_lastLine; }

    // A whole line at once, as from press to release.
    Verdict trace(const QList<QPointF>& line);

    // Whether `line` traces `stroke`, and how far.
    static bool traces(const QList<QPointF>& line, const StrokePath& stroke, const TraceTolerances& tolerances);
    static Follow follows(const QList<QPointF>& line, const StrokePath& stroke, const TraceTolerances& tolerances);

private:
    QList<StrokePath> m_strokes;
    TraceTolerances m_tolerances;
    int m_next = 0;
    bool m_pressed = false;
    bool m_overflow = false;
    QList<QPointF> m_ink;
    QList<QPointF> m_begun;
    QList<QPointF> m_lastLine;
};
