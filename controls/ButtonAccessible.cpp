// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ButtonAccessible.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "controls/WidgetAccessible.h"
#include "content/SoundNesting.h"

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

QRect ButtonAccessible::rect() const
{
    return drawnScreenRect(m_control);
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
    // The press runs once this call has returned, as Qt's own buttons' press action does: a
    // press that opens a modal dialog must not hold the screen reader that asked for it. A
    // screen reader's press is no input event: when it runs it is counted as a click against the
    // bound on nesting inside sounds, so it cannot nest handlers where a click could not.
    if (action == pressAction()) {
        QPointer<QWidget> control(m_control);
        QTimer::singleShot(0, m_control, [this, control] {
            if (control && takeNonInputPress()) // the control, and the face this interface may stand for, are still there
                press();
        });
    }
    else if (action == setFocusAction())
        m_focusTaker->setFocus(Qt::OtherFocusReason);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& action) const
{
    return action == pressAction() ? QStringList { QStringLiteral("Space"), QStringLiteral("Return") } : QStringList();
}
