// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Hourglass.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSide = 32;
const QColor kWood(0x9A, 0x62, 0x2C);
const QColor kDark(0x3A, 0x24, 0x10);
const QColor kGlass(0xF2, 0xF8, 0xFF);
const QColor kSand(0xE8, 0xB0, 0x40);

// The glass: two bulbs meeting at a narrow waist in the middle.
QPainterPath glass()
{
    QPainterPath path;
    path.moveTo(9, 6);
    path.lineTo(23, 6);
    path.cubicTo(23, 12, 17.5, 13.5, 17.5, 16);
    path.cubicTo(17.5, 18.5, 23, 20, 23, 26);
    path.lineTo(9, 26);
    path.cubicTo(9, 20, 14.5, 18.5, 14.5, 16);
    path.cubicTo(14.5, 13.5, 9, 12, 9, 6);
    path.closeSubpath();
    return path;
}

} // namespace

QCursor hourglassCursor(qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QPixmap picture(QSize(kSide, kSide) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A light rim around the whole, so the pointer reads on dark windows as on light ones.
    const QPen rim(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen edge(kDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QRectF top(4.5, 2.5, 23, 4);
    const QRectF bottom(4.5, 25.5, 23, 4);
    const QRectF posts[] = { QRectF(6, 6, 2, 20), QRectF(24, 6, 2, 20) };
    const QPainterPath bulbs = glass();
    painter.setPen(rim);
    painter.setBrush(Qt::white);
    painter.drawPath(bulbs);
    painter.drawRoundedRect(top, 1.5, 1.5);
    painter.drawRoundedRect(bottom, 1.5, 1.5);
    for (const QRectF& post : posts)
        painter.drawRect(post);

    painter.setPen(edge);
    painter.setBrush(kGlass);
    painter.drawPath(bulbs);
    // The sand: what is left in the upper bulb, the thread through the waist and the heap below.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSand);
    painter.setClipPath(bulbs);
    painter.drawRect(QRectF(8, 11.5, 16, 5));
    painter.drawRect(QRectF(15.4, 16, 1.2, 6));
    QPainterPath heap;
    heap.moveTo(9, 26);
    heap.quadTo(16, 17.5, 23, 26);
    heap.closeSubpath();
    painter.drawPath(heap);
    painter.setClipping(false);

    painter.setPen(edge);
    painter.setBrush(kWood);
    for (const QRectF& post : posts)
        painter.drawRect(post);
    painter.drawRoundedRect(top, 1.5, 1.5);
    painter.drawRoundedRect(bottom, 1.5, 1.5);
    painter.end();
    return QCursor(picture);
}
