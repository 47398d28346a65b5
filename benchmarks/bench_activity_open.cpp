// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// How soon an activity shows: from the click on its main-menu button to the activity's first
// frame painted (sounds excluded: a recorder stands in for the sound device), against the
// yardstick of the same run: a plain Qt widget of the frame's size showing one full-size
// picture, from show() to its first frame. Each activity is timed warm (the median of repeated
// opens) and cold (the first open in a fresh process, right after the menu is shown; the median
// of nine such processes).
// Also the resident memory on the main menu, with each form of a session that visits every
// activity and returns to the menu, and that session's peak, against the minimal Qt program
// bench_minimal (a binary of its own, with no fonts or content of Pellaro) run in the same call.
//
// It runs on X when a display is there (DISPLAY set), as the program does, and on the offscreen
// platform otherwise, and says which; QT_QPA_PLATFORM chooses for it. Memory on X is higher
// (the X libraries, the keyboard map, the window's buffer).
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/bench_activity_open [rounds]

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cstdio>

#include "ProcStatus.h"
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>

#include "activities/ActivityTable.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/Fonts.h"
#include "shell/FormCatalogue.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

// Notes the first paint of a widget that `wanted` accepts, anywhere in the program (a form may
// paint already while the frame shows it, before anyone could watch it alone).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool(QObject*)> wanted) : m_wanted(std::move(wanted))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_wanted(o))
            painted = true;
        return false;
    }

private:
    std::function<bool(QObject*)> m_wanted;
};

// Lets events run until `watch` saw its paint, and returns the milliseconds since `clock` started.
double untilPainted(const FirstPaint& watch, const QElapsedTimer& clock)
{
    while (!watch.painted)
        QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

// Fresh processes started for each activity's cold open.
constexpr int kColdRuns = 9;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Bytes of the pictures a window shows now: its own background plus every visible picture.
qint64 pictureBytes(QWidget* window)
{
    qint64 bytes = qint64(window->width()) * window->height() * 4;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QPixmap p;
        if (auto* b = qobject_cast<picbtn*>(w))
            p = b->shownPicture();
        else if (auto* l = qobject_cast<QLabel*>(w))
            p = l->pixmap();
        bytes += qint64(p.width()) * p.height() * 4;
    }
    return bytes;
}

// The program as it starts: silent sound, shared state, the frame shown with the main menu.
std::unique_ptr<mdiPROGMAIN> startFrame()
{
    installRecordingSound();
    initialiseSharedState();
    auto frame = std::make_unique<mdiPROGMAIN>();
    mdiPROGMAIN::setProgramEnd([](int) {});
    frame->load();
    return frame;
}

// The activities of the main menu, in its order.
std::vector<const Activity*> menuActivities()
{
    std::vector<const Activity*> shown;
    for (const Activity& activity : allActivities())
        if (activity.menu)
            shown.push_back(&activity);
    return shown;
}

// In a process of its own: visits every activity (and the quiz) and then the main menu again, as
// a child does: each form shown and painted, the form before it closed and deleted as the running
// program's event loop deletes it. Prints the resident memory with each form shown, the peak,
// and the most picture bytes on screen at once.
int sessionMemory()
{
    const std::unique_ptr<mdiPROGMAIN> started = startFrame();
    mdiPROGMAIN& frame = *started;
    qint64 pictures = pictureBytes(&frame);
    std::vector<FormId> visits;
    for (const Activity& activity : allActivities())
        visits.push_back(activity.id);
    visits.push_back(kMainMenuForm);
    for (FormId id : visits) {
        showChildForm(id);
        QCoreApplication::processEvents();
        // What the event loop of the running program does with the closed form; processEvents
        // called from here, outside any event loop, leaves it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (frame.currentForm())
            frame.currentForm()->grab(); // painted once, as on screen
        pictures = std::max(pictures, pictureBytes(&frame));
        std::printf("rss-kb %s %lld\n", frame.currentForm() ? qPrintable(frame.currentForm()->objectName()) : "none",
            statusKb("VmRSS:"));
    }
    std::printf("session-peak-kb %lld pictures-kb %lld\n", statusKb("VmHWM:"), pictures / 1024);
    return 0;
}

// In a process of its own: the main menu shown, painted and settled, then its resident memory.
int menuMemory()
{
    const std::unique_ptr<mdiPROGMAIN> started = startFrame();
    mdiPROGMAIN& frame = *started;
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    QTest::qWait(200); // what start-up leaves for after the first frame is done
    std::printf("menu-rss-kb %lld menu-peak-kb %lld\n", statusKb("VmRSS:"), statusKb("VmHWM:"));
    return 0;
}

