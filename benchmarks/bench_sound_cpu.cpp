// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The processor time a clicking session takes while the program speaks: ten letters of the
// alphabet lesson clicked one after another, each spoken with its word through the sound device
// (SDL_AUDIODRIVER=dummy by default, which plays in real time), from the recordings linked in.
// Reports the process's user and system time as a share of the wall-clock time.

#include <QElapsedTimer>
#include <sys/resource.h>

#include "content/ResourceStore.h"
#include "content/SoundOutput.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "shell/FormCatalogue.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

class BenchSoundCpu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        initialiseSharedState();
        // The recordings are linked in: without them every click would play nothing at all.
        QVERIFY2(ResourceStore::read(QStringLiteral("LETTERS"), QStringLiteral("A")), "no content linked");
    }
    void clickingLetters()
    {
        mdiPROGMAIN* frame = startTestFrame();
        setSoundOutput(nullptr); // the sound device
        showChildForm(frmLESSALPH::kFormId);
        QWidget* form = frame->currentForm();
        QVERIFY(form);
        QTest::qWait(2000); // the lesson's own first letter, and the sound library loaded
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < 10; ++i)
            clickOn(findControl<picbtn>(form, QStringLiteral("btnpLETTERS(%1)").arg(i)));
        const double cpu = cpuSeconds() - cpuBefore;
        const double seconds = wall.elapsed() / 1000.0;
        qInfo("10 letters clicked: %.2f s of wall-clock time, %.3f s of processor time (%.1f%%)", seconds, cpu,
            100.0 * cpu / seconds);
        endTestFrame(frame);
    }
};

PELLARO_TEST_MAIN(BenchSoundCpu)
#include "bench_sound_cpu.moc"
