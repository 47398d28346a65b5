// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonAccessible.h"

#include <QWidget>

ButtonAccessible::ButtonAccessible(QWidget* widget, QWidget* control, QWidget* focusTaker)
    : QAccessibleWidget(widget, QAccessible::Button), m_control(control), m_focusTaker(focusTaker)
{
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return name();
    if (t == QAccessible::Description)
        return tip() != name() ? tip() : QString();
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.disabled = !pressable();
    s.focusable = pressable();
    s.focused = m_focusTaker->hasFocus();
    s.invisible = !m_control->isVisible();
    return s;
}

QStringList ButtonAccessible::actionNames() const
{
    if (!pressable())
        return {};
    return { pressAction(), setFocusAction() };
}

void ButtonAccessible::doAction(const QString& action)
{
    if (!pressable())
        return;
    if (action == pressAction())
        press();
    else if (action == setFocusAction())
        m_focusTaker->setFocus(Qt::OtherFocusReason);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& action) const
{
    return action == pressAction() ? QStringList { QStringLiteral("Space"), QStringLiteral("Return") } : QStringList();
}
