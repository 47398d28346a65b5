// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/common/LevelMeter.h"

#include <QPainter>

#include "controls/FormKit.h"
#include "lessons/common/StarShape.h"

namespace {

// Stacks three layers to show a level: the frame fills itself with the level colour, an inner
// widget with no background of its own clips the sliding cover, and a part see-through symbol lies
// on top. The colour left visible is whatever the cover does not hide, so a level changes by
// moving the cover alone, measured against the inside's height. Which symbol is painted is fixed
// at construction.
constexpr int kBorder = 2; // pixels of the frame
constexpr int kSymbolSize = 20; // pixels, square
const QColor kDarkBlue(0x1A, 0x2A, 0x5A); // the frame and the symbol's outline
const QColor kStarGold(0xFF, 0xC8, 0x00, 215);
const QColor kFaceOrange(0xFF, 0x9A, 0x1F, 215);

// The symbol over the meter: drawn part see-through, so the level beneath stays readable.
class MeterSymbol : public QWidget {
public:
    MeterSymbol(QWidget* parent, LevelMeter::Symbol symbol) : QWidget(parent), m_symbol(symbol)
    {
        setObjectName(QStringLiteral("meterSymbol"));
        setAttribute(Qt::WA_TransparentForMouseEvents); // the meter's tooltip is picSCALE's
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kDarkBlue, 1.5));
        // Half of the 1.5 pixel pen falls outside the path, so the inset keeps the outline from
        // being cut off; a 20 pixel symbol gets a 17 pixel box.
        const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        if (m_symbol == LevelMeter::Symbol::Star)
            drawStar(painter, box);
        else
            drawWarningFace(painter, box);
    }

private:
    static void drawStar(QPainter& painter, const QRectF& box)
    {
        const qreal outer = box.width() / 2;
        painter.setBrush(kStarGold);
        // The lower points reach only about 0.81 of the outer radius below the centre, so the star
        // is moved down a little to look centred.
        painter.drawPolygon(starOutline(box.center() + QPointF(0, box.height() * 0.05), outer, outer * 0.45));
    }

    // A round face with raised brows and an open, worried mouth.
    static void drawWarningFace(QPainter& painter, const QRectF& box)
    {
        painter.setBrush(kFaceOrange);
        painter.drawEllipse(box);
        const qreal w = box.width(), h = box.height();
        const QPointF origin = box.topLeft();
        painter.setBrush(kDarkBlue);
        for (qreal x : { 0.33, 0.67 })
            painter.drawEllipse(origin + QPointF(w * x, h * 0.42), w * 0.06, h * 0.08);
        painter.drawLine(origin + QPointF(w * 0.22, h * 0.27), origin + QPointF(w * 0.42, h * 0.21));
        painter.drawLine(origin + QPointF(w * 0.78, h * 0.27), origin + QPointF(w * 0.58, h * 0.21));
        // The mouth is an outline only; with the eyes' brush still set it would be filled.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(origin + QPointF(w * 0.38, h * 0.62), QSizeF(w * 0.24, h * 0.18)));
    }

    LevelMeter::Symbol m_symbol;
};

} // namespace

LevelMeter::LevelMeter(QWidget* parent, const QRect& geometry, const QColor& inside, const Cover& cover, Symbol symbol,
    Qt::Alignment symbolEnd)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("picSCALE"));
    setGeometry(geometry);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kBorder);
    setAutoFillBackground(true);
    setInsideColour(inside);
    m_inside = new QWidget(this);
    m_inside->setGeometry(contentsRect());
    m_inside->setAttribute(Qt::WA_TransparentForMouseEvents); // the meter's tooltip is picSCALE's
    m_cover =
        new PShape(m_inside, QStringLiteral("shpLEVEL"), cover.geometry, cover.border, cover.borderWidth, cover.fill);

    // Created after m_inside, so it stacks above the cover.
    auto* mark = new MeterSymbol(this, symbol);
    const QRect inner = contentsRect();
    const int size = qMin(kSymbolSize, inner.width());
    // QRect::bottom() is the last row inside, so both ends leave two rows free: with rows 2 to 101
    // and size 20, the symbol starts at 80 or at 4.
    const int top = symbolEnd & Qt::AlignBottom ? inner.bottom() - size - 1 : inner.top() + 2;
    mark->setGeometry(inner.left() + (inner.width() - size) / 2, top, size, size);
}

void LevelMeter::setInsideColour(const QColor& colour)
{
    QPalette meter = palette();
    meter.setColor(QPalette::Window, colour);
    meter.setColor(QPalette::WindowText, kDarkBlue); // the frame
    setPalette(meter);
}

void LevelMeter::setCoverTop(int top)
{
    // Only the height changes, as x keeps the sides covered; at insideHeight() the cover is
    // clipped away entirely.
    m_cover->move(m_cover->x(), top);
}

int LevelMeter::insideHeight() const
{
    return m_inside->height();
}
