// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A framed meter picSCALE: its colour fills the inside, and a cover shpLEVEL, wider than the
// inside so that no colour shows at its sides, slides up and down over it. A small symbol over
// one end of the inside says what the meter counts; it lets the colour beneath show through.
// The words quiz's level bar (a star) and the pictures-and-words danger meter (a warning face).

#include <QFrame>

class PShape;

class LevelMeter : public QFrame {
    Q_OBJECT
public:
    struct Cover {
        QRect geometry; // in the inside's pixels
        QColor border; // none for no outline
        int borderWidth = 0;
        QColor fill;
    };

    enum class Symbol { Star, WarningFace };

    // `symbolEnd` is Qt::AlignTop or Qt::AlignBottom: the end of the inside the symbol stands at.
    LevelMeter(QWidget* parent, const QRect& geometry, const QColor& inside, const Cover& cover, Symbol symbol,
        Qt::Alignment symbolEnd);

    void setInsideColour(const QColor& colour);
    // Moves the cover's top edge to `top` pixels below the inside's top (negative: above it).
    void setCoverTop(int top);
    int insideHeight() const;

private:
    QWidget* m_inside = nullptr;
    PShape* m_cover = nullptr;
};
