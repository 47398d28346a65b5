// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of test_faults: plays a two-second sound through the sound device (SDL's disk driver,
// writing into the FIFO the test names in SDL_DISKAUDIOFILE) and then closes the frame with the
// program's own ending. Prints "played <ms> ticks <n>" once the sound call has returned: <n> is
// how often a 50 ms timer fired meanwhile (while the device is being opened, events run). The process must
// end there, with exit code 0, however stuck the device is.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "../sound/WavImage.h"
#include "content/ResourceStore.h"
#include "content/SoundOutput.h"
#include "content/Sounds.h"
#include "core/modPROGMAIN.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initialiseSharedState();
    auto* frame = new mdiPROGMAIN();
    frame->load();
    setSoundOutput(nullptr); // the sound device
    // More than a FIFO holds, so a device nobody reads stops taking samples.
    ResourceStore::setOverride(QStringLiteral("AUDIO"), QStringLiteral("WIN"), makeWav(44100, 1, 16, 2 * 44100));
    QTimer::singleShot(0, frame, [frame] {
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(50);
        QElapsedTimer clock;
        clock.start();
        EffectWin();
        std::printf("played %lld ticks %d\n", static_cast<long long>(clock.elapsed()), ticks);
        std::fflush(stdout);
        frame->close();
    });
    app.exec();
    return 3;
}
