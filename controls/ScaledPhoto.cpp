// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScaledPhoto.h"

#include <QPainter>
#include <QPixmapCache>

// Paints the label's picture from a copy resampled to follow the painter's scale, and keeps that
// copy in QPixmapCache so that later paints at the same size can skip the smooth scaling.
ScaledPhoto::ScaledPhoto(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ScaledPhoto::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event); // the frame, if any
    QPainter painter(this);
    const QRect area = contentsRect();
    const qreal scale = painter.deviceTransform().m11() * devicePixelRatioF();
    const QSize drawn = (QSizeF(area.size()) * scale).toSize();
    if (drawn.isEmpty())
        return;
    // The pixmap's cacheKey changes with its contents, so a new picture or a new size gets an
    // entry of its own, never a stale one.
    const QString key =
        QStringLiteral("scaledphoto/%1/%2x%3").arg(picture.cacheKey()).arg(drawn.width()).arg(drawn.height());
    QPixmap sharp;
    if (!QPixmapCache::find(key, &sharp)) {
        sharp = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, sharp);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(area), sharp, QRectF(sharp.rect()));
}
