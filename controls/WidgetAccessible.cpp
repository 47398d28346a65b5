// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WidgetAccessible.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QWidget>

namespace {

// Dynamic property shared by setDecorative and isDecorative. A widget that never had it set yields
// an invalid QVariant, which reads as false, so widgets are spoken unless marked.
const char* const kDecorativeProperty = "pellaroDecorative";

// The children that assistive technology meets: widgets that are neither windows nor decoration.
QList<QWidget*> spokenChildren(const QWidget* widget)
{
    // Built afresh on each call, in the order of the widget's child list. childCount, child and
    // indexOfChild all use it, so their indexes agree as long as the children don't change between
    // calls. Leaving out a decorative widget also cuts off what it holds.
    QList<QWidget*> children;
    for (QObject* object : widget->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow() && !isDecorative(child))
            children << child;
    return children;
}

class WidgetAccessible : public QAccessibleWidget {
public:
    WidgetAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) { }

    QRect rect() const override { return drawnScreenRect(widget()); }

    // An explicit accessible name wins over the label's own text, whose line breaks and runs of
    // spaces simplified() turns into single spaces. A label with neither returns an empty name
    // without asking the base class.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text().simplified();
        }
        return QAccessibleWidget::text(t);
    }

    // Worked out at each query, since a label's text or picture can change after the interface is
    // made; for labels the role given to the constructor is not consulted. A label with no text,
    // picture or name stays static text.
    QAccessible::Role role() const override
    {
        if (auto* label = qobject_cast<QLabel*>(widget()))
            return label->text().isEmpty() && (!label->pixmap().isNull() || !label->accessibleName().isEmpty())
                ? QAccessible::Graphic
                : QAccessible::StaticText;
        return QAccessibleWidget::role();
    }

    int childCount() const override { return int(spokenChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = spokenChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                      : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface need not stand for a QObject, and the widget check is what makes the cast
        // below valid. A decorative or foreign widget passes it but isn't in the list, so indexOf
        // gives -1.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(spokenChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

// Qt offers an object's class names from the most derived up to its bases until a factory answers.
// A QLabel subclass with its own meta-object is therefore declined under its own name and accepted
// as "QLabel", unless another factory claims it first.
QAccessibleInterface* widgetFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The picture button's face has no class of its own; the button's interface answers for it.
    if (object->objectName() == QLatin1String("picImage1"))
        return nullptr;
    if (className == QLatin1String("QLabel"))
        return new WidgetAccessible(widget, QAccessible::StaticText);
    if (className == QLatin1String("QDialog"))
        return new WidgetAccessible(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget"))
        return new WidgetAccessible(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    return nullptr;
}

} // namespace

void installWidgetAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(widgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setDecorative(QWidget* widget)
{
    if (widget)
        widget->setProperty(kDecorativeProperty, true);
}

bool isDecorative(const QWidget* widget)
{
    return widget && widget->property(kDecorativeProperty).toBool();
}

QRect drawnScreenRect(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return {};
    // Both corners are mapped: drawn full screen, the widget is larger than its own size.
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = widget->mapToGlobal(QPoint(widget->width(), widget->height()));
    // QRect's corner constructor counts the bottom-right pixel as inside. Corners mapped to (10,
    // 10) and (110, 60) must give 100 by 50, not 101 by 51.
    return QRect(topLeft, bottomRight - QPoint(1, 1)).normalized();
}