// In a process of its own: the first open of activity `index`, with nothing of it made before:
// the menu is shown and settled, then the activity opened as its button does.
int coldOpen(int index)
{
    const std::unique_ptr<mdiPROGMAIN> started = startFrame();
    mdiPROGMAIN& frame = *started;
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    QTest::qWait(200); // what start-up leaves for after the first frame is done
    ChildForm* menu = frame.currentForm();
    FirstPaint watch([menu](QObject* o) { return qobject_cast<ChildForm*>(o) && o != menu; });
    QElapsedTimer clock;
    clock.start();
    const std::vector<const Activity*> activities = menuActivities();
    if (index < 0 || index >= int(activities.size()))
        return 1;
    frame.showForm(activities[index]->id);
    std::printf("cold-ms %.2f\n", frame.currentForm() ? untilPainted(watch, clock) : -1.0);
    return 0;
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

QByteArray runSelf(const QStringList& arguments)
{
    return run(QCoreApplication::applicationFilePath(), arguments);
}

qint64 field(const QByteArray& out, const char* name)
{
    const int at = out.indexOf(name);
    return at < 0 ? -1 : out.mid(at + qstrlen(name)).trimmed().split(' ').value(0).toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    useFreshConfig();
    registerBundledFonts();
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("session"))
        return sessionMemory();
    if (mode == QLatin1String("menu"))
        return menuMemory();
    if (mode == QLatin1String("cold") && argc > 2)
        return coldOpen(QString::fromLatin1(argv[2]).toInt());
    const int rounds = mode.toInt() > 0 ? mode.toInt() : 20;
    const QString platform = QGuiApplication::platformName();
    std::printf("platform: %s%s\n", qPrintable(platform),
        platform == QLatin1String("offscreen") ? " (no X display: the figures on X are higher)" : "");

    const std::unique_ptr<mdiPROGMAIN> started = startFrame();
    mdiPROGMAIN& frame = *started;
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;

    QElapsedTimer clock;
    std::vector<double> baseline;
    for (int r = 0; r < rounds; ++r) {
        QLabel plain(&frame);
        QPixmap picture(670, 560);
        picture.fill(Qt::darkCyan);
        plain.setPixmap(picture);
        plain.setGeometry(0, 0, 670, 560);
        FirstPaint watch([&plain](QObject* o) { return o == &plain; });
        clock.start();
        plain.show();
        baseline.push_back(untilPainted(watch, clock));
    }
    std::printf("%-22s %8.2f ms (median of %d)\n", "yardstick: plain window", median(baseline), rounds);

    const std::vector<const Activity*> activities = menuActivities();
    for (std::size_t a = 0; a < activities.size(); ++a) {
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            showChildForm(kMainMenuForm);
            QCoreApplication::processEvents();
            // The click's work: the menu button's handler asks the frame to show the activity.
            ChildForm* menu = frame.currentForm();
            FirstPaint watch([menu](QObject* o) { return qobject_cast<ChildForm*>(o) && o != menu; });
            clock.start();
            frame.showForm(activities[a]->id);
            if (!frame.currentForm())
                break;
            times.push_back(untilPainted(watch, clock));
        }
        std::printf("%-22s %8.2f ms (median), worst %.2f ms\n", activities[a]->id.name(), median(times),
            times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
    }

    // Each cold open in fresh processes, the activities taking turns, so that a slow moment of
    // the machine falls on all of them alike.
    std::vector<std::vector<double>> cold(activities.size());
    for (int r = 0; r < kColdRuns; ++r)
        for (std::size_t a = 0; a < activities.size(); ++a) {
            const QByteArray out = runSelf({ QStringLiteral("cold"), QString::number(a) });
            const int at = out.indexOf("cold-ms ");
            if (at >= 0)
                cold[a].push_back(out.mid(at + 8).trimmed().toDouble());
        }
    for (std::size_t a = 0; a < activities.size(); ++a) {
        const std::vector<double>& times = cold[a];
        std::printf("%-22s %8.2f ms (cold: first open in a fresh process, median of %zu, %.2f to %.2f)\n",
            activities[a]->id.name(), times.empty() ? -1.0 : median(times), times.size(),
            times.empty() ? 0.0 : *std::min_element(times.begin(), times.end()),
            times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
    }

    const QByteArray minimal =
        run(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal"), { QStringLiteral("--memory") });
    const QByteArray menu = runSelf({ QStringLiteral("menu") });
    const QByteArray session = runSelf({ QStringLiteral("session") });
    const qint64 minimalKb = field(minimal, "rss-kb");
    const qint64 minimalPeakKb = field(minimal, "peak-kb");
    const qint64 menuKb = field(menu, "menu-rss-kb");
    const qint64 sessionKb = field(session, "session-peak-kb");
    const qint64 picturesKb = field(session, "pictures-kb");
    std::printf("minimal Qt program (bench_minimal): resident %lld kB, peak %lld kB\n", minimalKb, minimalPeakKb);
    std::printf("resident on the main menu: %lld kB (%.1f MB); ratio to the minimal program %.2f\n", menuKb,
        menuKb / 1024.0, double(menuKb) / double(minimalKb));
    std::printf("peak of a session visiting every activity: %lld kB (%.1f MB); ratio to the minimal program's "
                "peak %.2f (most picture bytes on screen at once: %lld kB)\n",
        sessionKb, sessionKb / 1024.0, double(sessionKb) / double(minimalPeakKb), picturesKb);
    std::printf("resident with each form of the session shown (the one before it deleted):\n");
    for (const QByteArray& line : session.split('\n'))
        if (line.startsWith("rss-kb ")) {
            const QList<QByteArray> fields = line.split(' ');
            std::printf("  %-20s %8lld kB\n", fields.value(1).constData(), fields.value(2).toLongLong());
        }
    return 0;
}
