// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

// A dark core between two light edges: one of the two contrasts with any face.
const QColor kRingCore(0x10, 0x14, 0x30);
const QColor kRingEdge(0xFF, 0xFF, 0xFF);
constexpr qreal kCoreWidth = 3;
constexpr qreal kEdgeWidth = 1.5;

bool g_shown = false;

} // namespace

namespace FocusRing {

void setShown(bool shown)
{
    if (g_shown == shown)
        return;
    g_shown = shown;
    // Every window's focus, the active one's and one inside the full-screen host alike.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (QWidget* focus = window->focusWidget())
            focus->update();
}

bool isShown()
{
    return g_shown;
}

void paint(QPainter& painter, const QRect& area, const QWidget* focusTaker)
{
    if (!g_shown || !focusTaker || !focusTaker->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The ring's middle line, inset so that the outer light edge stays inside `area`.
    const qreal inset = kEdgeWidth + kCoreWidth / 2;
    const QRectF ring = QRectF(area).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(kRingEdge, kCoreWidth + 2 * kEdgeWidth));
    painter.drawRoundedRect(ring, 5, 5);
    painter.setPen(QPen(kRingCore, kCoreWidth));
    painter.drawRoundedRect(ring, 5, 5);
    painter.restore();
}

bool pressByKey(QKeyEvent* key, const std::function<void()>& press)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        key->accept();
        if (!key->isAutoRepeat()) {
            setShown(true);
            press();
        }
        return true;
    default:
        return false;
    }
}

} // namespace FocusRing
