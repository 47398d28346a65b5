// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/common/StarShape.h"

#include <QtMath>

// Alternates outer and inner corners around the centre, ten in all.
QPolygonF starOutline(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, which is straight up because y grows downwards.
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return star;
}
