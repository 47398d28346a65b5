// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SoundNesting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {

// One press of a mouse button or a key, as every delivery of it shows it: the window's, the
// widget's, a parent's when the widget leaves it.
struct Press {
    QEvent::Type type = QEvent::None;
    int code = 0; // the button or the key
    quint64 timestamp = 0;
    QPointF global;
    bool operator==(const Press&) const = default;
};

Press pressOf(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return { event->type(), key->key(), key->timestamp(), {} };
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    return { event->type(), int(mouse->button()), mouse->timestamp(), mouse->globalPosition() };
}

// An event run of a sound on the stack: the event-loop level it started in, and the press it has
// let through, if any.
struct Run {
    int loopLevel = 0;
    std::optional<Press> taken;
};

QList<Run>& runs()
{
    static QList<Run> list;
    return list;
}

int runsInCurrentLoop()
{
    const int level = QThread::currentThread()->loopLevel();
    return int(
        std::count_if(runs().cbegin(), runs().cend(), [level](const Run& run) { return run.loopLevel == level; }));
}

// The innermost event run of a sound when input is handled in it (not in a dialog's own loop
// opened inside it), else none.
Run* innermostRunHere()
{
    if (runs().isEmpty() || runs().last().loopLevel != QThread::currentThread()->loopLevel())
        return nullptr;
    return &runs().last();
}

// Drops input that would nest one more handler; the release of a dropped press, and of a
// dropped key, goes with it, so no button is left half pressed.
class InputBound : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() && !qobject_cast<QWindow*>(watched))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (takesPress(event))
                return false;
            m_droppedButtons |= static_cast<QMouseEvent*>(event)->button();
            return true;
        case QEvent::MouseButtonDblClick:
            if (!tooDeep())
                return false;
            m_droppedButtons |= static_cast<QMouseEvent*>(event)->button();
            return true;
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (!(m_droppedButtons & button))
                return false;
            m_droppedButtons &= ~button;
            return true;
        }
        case QEvent::KeyPress:
            if (takesPress(event))
                return false;
            m_droppedKeys.insert(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::KeyRelease:
            return m_droppedKeys.remove(static_cast<QKeyEvent*>(event)->key());
        default:
            return false;
        }
    }

private:
    static bool tooDeep() { return runsInCurrentLoop() > kMaxSoundEventRunsTakingInput; }

    // Whether a click or key press is handled: not too deep, and, inside a sound, the one press
    // that sound's event run lets through (wherever it is delivered). Presses queued while a
    // sound played would otherwise be handled one after another in that one run, each with
    // sounds of its own.
    static bool takesPress(QEvent* event)
    {
        if (tooDeep())
            return false;
        Run* run = innermostRunHere();
        if (!run)
            return true;
        const Press press = pressOf(event);
        if (run->taken)
            return *run->taken == press;
        run->taken = press;
        return true;
    }

    Qt::MouseButtons m_droppedButtons;
    QSet<int> m_droppedKeys;
};

void installInputBound()
{
    static QPointer<InputBound> bound;
    if (!bound && QCoreApplication::instance()) {
        bound = new InputBound(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(bound);
    }
}

} // namespace

SoundEventRun::SoundEventRun()
{
    installInputBound();
    runs().append({ QThread::currentThread()->loopLevel(), std::nullopt });
}

SoundEventRun::~SoundEventRun()
{
    runs().removeLast();
}

int SoundNestingDepth()
{
    return int(runs().size());
}
