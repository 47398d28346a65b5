// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the program's windows with seeded random input, as a child clicking anywhere would:
// clicks, double clicks, presses released elsewhere and pointer moves on the picture buttons,
// cards, letters and labels of whichever window takes input now (the modal dialog on top, or
// the form shown in the frame), and now and then anywhere in that window; and now and then a
// key: every key the program handles (Tab, arrows, Enter, Space, Escape, a letter, F11, Ctrl+M,
// rarely Ctrl+Alt+Q). Full screen, the pointer and the keys go to the host's window.
//
// Input is delivered through the window, as the pointer's would be, so Qt finds the control
// under the pointer and holds the implicit grab while a button is down. A click that opens a
// modal dialog or plays a sound does not return until the dialog has closed or the sound has
// ended; the driver's events go on inside those nested loops (Run schedules the next event
// before it sends one), so clicks also arrive while a handler lets events run between its
// sounds, and modal dialogs are clicked until they close. Below a few nested loops only a modal
// dialog on top still gets events; the others wait until the loops above have returned.

#include <QEvent>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>

class QEventLoop;
class QWindow;
class mdiPROGMAIN;

namespace Monkey {

// The window that takes input now: the active modal dialog, else the frame's child form,
// else the frame; nullptr without a frame.
QWidget* inputWindow();

// What a learner can click in `window`: its visible picture buttons, the members of its
// control arrays ("picCARD(3)") and its named labels.
QList<QWidget*> targetsIn(QWidget* window);

// A left click in the middle of a control, through its window.
void clickOn(QWidget* control);

// Queues `count` left clicks in the middle of a control, as the window system queues the clicks
// of a child who goes on clicking while the program is busy: they are handled whenever events
// next run, one after another.
void queueClicks(QWidget* control, int count);

// The resident memory of this process now, and its peak, in kB (from /proc/self/status).
qint64 residentKb();
qint64 peakResidentKb();

// The text catalogue library that startSession loads; empty for the one beside the program.
void setTextCatalogueLibrary(const QString& path);

// Starts a run of the program as main() does (shared state, then the frame), with links
// recorded instead of opened. Ends it with endSession.
mdiPROGMAIN* startSession();
// Closes the frame (if it is still open) and deletes it once every nested loop has returned.
void endSession(mdiPROGMAIN* frame);

class Driver : public QObject {
    Q_OBJECT
public:
    explicit Driver(quint32 seed);

    // Sends one random event to the input window; returns the window's name ("" for none).
    QString step();

    // Sends `events` events, one per turn of the event loop, and returns once they have all
    // been sent, or `over` says the run is over (asked before each event), and every nested
    // loop they opened has returned; a modal dialog still open then gets more events until it
    // has closed. `afterEach` runs after each event is sent. `last`, when
    // given, is sent as the final event, in whatever nested loop is running then.
    void run(int events, const std::function<bool()>& over = {},
        const std::function<void(int sent, const QString& window)>& afterEach = {},
        const std::function<void()>& last = {});

    int sent() const { return m_sent; }
    // How many events each window received.
    const QMap<QString, int>& visits() const { return m_visits; }
    // Milliseconds since the last event was sent; safe to ask from another thread.
    qint64 idleMs() const;
    // The deepest nesting of event loops the events ran in.
    int deepestNesting() const { return m_deepest; }

    QRandomGenerator& random() { return m_random; }

private:
    void turn();
    void schedule(int delayMs);
    void finish();
    void sendRandomEvent(QWidget* window);
    void sendMouse(QWindow* window, QEvent::Type type, Qt::MouseButton button, QPoint at);
    QPoint randomPointIn(QWidget* control);

    QRandomGenerator m_random;
    QMap<QString, int> m_visits;
    int m_sent = 0;
    int m_wanted = 0;
    int m_run = 0; // each Run's events are scheduled with its number
    int m_depth = 0;
    int m_deepest = 0;
    Qt::MouseButtons m_buttons;
    qint64 m_timestamp = 0;
    bool m_doubleClick = false;
    std::function<void(int, const QString&)> m_afterEach;
    std::function<void()> m_last;
    std::function<bool()> m_over;
    QEventLoop* m_loop = nullptr;
    std::atomic<qint64> m_lastEventNs { 0 };
};

// Aborts the process with a message when the driver sends nothing for `limitMs` (a hang: a
// modal loop nobody closes, a wait that never ends).
class Watchdog {
public:
    Watchdog(const Driver& driver, qint64 limitMs);
    ~Watchdog();

private:
    struct State;
    State* d;
};

} // namespace Monkey
