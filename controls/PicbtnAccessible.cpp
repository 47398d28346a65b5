// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PicbtnAccessible.h"

#include <QAccessibleWidget>

#include "controls/picbtn.h"

namespace {

// The name a screen reader gives `button`: its caption, else its tooltip, else its tag.
QString PicbtnAccessibleName(const picbtn* button)
{
    if (!button)
        return {};
    for (const QString& name : { button->CAPTION(), button->ToolTip(), button->Tag() })
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    return {};
}

class PicbtnAccessible : public QAccessibleWidget {
public:
    // `widget` is the button itself or its face; both answer as the button.
    PicbtnAccessible(QWidget* widget, picbtn* button) : QAccessibleWidget(widget, QAccessible::Button), m_button(button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return PicbtnAccessibleName(m_button);
        if (t == QAccessible::Description)
            return m_button->ToolTip() != PicbtnAccessibleName(m_button) ? m_button->ToolTip() : QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !m_button->ButtonEnabled();
        s.focusable = m_button->ButtonEnabled();
        s.focused = m_button->FaceWidget()->hasFocus();
        s.invisible = !m_button->isVisible();
        return s;
    }

    // The face and the caption are parts of the one button, not objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QStringList actionNames() const override
    {
        if (!m_button->ButtonEnabled())
            return {};
        return { pressAction(), setFocusAction() };
    }

    void doAction(const QString& action) override
    {
        if (!m_button->ButtonEnabled())
            return;
        if (action == pressAction())
            m_button->Press();
        else if (action == setFocusAction())
            m_button->FaceWidget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList { QStringLiteral("Space"), QStringLiteral("Return") }
                                       : QStringList();
    }

private:
    picbtn* m_button;
};

QAccessibleInterface* picbtnFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("picbtn"))
        if (auto* button = qobject_cast<picbtn*>(object))
            return new PicbtnAccessible(button, button);
    // The face has no class of its own: it is the picImage1 child of a button.
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String("picImage1"))
        if (auto* button = qobject_cast<picbtn*>(object->parent()))
            return new PicbtnAccessible(static_cast<QWidget*>(object), button);
    return nullptr;
}

} // namespace

void InstallPicbtnAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(picbtnFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnouncePicbtnFocus(picbtn* button)
{
    if (!QAccessible::isActive() || !button)
        return;
    QAccessibleEvent event(button, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
