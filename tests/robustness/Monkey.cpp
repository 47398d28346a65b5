// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "shell/FullScreenHost.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"

namespace Monkey {

namespace {

// Beyond this depth of nested loops, only a modal dialog on top still gets events (it must be
// clicked until it closes); anything else waits until the loops above have returned.
constexpr int kQuietDepth = 3;
constexpr int kDeepestAllowed = 30;
constexpr int kRetryMs = 5;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class IgnoringLinkOpener : public LinkOpener {
public:
    void open(const QString&, const QString&) override { }
};

QString windowName(QWidget* window)
{
    if (!window)
        return QString();
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

} // namespace

QWidget* inputWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* dialog = openDialog()) // in full screen a dialog is a panel in the host
        return dialog;
    mdiPROGMAIN* frame = mdiPROGMAIN::instance();
    if (!frame || !frame->isVisible())
        return nullptr;
    if (ChildForm* child = frame->currentForm(); child && child->isVisible())
        return child;
    return frame;
}

QList<QWidget*> targetsIn(QWidget* window)
{
    QList<QWidget*> targets;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        const QString name = w->objectName();
        if (qobject_cast<picbtn*>(w) || name.contains(QLatin1Char('('))
            || (qobject_cast<QLabel*>(w) && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))))
            targets << w;
    }
    return targets;
}

void clickOn(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

void queueClicks(QWidget* control, int count)
{
    QWidget* top = control->window();
    const QPointF at = control->mapTo(top, control->rect().center());
    const QPointF global = control->mapToGlobal(control->rect().center());
    // Each event carries a time of its own, as the window system's do.
    static quint64 timestamp = 0;
    for (int i = 0; i < count; ++i)
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            auto* event = new QMouseEvent(type, at, at, global, Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event->setTimestamp(++timestamp);
            QCoreApplication::postEvent(top->windowHandle(), event);
        }
}

qint64 residentKb()
{
    return statusKb("VmRSS:");
}

qint64 peakResidentKb()
{
    return statusKb("VmHWM:");
}

namespace {
QString g_catalogueLibrary;
}

void setTextCatalogueLibrary(const QString& path)
{
    g_catalogueLibrary = path;
}

mdiPROGMAIN* startSession()
{
    initialiseSharedState(g_catalogueLibrary.isEmpty() ? defaultTextCatalogueLibrary() : g_catalogueLibrary);
    SettingsStore->setLinkOpener(std::make_unique<IgnoringLinkOpener>());
    auto* frame = new mdiPROGMAIN();
    frame->load();
    if (!QTest::qWaitForWindowExposed(frame))
        qWarning("the frame was never exposed");
    return frame;
}

void endSession(mdiPROGMAIN* frame)
{
    if (!frame)
        return;
    if (!frame->isClosing())
        frame->close();
    frame->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Driver::Driver(quint32 seed) : m_random(seed)
{
    m_lastEventNs = nowNs();
}

qint64 Driver::idleMs() const
{
    return (nowNs() - m_lastEventNs.load()) / 1000000;
}

QPoint Driver::randomPointIn(QWidget* control)
{
    return QPoint(m_random.bounded(control->width()), m_random.bounded(control->height()));
}

void Driver::sendMouse(QWindow* window, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // Straight into Qt's input handling, as the window system's events arrive (QTest's own
    // helpers also run the event loop after each event, which would nest every event in the
    // one before). Buttons pressed on separate events are never taken for a double click.
    m_timestamp += type == QEvent::MouseButtonPress && !m_doubleClick ? 1000 : 20;
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons,
        type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier, int(m_timestamp));
}

void Driver::sendRandomEvent(QWidget* window)
{
    QWidget* top = window->window();
    // Full screen, the frame and its dialogs are drawn in the host's window: the pointer goes
    // there, at the place where the point is drawn.
    FullScreenHost* host = FullScreenHost::instance();
    const bool hosted = host && top->graphicsProxyWidget();
    // A handler may close and delete the window between a press and its release; what is left
    // of the gesture is then dropped, as the window system would.
    QPointer<QWindow> handle = hosted ? host->windowHandle() : top->windowHandle();
    if (!handle)
        return;
    QPointer<QWidget> topAlive(top);
    QPointer<FullScreenHost> hostAlive(host);
    auto onWindow = [&](QPoint inTop) {
        if (!hosted || !topAlive || !hostAlive)
            return inTop;
        return hostAlive->mapFromGlobal(topAlive->mapToGlobal(inTop));
    };
    const QList<QWidget*> targets = targetsIn(window);
    const int kind = m_random.bounded(100);
    // A point on a random control, or (one time in ten, or when there is none) anywhere.
    auto somewhere = [&]() {
        if (targets.isEmpty() || m_random.bounded(10) == 0)
            return window->mapTo(top, randomPointIn(window));
        QWidget* target = targets.at(m_random.bounded(int(targets.size())));
        return target->mapTo(top, randomPointIn(target));
    };
    const QPoint at = somewhere();
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint p) {
        if (handle)
            sendMouse(handle, type, button, onWindow(p));
    };
    auto click = [&](Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, button, at);
        send(QEvent::MouseButtonRelease, button, at);
    };
    m_doubleClick = false;
    if (kind < 70) {
        click(Qt::LeftButton);
    } else if (kind < 78) {
        click(Qt::LeftButton);
        m_doubleClick = true;
        click(Qt::LeftButton);
        m_doubleClick = false;
    } else if (kind < 86) {
        // Pressed on one place, dragged, and released on another.
        const QPoint to = somewhere();
        send(QEvent::MouseButtonPress, Qt::LeftButton, at);
        send(QEvent::MouseMove, Qt::NoButton, (at + to) / 2);
        send(QEvent::MouseMove, Qt::NoButton, to);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, to);
    } else if (kind < 90) {
        click(Qt::RightButton);
    } else if (kind < 96) {
        send(QEvent::MouseMove, Qt::NoButton, at);
    } else {
        // Every key the program handles: moving the focus, pressing the focused button, Escape,
        // a letter, F11 (full screen and back), Ctrl+M (sound off and on) and now and then the
        // quit chord, which ends the session as the Exit button does.
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = { { Qt::Key_Tab, {} }, { Qt::Key_Backtab, Qt::ShiftModifier }, { Qt::Key_Left, {} },
            { Qt::Key_Right, {} }, { Qt::Key_Up, {} }, { Qt::Key_Down, {} }, { Qt::Key_Return, {} },
            { Qt::Key_Enter, {} }, { Qt::Key_Space, {} }, { Qt::Key_Escape, {} }, { Qt::Key_F11, {} },
            { Qt::Key_F11, {} }, { Qt::Key_M, Qt::ControlModifier } };
        const int pick = m_random.bounded(int(std::size(keys)) + 26 + 1);
        Key chosen { Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier };
        if (pick < int(std::size(keys)))
            chosen = keys[pick];
        else if (pick < int(std::size(keys)) + 26)
            chosen = { Qt::Key_A + pick - int(std::size(keys)), {} };
        else if (m_random.bounded(4) != 0) // the quit chord is rarer still
            chosen = { Qt::Key_F11, {} };
        const bool letter = chosen.key >= Qt::Key_A && chosen.key <= Qt::Key_Z && !chosen.modifiers;
        const QString text = letter ? QString(QChar(chosen.key)).toLower() : QString();
        if (handle)
            qt_handleKeyEvent(handle, QEvent::KeyPress, chosen.key, chosen.modifiers, text);
        if (handle)
            qt_handleKeyEvent(handle, QEvent::KeyRelease, chosen.key, chosen.modifiers, text);
    }
}

