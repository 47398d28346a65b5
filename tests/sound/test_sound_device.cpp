// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds played through SDL's disk audio driver, which writes every byte handed to the device
// into a file. The file here is a named pipe read by a thread of the test, which gathers all that
// the device was given, sound after sound, in order: it can be compared with the WAV images' own
// samples. Two sounds that overlapped would have their bytes interleaved there.

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "DevicePipe.h"
#include "WavImage.h"
#include "content/ResourceStore.h"
#include "content/SdlSoundOutput.h"
#include "content/SoundOutput.h"
#include "content/Sounds.h"
#include "support/TestSupport.h"

namespace {

WavImage resourceWav(const QString& type, const QString& name)
{
    return readWav(ResourceStore::read(type, name).value_or(QByteArray()));
}

} // namespace

class TestSoundDevice : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DevicePipe> m_pipe;

    void useDeviceFile(const QString& path) { qputenv("SDL_DISKAUDIOFILE", path.toLocal8Bit()); }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("disk"));
        setSoundOutput(nullptr); // the sound device, not a recorder
    }
    void init()
    {
        const QString path = m_dir.filePath(QStringLiteral("device-%1").arg(QTest::currentTestFunction()));
        QFile::remove(path);
        m_pipe = std::make_unique<DevicePipe>(path);
        useDeviceFile(path);
    }
    void cleanup()
    {
        m_pipe.reset();
        ResourceStore::clearOverrides();
    }

    void letterThenWordArriveWholeInOrder()
    {
        LetterSoundPlay(QStringLiteral("A"));
        WordSoundPlay(QStringLiteral("Airplane"));
        const QList<WavImage> sounds { resourceWav("LETTERS", "A"), resourceWav("WORDS", "AIRPLANE") };
        QTRY_VERIFY(holdsInOrder(m_pipe->heard(), sounds));
    }

    // Every PCM form a sound may have reaches the device as recorded.
    void soundFormatsArriveUnchanged_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("8-bit mono 11025 Hz") << 11025 << 1 << 8;
        QTest::newRow("8-bit stereo 22050 Hz") << 22050 << 2 << 8;
        QTest::newRow("16-bit mono 22050 Hz") << 22050 << 1 << 16;
        QTest::newRow("16-bit stereo 44100 Hz") << 44100 << 2 << 16;
    }
    void soundFormatsArriveUnchanged()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        const QByteArray wav = makeWav(rate, channels, bits, rate / 4);
        ResourceStore::setOverride("AUDIO", "WIN", wav);
        EffectWin();
        QTRY_VERIFY(holdsInOrder(m_pipe->heard(), { readWav(wav) }));
    }

    // Silence at once: the device is never opened and the call does not wait.
    void silenceAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("deviceFileUsable");
        const QByteArray word = ResourceStore::read("AUDIO", "WIN").value();
        QByteArray noise;
        for (int i = 0; i < 20000; ++i)
            noise.append(char((i * 7919) % 251));
        QTest::newRow("missing name") << "NOSUCHSOUND" << QByteArray() << true;
        QTest::newRow("random bytes") << "WIN" << noise << true;
        QTest::newRow("empty") << "WIN" << QByteArray("") << true;
        QTest::newRow("header cut") << "WIN" << word.left(30) << true;
        QTest::newRow("samples cut short") << "WIN" << word.left(word.size() * 2 / 3) << true;
        QTest::newRow("no samples") << "WIN" << makeWav(22050, 1, 16, 0) << true;
        QTest::newRow("device cannot be opened") << "WIN" << QByteArray() << false;
    }
    void silenceAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, deviceFileUsable);
        if (!bytes.isNull())
            ResourceStore::setOverride("AUDIO", name, bytes);
        if (!deviceFileUsable)
            useDeviceFile(m_dir.filePath("no-such-folder/device"));
        QElapsedTimer clock;
        clock.start();
        const int openings = SdlSoundOutput::deviceOpenings();
        EffectPlay(name);
        const qint64 took = clock.elapsed();
        // Silence is what happened, not how long it took on a busy machine: the device was never
        // opened and got no bytes. The time limit only catches a hang.
        QCOMPARE(SdlSoundOutput::deviceOpenings(), openings);
        QVERIFY2(took < 20000, qPrintable(QString::number(took)));
        QTest::qWait(100);
        QCOMPARE(m_pipe->opened(), 0);
        QVERIFY(m_pipe->heard().isEmpty());
    }

    // A device that stops taking samples is given up on after the sound's length and a margin;
    // while it is being closed the device counts as busy, and afterwards sounds play again.
    void stalledDeviceIsGivenUp()
    {
        const QByteArray wav = makeWav(44100, 1, 16, 2 * 44100); // 2 s, more than the pipe holds
        ResourceStore::setOverride("AUDIO", "WIN", wav);
        m_pipe->hold(true);
        QElapsedTimer clock;
        clock.start();
        EffectWin();
        QVERIFY2(clock.elapsed() < 2000 + 5000, qPrintable(QString::number(clock.elapsed())));

        clock.restart();
        const int openings = SdlSoundOutput::deviceOpenings();
        EffectWin();
        QCOMPARE(SdlSoundOutput::deviceOpenings(), openings); // busy: silence, the device not opened
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_pipe->opened(), 1);

        m_pipe->hold(false);
        ResourceStore::clearOverrides();
        const WavImage letter = resourceWav("LETTERS", "B");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                LetterSoundPlay("B");
                return m_pipe->heard().contains(letter.samples);
            }(),
            5000);
    }
};

PELLARO_TEST_MAIN(TestSoundDevice)
#include "test_sound_device.moc"
