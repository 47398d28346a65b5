// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five-pointed star the lessons reward with (the level meter's symbol, a traced letter's
// star), pointing up.

#include <QPointF>
#include <QPolygonF>

// The star's outline around `centre`: points `outer` from it, inner corners `inner` from it.
QPolygonF starOutline(QPointF centre, qreal outer, qreal inner);
