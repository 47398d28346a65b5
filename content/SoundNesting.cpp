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

namespace {

// The event-loop level each event run on the stack started in.
QList<int>& runLoopLevels()
{
    static QList<int> levels;
    return levels;
}

int runsInCurrentLoop()
{
    const int level = QThread::currentThread()->loopLevel();
    return int(runLoopLevels().count(level));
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
            if (!tooDeep())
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
    static bool tooDeep() { return runsInCurrentLoop() > MaxSoundEventRunsTakingInput; }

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
    runLoopLevels().append(QThread::currentThread()->loopLevel());
}

SoundEventRun::~SoundEventRun()
{
    runLoopLevels().removeLast();
}

int SoundNestingDepth()
{
    return int(runLoopLevels().size());
}
