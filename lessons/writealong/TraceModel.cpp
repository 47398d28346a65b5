// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/writealong/TraceModel.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Lines and paths are compared point by point, with points no further apart than this.
constexpr double kStep = 2.0;
// A stroke path longer than this is no letter's stroke (the longest is about 400 pixels).
constexpr double kLongestPath = 5000;
// A line this many times the stroke's length (plus the slack below) is a scribble, whatever
// its shape; it also bounds the work of judging it.
constexpr double kLongestLineRatio = 3.0;
constexpr double kLongestLineSlack = 200;
// The line moves on at least this far (pixels) before the ink keeps another point.
constexpr double kInkSpacing = 1.0;

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// False for points that are not numbers, too.
bool within(QPointF a, QPointF b, double radius)
{
    return distance(a, b) <= radius;
}

// The polyline's length, or nothing when it is longer than `limit` or not made of numbers.
std::optional<double> lengthUpTo(const QList<QPointF>& points, double limit)
{
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        length += distance(points.at(i - 1), points.at(i));
        if (!(length <= limit))
            return std::nullopt;
    }
    return length;
}

// The polyline with points added between its own, so that none are more than kStep apart.
QList<QPointF> evenlyFilled(const QList<QPointF>& points)
{
    QList<QPointF> out { points.first() };
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF a = points.at(i - 1), b = points.at(i);
        const int steps = std::max(1, int(std::ceil(distance(a, b) / kStep)));
        for (int k = 1; k <= steps; ++k)
            out.append(a + (b - a) * (double(k) / steps));
    }
    return out;
}

} // namespace

TraceModel::TraceModel(QList<StrokePath> strokes, TraceTolerances tolerances)
    : m_strokes(std::move(strokes)), m_tolerances(tolerances)
{
}

void TraceModel::restart()
{
    m_next = 0;
    m_pressed = false;
    m_overflow = false;
    m_ink.clear();
    m_begun.clear();
}

void TraceModel::press(QPointF at)
{
    if (m_next >= m_strokes.size())
        return;
    // A press away from where the kept pieces stopped starts the stroke afresh.
    if (!m_begun.isEmpty() && !within(at, m_begun.last(), m_tolerances.startRadius))
        m_begun.clear();
    m_pressed = true;
    m_overflow = false;
    m_ink = { at };
}

void TraceModel::move(QPointF to)
{
    if (!m_pressed || m_overflow || distance(m_ink.last(), to) < kInkSpacing)
        return;
    if (m_ink.size() >= kMaxInkPoints) {
        m_overflow = true;
        return;
    }
    m_ink.append(to);
}

TraceModel::Verdict TraceModel::release(QPointF at)
{
    if (!m_pressed)
        return Verdict::Rejected;
    move(at);
    const bool overflow = m_overflow;
    const QList<QPointF> line = std::exchange(m_ink, {});
    const QList<QPointF> begun = std::exchange(m_begun, {});
    m_pressed = false;
    m_overflow = false;
    m_lastLine = begun + line;
    if (overflow || begun.size() + line.size() > kMaxInkPoints)
        return Verdict::Rejected;
    const StrokePath& stroke = m_strokes.at(m_next);
    // The line goes on from the kept pieces; failing that, it may be a fresh start on its own.
    Follow follow = Follow::Off;
    QList<QPointF> judged;
    if (!begun.isEmpty()) {
        judged = begun + line;
        follow = follows(judged, stroke, m_tolerances);
    }
    if (follow == Follow::Off) {
        judged = line;
        follow = follows(judged, stroke, m_tolerances);
    }
    if (follow != Follow::Off)
        m_lastLine = judged;
    switch (follow) {
    case Follow::Off:
        return Verdict::Rejected;
    case Follow::Beginning:
        m_begun = judged;
        return Verdict::Begun;
    case Follow::Whole:
        break;
    }
    ++m_next;
    return isFinished() ? Verdict::Finished : Verdict::Accepted;
}

TraceModel::Verdict TraceModel::trace(const QList<QPointF>& line)
{
    if (line.isEmpty())
        return Verdict::Rejected;
    press(line.first());
    for (qsizetype i = 1; i + 1 < line.size(); ++i)
        move(line.at(i));
    return release(line.last());
}

bool TraceModel::traces(const QList<QPointF>& line, const StrokePath& stroke, const TraceTolerances& tolerances)
{
    return follows(line, stroke, tolerances) == Follow::Whole;
}

TraceModel::Follow TraceModel::follows(
    const QList<QPointF>& line, const StrokePath& stroke, const TraceTolerances& tolerances)
{
    if (line.isEmpty() || stroke.isEmpty())
        return Follow::Off;
    const std::optional<double> pathLength = lengthUpTo(stroke, kLongestPath);
    if (!pathLength)
        return Follow::Off;
    if (*pathLength <= 0) // a dot: all or nothing
        return std::all_of(line.cbegin(), line.cend(),
                   [&](QPointF p) { return within(p, stroke.first(), tolerances.dotRadius); })
            ? Follow::Whole
            : Follow::Off;
    if (!within(line.first(), stroke.first(), tolerances.startRadius)
        || !lengthUpTo(line, kLongestLineRatio * *pathLength + kLongestLineSlack))
        return Follow::Off;

    // Walk the line and the path together, each only forward: the line traces the path when
    // there is such a walk from both starts to both ends in which every point of the line is
    // paired with a point of the path within the band. Along the first `startRadius` pixels of
    // the path the start radius counts instead, along its last `endRadius` the end radius, so
    // the line may begin and end a little off, short or beyond. reached[j]: the walk can be at
    // path point j with the current line point.
    const QList<QPointF> drawn = evenlyFilled(line);
    const QList<QPointF> path = evenlyFilled(stroke);
    const qsizetype last = path.size() - 1;
    std::vector<double> radius(path.size(), tolerances.band);
    double along = 0;
    for (qsizetype j = 0; j <= last; ++j) {
        along += j > 0 ? distance(path.at(j - 1), path.at(j)) : 0;
        if (along <= tolerances.startRadius)
            radius[j] = std::max(radius[j], tolerances.startRadius);
        if (*pathLength - along <= tolerances.endRadius)
            radius[j] = std::max(radius[j], tolerances.endRadius);
    }
    std::vector<char> reached(path.size(), 0), before(path.size(), 0);
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        std::swap(reached, before);
        const QPointF p = drawn.at(i);
        bool any = false;
        for (qsizetype j = 0; j <= last; ++j) {
            const bool from =
                (i == 0 && j == 0) || (i > 0 && before[j]) || (j > 0 && (reached[j - 1] || (i > 0 && before[j - 1])));
            reached[j] = from && within(p, path.at(j), radius[j]);
            any = any || reached[j];
        }
        if (!any)
            return Follow::Off;
    }
    // Every point of the line is paired: it follows the stroke from its start, to its end or
    // not yet.
    return reached[last] && within(line.last(), stroke.last(), tolerances.endRadius) ? Follow::Whole
                                                                                     : Follow::Beginning;
}
