// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// With no audio driver at all every sound is silence, and the calls return at once: the device is
// never opened. (A time limit would fail on a busy machine; the one below only catches a hang.)

#include <QElapsedTimer>

#include "content/SdlSoundOutput.h"
#include "content/SoundOutput.h"
#include "content/Sounds.h"
#include "support/TestSupport.h"

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("nonexistent"));
        setSoundOutput(nullptr); // the sound device, not a recorder
    }
    void everyCallReturnsAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        const int openings = SdlSoundOutput::deviceOpenings();
        LetterSoundPlay("A");
        WordSoundPlay("Airplane");
        WordSoundPlay("Knife and Fork");
        EffectWin();
        EffectBellHigh();
        EffectLoose();
        EffectClick();
        EffectButton();
        QCOMPARE(SdlSoundOutput::deviceOpenings(), openings);
        // Silent, they take milliseconds; the device's open is given up after three seconds
        // at most, so only a hang takes a minute.
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    }
};

PELLARO_TEST_MAIN(TestSoundNoDevice)
#include "test_sound_nodevice.moc"
