// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// With no audio driver at all every sound is silence, and the calls return at once.

#include <QElapsedTimer>

#include "content/SoundOutput.h"
#include "content/Sounds.h"
#include "support/TestSupport.h"

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("nonexistent"));
        SetSoundOutput(nullptr); // the sound device, not a recorder
    }
    void everyCallReturnsAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        LetterSoundPlay("A");
        WordSoundPlay("Airplane");
        WordSoundPlay("Knife and Fork");
        EffectWin();
        EffectBellHigh();
        EffectLoose();
        EffectClick();
        EffectButton();
        // Played, these eight sounds would last over three seconds.
        QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    }
};

PELLARO_TEST_MAIN(TestSoundNoDevice)
#include "test_sound_nodevice.moc"
