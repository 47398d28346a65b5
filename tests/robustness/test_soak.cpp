// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session: the program's windows driven by seeded random input (Monkey) for
// 20,000 events, in sessions that each end with the frame's close box, wherever the learner is
// then. No crash, no hang (every modal dialog is clicked until it closes), every window visited,
// and memory that does not grow from the first quarter of the run to the last. Then a hammer
// phase: long bursts of clicks on one button at a time, queued as the window system queues the
// clicks of a child who goes on clicking while the program speaks; the sound calls nest no
// deeper than a few levels however long the burst.
//
// Environment: PELLARO_SOAK_EVENTS sets another number of events; PELLARO_SOAK_SECONDS runs for
// that long instead, whatever the number; PELLARO_SOAK_SEED sets the seed; PELLARO_SOAK_REAL_SOUND=1
// plays through the sound device instead of the instant recorder (for the privacy check,
// which also gives the settings folder as PELLARO_SOAK_CONFIG; the hammer phase is skipped then).

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <malloc.h>

#include "Monkey.h"
#include "content/ResourceStore.h"
#include "content/SoundNesting.h"
#include "controls/picbtn.h"
#include "core/Random.h"
#include "language/Fonts.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/FormCatalogue.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

constexpr int kDefaultEvents = 20000;
constexpr int kSessions = 8;
constexpr int kSampleEvery = 25;
// Growth allowed in the heap in use between sessions, from the first quarter of the sessions to
// the last: caches that fill slowly (fonts, glyphs) but no leak that grows with the events.
constexpr qint64 kGrowthAllowedKb = 4 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true; // its quarantine holds freed memory; LeakSanitizer checks
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Bytes the program holds on the heap now, in kB. Unlike the resident size it does not depend
// on how the allocator happens to return freed pages, so it shows a leak rather than noise.
qint64 heapInUseKb()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64((info.uordblks + info.hblkhd) / 1024);
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int envNumber(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : otherwise;
}

