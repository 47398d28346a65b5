// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that assistive technology meets as one button: role Button, a press action and the
// focus action while it is enabled, its disabled, focused and invisible states, and no children
// of its own. Its tooltip is its description when it is not already its name. The control says
// what it is called, whether it takes a press and how it is pressed.

#include <QAccessibleWidget>

class ButtonAccessible : public QAccessibleWidget {
public:
    // `widget` is the object asked about, `control` the control it answers for and `focusTaker`
    // the widget that takes the keyboard focus for it (any of the three may be the same).
    ButtonAccessible(QWidget* widget, QWidget* control, QWidget* focusTaker);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // Where the control is drawn (scaled, full screen).
    QRect rect() const override;

    // The parts of the control are not objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    virtual QString name() const = 0;
    virtual QString tip() const = 0;
    virtual bool pressable() const = 0;
    virtual void press() = 0;

private:
    QWidget* m_control;
    QWidget* m_focusTaker;
};
