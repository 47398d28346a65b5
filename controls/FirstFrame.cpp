// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> job;
};

// Watches every paint of the program until one belongs to the watched window; the paint is
// handed to the window system before the event loop runs again, so the waiting work starts
// on the next turn of the loop.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch() { qApp->installEventFilter(this); }

    bool hasWindow() const { return m_watching; }

    void watch(QWidget* window)
    {
        m_watching = true;
        m_window = window;
        // A window closed before it was ever painted lets the work go on without it.
        connect(window, &QObject::destroyed, this, [this] { runWaiting(); });
    }

    QList<Waiting> waiting;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_window && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_window) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, this, &FirstFrameWatch::runWaiting);
            }
        }
        return false;
    }

private:
    void runWaiting();

    QPointer<QWidget> m_window;
    bool m_watching = false;
};

// Waits for one widget's first paint, then runs its job once and goes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> job) : QObject(widget), m_job(std::move(job))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, m_job);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

FirstFrameWatch* g_watch = nullptr;

void FirstFrameWatch::runWaiting()
{
    if (g_watch != this)
        return;
    qApp->removeEventFilter(this);
    const QList<Waiting> jobs = std::exchange(waiting, {});
    g_watch = nullptr;
    deleteLater();
    for (const Waiting& w : jobs)
        if (w.context)
            w.job();
}

} // namespace

void holdForFirstFrame()
{
    if (!g_watch)
        g_watch = new FirstFrameWatch();
}

void watchForFirstFrame(QWidget* window)
{
    if (!window || (g_watch && g_watch->hasWindow()))
        return;
    holdForFirstFrame();
    g_watch->watch(window);
}

void afterFirstFrame(QObject* context, std::function<void()> job)
{
    if (!g_watch) {
        job();
        return;
    }
    g_watch->waiting.append({ context, std::move(job) });
}

void afterFirstPaint(QWidget* widget, std::function<void()> job)
{
    if (widget)
        new FirstPaintWatch(widget, std::move(job));
}
