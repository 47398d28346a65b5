// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Pressing a button with Enter or Space sends the sound device the samples of the sounds a click
// sends, whole and in the same order (SDL's disk driver writes them into a pipe that the test
// reads).

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "DevicePipe.h"
#include "WavImage.h"
#include "content/ResourceStore.h"
#include "content/SoundOutput.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "core/modPROGMAIN.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

// Where each sound's samples begin in what the device was given, searched in order; -1 for a
// sound not found after the one before. The silence a device adds around each sound (its first
// buffer, the padding of its last) varies with timing and is not compared.
QList<qsizetype> placesInOrder(const QByteArray& heard, const QStringList& sounds)
{
    QList<qsizetype> places;
    qsizetype from = 0;
    for (const QString& sound : sounds) {
        const WavImage wav =
            readWav(ResourceStore::read(sound.section('/', 0, 0), sound.section('/', 1)).value_or(QByteArray()));
        const qsizetype at = wav.valid ? heard.indexOf(wav.samples, from) : -1;
        places << at;
        if (at >= 0)
            from = at + wav.samples.size();
    }
    return places;
}

} // namespace

class TestSoundKeyboard : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DevicePipe> m_pipe;
    mdiPROGMAIN* m_frame = nullptr;

    // All that the device has been given so far, once the reader has caught up.
    QByteArray heard() const
    {
        QByteArray last = m_pipe->heard();
        QElapsedTimer quiet;
        quiet.start();
        // Quiet for a whole second: long enough for a reader that a busy machine holds back.
        while (quiet.elapsed() < 1000) {
            QTest::qWait(10);
            if (m_pipe->heard().size() != last.size()) {
                last = m_pipe->heard();
                quiet.restart();
            }
        }
        return last;
    }

    // The bytes that pressing `tile` of a freshly opened alphabet lesson gives the device.
    QByteArray bytesOfPress(const QString& tile, const std::function<void(picbtn*)>& press)
    {
        m_frame->showForm(frmLESSALPH::kFormId);
        const qsizetype before = heard().size();
        picbtn* button = findControl<picbtn>(m_frame->currentForm(), tile);
        if (!button)
            return {};
        press(button);
        return heard().mid(before);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk"));
        const QString path = m_dir.filePath(QStringLiteral("device"));
        qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit());
        m_pipe = std::make_unique<DevicePipe>(path);
        initialiseSharedState();
        m_frame = startTestFrame();
        setSoundOutput(nullptr); // the sound device, not a recorder
    }
    void cleanupTestCase()
    {
        endTestFrame(m_frame);
        m_pipe.reset();
    }

    void keysSoundAsAClick_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::newRow("B") << "btnpLETTERS(1)";
    }
    void keysSoundAsAClick()
    {
        QFETCH(QString, tile);
        // Which sounds a click on the tile plays, by name.
        RecordingSoundOutput* recorder = installRecordingSound();
        m_frame->showForm(frmLESSALPH::kFormId);
        recorder->played.clear();
        clickOn(findControl<picbtn>(m_frame->currentForm(), tile));
        const QStringList sounds = recorder->played;
        QVERIFY(sounds.size() >= 2);
        setSoundOutput(nullptr);

        const QByteArray click = bytesOfPress(tile, [](picbtn* b) { clickOn(b); });
        QVERIFY(!placesInOrder(click, sounds).contains(-1));
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Space }) {
            const QByteArray pressed = bytesOfPress(tile, [key](picbtn* b) {
                b->faceWidget()->setFocus();
                QTest::keyClick(b->faceWidget(), key);
            });
            QVERIFY(!placesInOrder(pressed, sounds).contains(-1));
            // Nothing else reached the device: the same sounds, the same amount of sound.
            QVERIFY(qAbs(pressed.size() - click.size()) < click.size() / 10);
        }
    }
};

PELLARO_TEST_MAIN(TestSoundKeyboard)
#include "test_sound_keyboard.moc"
