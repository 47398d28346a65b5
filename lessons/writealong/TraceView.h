// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface on which the child traces a letter, in place of a letter view's animation: the
// writing-paper lines and the letter's ghost as the animations draw them, a green numbered dot
// at the start of the stroke to trace next with an arrow along its first stretch, and the ink
// following the pointer while the left button (or a finger) is held down. An accepted line
// stays, in green, and the next stroke's dot and arrow appear; a line that begins the stroke
// and stops short stays in the pen's colour for the next piece to go on from; a rejected line
// fades out while the ghost of the stroke to trace and its start dot pulse once, and
// rejected() lets the lesson play its soft sound. After the last stroke the dot goes;
// showStar() then adds a star to the finished letter.
//
// Without a pointer: the surface takes the keyboard focus, and Enter or Space draws the next
// stroke while the child watches, as a guided step that counts as traced.
//
// The widget is 165 x 170 pixels, the frame of the stroke paths (content/LetterStrokes.h), so
// a point of the widget is a point of the paths. Judging the lines is TraceModel's.

#include <QList>
#include <QPointF>
#include <QWidget>

#include "lessons/writealong/TraceModel.h"

class QVariantAnimation;

class TraceView : public QWidget {
    Q_OBJECT
public:
    // The colours of the surface; the paper, the lines, the ghost, the start dot and the pen
    // are those of the write-along animations (tools/animations).
    static inline const QColor kPaper { 255, 255, 255 };
    static inline const QColor kGhost { 222, 226, 234 };
    static inline const QColor kStartDot { 28, 158, 72 };
    static inline const QColor kPen { 232, 28, 28 };
    static inline const QColor kTraced { 46, 184, 76 };
    static inline const QColor kPulse { 150, 160, 178 };
    static inline const QColor kStar { 255, 200, 32 };
    static constexpr double kInkWidth = 7;
    static constexpr double kDotRadius = 6;
    // How long a rejected line takes to fade (and the ghost to pulse), in milliseconds.
    static constexpr int kFadeMs = 700;
    // A guided stroke is drawn at this speed (pixels a second), in no less than kGuideMinMs.
    static constexpr double kGuideSpeed = 120;
    static constexpr int kGuideMinMs = 500;

    explicit TraceView(QWidget* parent);

    // Starts tracing `strokes` from the first one, with no ink and no star.
    void start(QList<StrokePath> strokes);
    // Adds the star to the finished letter.
    void showStar();

    const TraceModel& model() const { return m_model; }
    // The accepted lines, as drawn, in order.
    const QList<QList<QPointF>>& tracedLines() const { return m_traced; }
    bool starShown() const { return m_star; }
    // True while a rejected line fades out.
    bool fading() const;

    // Draws the next stroke as the child watches and counts it traced (Enter, Space and the
    // accessibility press come here). Nothing while a stroke is being drawn or guided.
    void guideNextStroke();
    bool guiding() const;

    // What a screen reader calls the surface: which stroke is next, of how many.
    QString spokenName() const;

signals:
    // The last stroke has been traced.
    void finished();
    // A line was rejected.
    void rejected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void accept(const QList<QPointF>& line, TraceModel::Verdict verdict);
    TraceModel m_model;
    QList<QList<QPointF>> m_traced;
    QList<QPointF> m_rejected; // the line fading out
    QVariantAnimation* m_fade;
    QVariantAnimation* m_guide;
    bool m_star = false;
};