QString Driver::step()
{
    QWidget* window = inputWindow();
    const QString name = windowName(window);
    m_lastEventNs = nowNs();
    ++m_sent;
    ++m_visits[name];
    if (window)
        sendRandomEvent(window);
    return name;
}

void Driver::turn()
{
    if (m_sent < m_wanted && m_over && m_over())
        m_wanted = m_sent;
    const bool modalOnTop = QApplication::activeModalWidget() != nullptr || openDialog() != nullptr;
    if (m_sent >= m_wanted) {
        // A modal dialog still open gets events until it closes: a run never leaves one behind.
        // While a handler that an event started is still running, it may open one yet.
        if (modalOnTop) {
            m_wanted = m_sent + 1;
        } else if (m_depth > 0) {
            schedule(kRetryMs);
            return;
        } else {
            finish();
            return;
        }
    }
    if (m_depth >= kDeepestAllowed || (m_depth >= kQuietDepth && !modalOnTop)) {
        // Tried again shortly: by then the loops above may have returned, or a dialog opened.
        schedule(kRetryMs);
        return;
    }
    ++m_depth;
    m_deepest = qMax(m_deepest, m_depth);
    schedule(0);
    QString window;
    if (m_sent == m_wanted - 1 && m_last) {
        m_lastEventNs = nowNs();
        ++m_sent;
        window = windowName(inputWindow());
        ++m_visits[window];
        m_last();
    } else {
        window = step();
    }
    if (m_afterEach)
        m_afterEach(m_sent, window);
    --m_depth;
    if (m_sent >= m_wanted && m_depth == 0 && !QApplication::activeModalWidget() && !openDialog())
        finish();
}

void Driver::schedule(int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, run = m_run] {
        if (run == m_run)
            turn();
    });
}

void Driver::finish()
{
    ++m_run; // what is still scheduled belongs to the run that ends here
    if (m_loop)
        m_loop->quit();
}

void Driver::run(int events, const std::function<bool()>& over,
    const std::function<void(int, const QString&)>& afterEach, const std::function<void()>& last)
{
    m_wanted = m_sent + events;
    m_over = over;
    m_afterEach = afterEach;
    m_last = last;
    QEventLoop loop;
    m_loop = &loop;
    ++m_run;
    schedule(0);
    loop.exec();
    m_loop = nullptr;
    m_over = {};
    m_afterEach = {};
    m_last = {};
}

struct Watchdog::State {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};

Watchdog::Watchdog(const Driver& driver, qint64 limitMs) : d(new State)
{
    d->thread = std::thread([this, &driver, limitMs] {
        std::unique_lock lock(d->mutex);
        while (!d->wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return d->stop; })) {
            if (driver.idleMs() > limitMs) {
                std::fprintf(stderr, "HANG: no event could be sent for %lld ms (after %d events)\n",
                    static_cast<long long>(driver.idleMs()), driver.sent());
                std::fflush(stderr);
                std::abort();
            }
        }
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(d->mutex);
        d->stop = true;
    }
    d->wake.notify_all();
    d->thread.join();
    delete d;
}

} // namespace Monkey
