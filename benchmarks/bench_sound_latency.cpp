// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a word starts: from the call of WordSoundPlay to the moment SDL's audio thread takes
// the word's first samples from the queue into the device's buffer (the queue first shrinks).
// That covers the event runs, the resource read, the WAV decoding, opening the device, queueing
// and the device's first pull. Run with SDL_AUDIODRIVER=dummy (the default here) or disk; both
// pull in real time, one device buffer at a time, like a sound card. Opening a real device
// (PulseAudio, PipeWire, ALSA) adds that server's own set-up time, not measured here.
//
// The moment is observed by standing in for SDL_PauseAudioDevice: the program's call to start
// the device goes through the function below, which starts it and then watches the queue.

#include <SDL.h>
#include <dlfcn.h>

#include <QElapsedTimer>
#include <algorithm>

#include "content/SoundOutput.h"
#include "content/Sounds.h"
#include "support/TestSupport.h"

namespace {
QElapsedTimer latencyClock;
qint64 firstSampleNs = -1;
} // namespace

extern "C" void SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pauseOn)
{
    using Pause = void (*)(SDL_AudioDeviceID, int);
    static const auto sdlPause = reinterpret_cast<Pause>(dlsym(RTLD_NEXT, "SDL_PauseAudioDevice"));
    const Uint32 queued = SDL_GetQueuedAudioSize(device);
    sdlPause(device, pauseOn);
    if (pauseOn || queued == 0)
        return;
    while (SDL_GetQueuedAudioSize(device) == queued)
        ;
    firstSampleNs = latencyClock.nsecsElapsed();
}

class BenchSoundLatency : public QObject {
    Q_OBJECT

    static double startMs(const QString& word)
    {
        firstSampleNs = -1;
        latencyClock.start();
        WordSoundPlay(word);
        return firstSampleNs / 1e6;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        setSoundOutput(nullptr); // the sound device
    }
    void wordStart()
    {
        const double first = startMs("Ice cream"); // includes starting SDL's audio
        QVERIFY(first >= 0);
        QList<double> runs;
        for (int i = 0; i < 15; ++i)
            runs << startMs(i % 2 ? "Ice cream" : "Knife and Fork");
        QVERIFY(std::all_of(runs.begin(), runs.end(), [](double ms) { return ms >= 0; }));
        std::sort(runs.begin(), runs.end());
        qInfo("driver %s: first word %.2f ms (audio start-up included); then median %.2f ms, "
              "min %.2f ms, max %.2f ms over %lld words (goal: under 20 ms)",
            SDL_GetCurrentAudioDriver(), first, runs[runs.size() / 2], runs.first(), runs.last(), qint64(runs.size()));
    }
};

PELLARO_TEST_MAIN(BenchSoundLatency)
#include "bench_sound_latency.moc"
