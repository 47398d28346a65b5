// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tracing in the write-along lesson as a child does it: the left button pressed at the start of
// a line, moved along it and released at its end, delivered through the window.

#include <QList>
#include <QPointF>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "content/LetterStrokes.h"

inline QPoint inWindow(QWidget* surface, QPointF at)
{
    return surface->mapTo(surface->window(), at.toPoint());
}

// Presses at the line's first point and moves along the rest; releases at the last unless
// `hold` is set.
inline void drawLine(QWidget* surface, const QList<QPointF>& line, bool hold = false)
{
    QWindow* window = surface->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(surface, line.first()));
    for (qsizetype i = 1; i < line.size(); ++i)
        QTest::mouseMove(window, inWindow(surface, line.at(i)));
    if (!hold)
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(surface, line.last()));
}

inline QList<StrokePath> strokesOf(QChar letter)
{
    return LetterStrokes::fromResource().strokes(letter);
}
