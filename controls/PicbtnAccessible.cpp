// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PicbtnAccessible.h"

#include "controls/ButtonAccessible.h"
#include "controls/WidgetAccessible.h"
#include "controls/picbtn.h"

namespace {

// The name a screen reader gives `button`: the accessible name its form gave it (a button
// whose caption does not say enough alone), else its caption, else its tooltip, else its tag.
QString picbtnAccessibleName(const picbtn* button)
{
    if (!button)
        return {};
    for (const QString& name : { button->accessibleName(), button->CAPTION(), button->ToolTip(), button->Tag() })
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    return {};
}

class PicbtnAccessible : public ButtonAccessible {
public:
    // `widget` is the button itself or its face; both answer as the button.
    PicbtnAccessible(QWidget* widget, picbtn* button)
        : ButtonAccessible(widget, button, button->faceWidget()), m_button(button)
    {
    }

    // A button that stands for one of several choices is a radio button, checked or not.
    QAccessible::Role role() const override
    {
        return m_button->isChoice() ? QAccessible::RadioButton : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ButtonAccessible::state();
        if (m_button->isChoice()) {
            s.checkable = true;
            s.checked = m_button->isChosen();
        }
        return s;
    }

protected:
    QString name() const override { return picbtnAccessibleName(m_button); }
    QString tip() const override { return m_button->ToolTip(); }
    bool pressable() const override { return m_button->buttonEnabled(); }
    void press() override { m_button->press(); }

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

void installPicbtnAccessibility()
{
    static const bool installed = [] {
        installWidgetAccessibility();
        QAccessible::installFactory(picbtnFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announcePicbtnFocus(picbtn* button)
{
    if (!QAccessible::isActive() || !button)
        return;
    QAccessibleEvent event(button, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