int eventsWanted()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("PELLARO_SOAK_EVENTS", &ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

// The names of the forms the frame can show, made once to read their names.
QStringList formNames()
{
    QWidget parent;
    QStringList names;
    for (FormId id : { kMainMenuForm, frmLESSALPH::kFormId, frmLESSWRDM::kFormId, frmLESSWRDS::kFormId,
             frmLESSPCWD::kFormId, frmLESSPAIR::kFormId, frmLESSWRIT::kFormId })
        if (QWidget* form = createChildForm(id, &parent)) {
            names << form->objectName();
            delete form;
        }
    return names;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("PELLARO_SOAK_REAL_SOUND") != QLatin1String("1"))
            installRecordingSound();
        Random::seed(20240613);
    }

    void randomSessions()
    {
        const int seconds = envNumber("PELLARO_SOAK_SECONDS", 0);
        const int events = seconds > 0 ? std::numeric_limits<int>::max() / 2 : eventsWanted();
        const int perSession = seconds > 0 ? kDefaultEvents / kSessions : qMax(1, events / kSessions);
        QElapsedTimer clock;
        clock.start();
        const auto timeUp = [&clock, seconds] { return seconds > 0 && clock.elapsed() >= seconds * 1000LL; };
        const QStringList forms = formNames();
        const quint32 seed = quint32(envNumber("PELLARO_SOAK_SEED", 4242));
        qInfo("seed %u", seed);
        Monkey::Driver driver(seed);
        Monkey::Watchdog watchdog(driver, kUnderAddressSanitizer ? 120000 : 30000);
        QList<qint64> samples; // resident kB every kSampleEvery events
        QList<qint64> between; // heap in use after each session, once its windows are gone
        int ends = 0;
        mdiPROGMAIN::setProgramEnd([&ends](int code) {
            QCOMPARE(code, 0);
            ++ends;
        });

        for (int session = 0; driver.sent() < events && !timeUp(); ++session) {
            mdiPROGMAIN* frame = Monkey::startSession();
            QVERIFY(frame->currentForm());
            const int wanted = qMin(perSession, events - driver.sent());
            driver.run(
                wanted, [frame, &timeUp] { return frame->isClosing() || timeUp(); }, // Exit ends it early
                [&samples](int sent, const QString&) {
                    if (sent % kSampleEvery == 0)
                        samples << Monkey::residentKb();
                },
                [frame] { frame->close(); }); // the close box, from wherever the session is
            if (!frame->isClosing()) // the time ran out
                frame->close();
            QCOMPARE(ends, session + 1);
            QVERIFY2(!QApplication::activeModalWidget(), "a modal dialog is still open after the close box");
            for (QWidget* window : QApplication::topLevelWidgets())
                // The tip window stays; so does the full-screen view, which ends with the process.
                QVERIFY2(!window->isVisible() || window->objectName() == QLatin1String("frmTOOLTIP")
                        || window->objectName() == QLatin1String("FullScreenHost"),
                    qPrintable(window->objectName() + " is still shown after the close box"));
            Monkey::endSession(frame);
            QTest::qWait(30); // forms closed during a sound are deleted a moment later
            // Qt's picture cache is bounded but fills slowly with the full-screen sizes of the
            // photos and faces that F11 brings: emptied, so that only a leak shows.
            QPixmapCache::clear();
            between << heapInUseKb();
        }
        mdiPROGMAIN::setProgramEnd(nullptr);

        QString visited;
        for (auto it = driver.visits().begin(); it != driver.visits().end(); ++it)
            visited += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value());
        const qsizetype quarter = samples.size() / 4;
        const qint64 firstQuarter = *std::max_element(samples.begin(), samples.begin() + qMax<qsizetype>(1, quarter));
        const qint64 lastQuarter = *std::max_element(samples.end() - qMax<qsizetype>(1, quarter), samples.end());
        const qsizetype sessionQuarter = qMax<qsizetype>(1, between.size() / 4);
        const qint64 heapFirst = median(between.mid(0, sessionQuarter));
        const qint64 heapLast = median(between.mid(between.size() - sessionQuarter));
        qInfo("events run: %d in %d sessions in %lld s, deepest nesting %d", driver.sent(), ends,
            static_cast<long long>(clock.elapsed() / 1000), driver.deepestNesting());
        qInfo("windows visited:%s", qPrintable(visited));
        qInfo("resident memory: first quarter peak %lld kB, last quarter peak %lld kB",
            static_cast<long long>(firstQuarter), static_cast<long long>(lastQuarter));
        qInfo("heap in use between sessions: first quarter %lld kB, last quarter %lld kB",
            static_cast<long long>(heapFirst), static_cast<long long>(heapLast));
        qInfo("peak memory: %lld kB", static_cast<long long>(Monkey::peakResidentKb()));

        if (seconds == 0)
            QCOMPARE(driver.sent(), events);
        if (driver.sent() >= kDefaultEvents)
            for (const QString& form : forms)
                QVERIFY2(driver.visits().value(form) > 0, qPrintable(form + " was never opened"));
        if (!kUnderAddressSanitizer && seconds == 0 && events >= kDefaultEvents)
            QVERIFY2(heapLast - heapFirst <= kGrowthAllowedKb,
                qPrintable(QStringLiteral("memory grew by %1 kB").arg(heapLast - heapFirst)));
    }

    void hammerBursts()
    {
        if (qEnvironmentVariable("PELLARO_SOAK_REAL_SOUND") == QLatin1String("1"))
            QSKIP("the privacy check runs the random sessions only");
        constexpr int kBursts = 60;
        constexpr int kClicksPerBurst = 400;
        // Nesting of event runs allowed: one handler inside another's sounds, and the same again
        // inside a modal dialog that a click opened.
        constexpr int kDeepestAllowed = 6;
        int deepest = 0;
        if (auto* recorder = dynamic_cast<RecordingSoundOutput*>(&currentSoundOutput()))
            recorder->duringPlay = [&deepest](const QString&) { deepest = qMax(deepest, soundNestingDepth()); };
        Monkey::Driver driver(777);
        Monkey::Watchdog watchdog(driver, kUnderAddressSanitizer ? 120000 : 30000);
        mdiPROGMAIN::setProgramEnd([](int) {});
        const QList<FormId> forms { frmLESSALPH::kFormId, frmLESSWRDS::kFormId, frmLESSPCWD::kFormId,
            frmLESSPAIR::kFormId, frmLESSWRIT::kFormId, frmLESSWRDM::kFormId };
        // A dialog that a queued click opened runs its loop inside the burst; random input closes
        // it, as the random sessions close theirs.
        QTimer dialogCloser;
        QObject::connect(&dialogCloser, &QTimer::timeout, [&driver] {
            if (QApplication::activeModalWidget())
                driver.step();
        });
        dialogCloser.start(5);
        mdiPROGMAIN* frame = nullptr;
        int clicks = 0;
        for (int burst = 0; burst < kBursts; ++burst) {
            if (!frame || frame->isClosing()) {
                Monkey::endSession(frame);
                frame = Monkey::startSession();
            }
            if (burst % 10 == 0)
                showChildForm(forms.at((burst / 10) % forms.size()));
            // One button of the window taking input, clicked on and on; the driver's events
            // then close whatever dialog the clicks opened.
            QList<QWidget*> buttons;
            if (QWidget* window = Monkey::inputWindow())
                for (QWidget* target : Monkey::targetsIn(window))
                    if (qobject_cast<picbtn*>(target))
                        buttons << target;
            if (!buttons.isEmpty()) {
                Monkey::queueClicks(buttons.at(driver.random().bounded(int(buttons.size()))), kClicksPerBurst);
                clicks += kClicksPerBurst;
            }
            driver.run(5, [frame] { return frame->isClosing(); });
        }
        Monkey::endSession(frame);
        QTest::qWait(30);
        mdiPROGMAIN::setProgramEnd(nullptr);
        if (auto* recorder = dynamic_cast<RecordingSoundOutput*>(&currentSoundOutput()))
            recorder->duringPlay = nullptr;
        qInfo("hammer: %d clicks in %d bursts, deepest nesting of sound event runs %d", clicks, kBursts, deepest);
        QVERIFY2(deepest <= kDeepestAllowed, qPrintable(QString::number(deepest)));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSoak test;
    const QByteArray config = qgetenv("PELLARO_SOAK_CONFIG");
    if (config.isEmpty())
        return runPellaroTest(&test, argc, argv);
    qputenv("XDG_CONFIG_HOME", config);
    registerBundledFonts();
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
