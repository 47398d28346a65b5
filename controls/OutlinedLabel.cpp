// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/OutlinedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws the label's text as a glyph path, stroked in the outline colour and then filled in the
// text colour, or leaves painting to the base class when the outline colour is invalid. The path
// is placed by hand as a single line, from the label's font and alignment.
constexpr qreal kOutlineWidth = 4; // pen width; half of it shows outside the letters

} // namespace

OutlinedLabel::OutlinedLabel(
    QWidget* parent, const QString& objectName, const QRect& geometry, const LabelStyle& style, const QColor& outline)
    : PLabel(parent, objectName, geometry, QString(), style), m_outline(outline)
{
}

void OutlinedLabel::setOutline(const QColor& outline)
{
    if (outline == m_outline)
        return;
    m_outline = outline;
    update();
}

void OutlinedLabel::paintEvent(QPaintEvent* event)
{
    if (!m_outline.isValid()) {
        PLabel::paintEvent(event);
        return;
    }
    const QString line = text();
    if (line.isEmpty())
        return;
    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(line);
    qreal x = 0;
    // For text 120 pixels wide in a 200-pixel label, x is 40 centred and 80 right-aligned.
    if (alignment() & Qt::AlignHCenter)
        x = (width() - textWidth) / 2;
    else if (alignment() & Qt::AlignRight)
        x = width() - textWidth;
    // A path places text by its baseline, so the ascent is added to the top.
    qreal y = metrics.ascent();
    if (alignment() & Qt::AlignVCenter)
        y = (height() - metrics.height()) / 2 + metrics.ascent();

    QPainterPath path;
    path.addText(QPointF(x, y), font(), line);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke goes first, so the fill covers its inner half and the letters keep their full
    // weight.
    painter.strokePath(path, QPen(m_outline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, color());
}
