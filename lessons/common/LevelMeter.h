#pragma once
// A sunken meter picSCALE: its colour fills the inside, and a cover shpLEVEL, wider than the
// inside so that no colour shows at its sides, slides up and down over it. The words quiz's
// level bar and the pictures-and-words danger meter.

#include <QFrame>

class PShape;

class LevelMeter : public QFrame {
    Q_OBJECT
public:
    struct Cover {
        QRect geometry; // in the inside's pixels
        QColor border;  // none for no outline
        int borderWidth = 0;
        QColor fill;
    };

    LevelMeter(QWidget* parent, const QRect& geometry, const QColor& inside, const Cover& cover);

    void setInsideColour(const QColor& colour);
    // Moves the cover's top edge to `top` pixels below the inside's top (negative: above it).
    void setCoverTop(int top);
    int insideHeight() const;

private:
    QWidget* m_inside = nullptr;
    PShape* m_cover = nullptr;
};
