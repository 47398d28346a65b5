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
#include <utility>

namespace {

// One press of a mouse button or a key, as every delivery of it shows it: the window's, the
// widget's, a parent's when the widget leaves it.
struct Press {
    QEvent::Type type = QEvent::None; // None: a press that is no input event (each one unequal)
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
    quint64 serial = 0;
    std::optional<Press> taken;
};

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> then;
};

// The nesting of the interface thread's sound event runs. There is one interface thread and so
// one nesting for the process, which every sound, dialog and frame of it consults.
struct Nesting {
    QList<Run> runs; // the event runs on the stack, innermost last
    quint64 runsStarted = 0;
    QList<Waiting> waiting; // what waits for the nesting to return to zero
    QPointer<QObject> bound; // the input bound (an InputBound), made with the application
};

Nesting& soundNesting()
{
    static Nesting nesting;
    return nesting;
}

QList<Run>& runs()
{
    return soundNesting().runs;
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

bool tooDeep()
{
    return runsInCurrentLoop() > kMaxSoundEventRunsTakingInput;
}

// Whether a click or key press is handled: not too deep, and, inside a sound, the one press that
// sound's event run lets through (wherever it is delivered). Presses queued while a sound played
// would otherwise be handled one after another in that one run, each with sounds of its own.
bool takesPressNow(const Press& press)
{
    if (tooDeep())
        return false;
    Run* run = innermostRunHere();
    if (!run)
        return true;
    if (run->taken)
        return press.type != QEvent::None && *run->taken == press;
    run->taken = press;
    return true;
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
    static bool takesPress(QEvent* event) { return takesPressNow(pressOf(event)); }

    Qt::MouseButtons m_droppedButtons;
    QSet<int> m_droppedKeys;
};

// Installed (again) at the start of every event run of a sound: Qt runs the filter installed last
// first, and installing it again moves it to the front, so the bound sees every press before the
// keyboard control acts on it (see "Application-wide event filters" in docs/architecture.md).
void installInputBound()
{
    QPointer<QObject>& bound = soundNesting().bound;
    if (!QCoreApplication::instance())
        return;
    if (!bound)
        bound = new InputBound(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(bound);
}

} // namespace

SoundEventRun::SoundEventRun()
{
    installInputBound();
    runs().append({ QThread::currentThread()->loopLevel(), ++soundNesting().runsStarted, std::nullopt });
}

SoundEventRun::~SoundEventRun()
{
    runs().removeLast();
    if (!runs().isEmpty())
        return;
    // Back at zero: what waited runs now. Whatever it starts may wait again.
    const QList<Waiting> due = std::exchange(soundNesting().waiting, {});
    for (const Waiting& item : due)
        if (item.context)
            item.then();
}

void whenSoundEventRunsEnd(QObject* context, std::function<void()> then)
{
    if (runs().isEmpty()) {
        then();
        return;
    }
    soundNesting().waiting.append({ context, std::move(then) });
}

bool takeNonInputPress()
{
    return takesPressNow(Press {});
}

int soundNestingDepth()
{
    return int(runs().size());
}

quint64 soundEventRunSerial()
{
    return runs().isEmpty() ? 0 : runs().last().serial;
}
