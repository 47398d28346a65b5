// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/writealong/TraceAccessible.h"

#include <QAccessible>

#include "controls/ButtonAccessible.h"
#include "language/modPELLAROLANG.h"
#include "lessons/writealong/TraceView.h"

namespace {

// Name, tip and pressability are read from the view at each query, so nothing here goes stale when
// a stroke is traced or another letter starts.
class TraceAccessible : public ButtonAccessible {
public:
    explicit TraceAccessible(TraceView* view) : ButtonAccessible(view, view, view), m_view(view) { }

    QAccessible::Role role() const override { return QAccessible::Canvas; }

protected:
    QString name() const override { return m_view->spokenName(); }
    QString tip() const override { return InterfaceText(TextId::GuidedStrokeTip); }
    // A finished letter has no stroke left to guide, so the press action is withdrawn with the
    // last one.
    bool pressable() const override { return m_view->isVisible() && !m_view->model().isFinished(); }
    void press() override { m_view->guideNextStroke(); }

private:
    TraceView* m_view;
};

// Qt offers the class names of an object's inheritance chain one after another; the null answer
// lets it go on to the base class or another factory.
QAccessibleInterface* traceFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TraceView"))
        if (auto* view = qobject_cast<TraceView*>(object))
            return new TraceAccessible(view);
    return nullptr;
}

} // namespace

void installTraceAccessibility()
{
    // The static's initialiser runs once per process, so a second TraceView does not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(traceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceTraceChange(TraceView* view)
{
    if (!QAccessible::isActive() || !view)
        return;
    QAccessibleEvent event(view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
