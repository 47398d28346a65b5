// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// What is heard when a letter is traced in the write-along lesson, through SDL's disk audio
// driver (see tests/sound/DevicePipe.h): after the last stroke the letter's recording and then
// WIN, whole and in that order; and nothing more of a letter left half traced.

#include <QTemporaryDir>

#include "TraceDriving.h"
#include "content/ResourceStore.h"
#include "content/SoundOutput.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "lessons/writealong/TraceView.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "sound/DevicePipe.h"
#include "support/TestFrame.h"

namespace {

WavImage resourceWav(const QString& type, const QString& name)
{
    return readWav(ResourceStore::read(type, name).value_or(QByteArray()));
}

} // namespace

class TestTracingSound : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DevicePipe> m_pipe;
    mdiPROGMAIN* m_frame = nullptr;

    // The lesson opened (A is spoken) with the capital A's surface shown.
    frmLESSWRIT* openTracingA()
    {
        m_frame->showForm(frmLESSWRIT::kFormId);
        auto* form = qobject_cast<frmLESSWRIT*>(m_frame->currentForm());
        if (form)
            clickOn(findControl<picbtn>(form, "yourTurnCapital"));
        return form;
    }

private slots:
    void initTestCase() { QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk")); }
    void init()
    {
        const QString path = m_dir.filePath(QStringLiteral("device-%1").arg(QTest::currentTestFunction()));
        m_pipe = std::make_unique<DevicePipe>(path);
        qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
        initialiseSharedState();
        setSoundOutput(nullptr); // the sound device
        m_frame = startTestFrame();
    }
    void cleanup()
    {
        endTestFrame(m_frame);
        m_pipe.reset();
    }

    void theLastStrokeBringsTheLetterThenWin()
    {
        frmLESSWRIT* form = openTracingA();
        QVERIFY(form);
        const QList<StrokePath> strokes = strokesOf('A');
        for (const StrokePath& stroke : strokes)
            drawLine(form->capitalTrace(), stroke);
        QVERIFY(form->capitalTrace()->starShown());
        const WavImage letter = resourceWav("LETTERS", "A");
        QTRY_VERIFY(holdsInOrder(m_pipe->heard(), { letter, letter, resourceWav("AUDIO", "WIN") }));
    }

    // Another letter chosen, or the lesson closed, with the letter half traced: what follows is
    // the new letter or nothing at all.
    void leavingMidTraceIsSilent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("another letter") << "btnpLETTERS(1)" << QStringList { "B" };
        QTest::newRow("close") << "btnpEXIT" << QStringList {};
    }
    void leavingMidTraceIsSilent()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, after);
        frmLESSWRIT* form = openTracingA();
        QVERIFY(form);
        const QList<StrokePath> strokes = strokesOf('A');
        drawLine(form->capitalTrace(), strokes.at(0));
        drawLine(form->capitalTrace(), strokes.at(1));
        clickOn(findControl<QWidget>(form, control));
        QList<WavImage> heard { resourceWav("LETTERS", "A") };
        for (const QString& letter : after)
            heard << resourceWav("LETTERS", letter);
        QTRY_VERIFY(holdsInOrder(m_pipe->heard(), heard));
        QTest::qWait(300);
        QVERIFY(holdsInOrder(m_pipe->heard(), heard));
    }
};

PELLARO_TEST_MAIN(TestTracingSound)
#include "test_tracing_sound.moc"
