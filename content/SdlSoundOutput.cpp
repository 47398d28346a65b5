// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SdlSoundOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "content/SdlLibrary.h"
#include "content/Sounds.h"

namespace {

// How long a device may go on past the sound's own length before it is given up on.
constexpr qint64 kStalledDeviceMarginMs = 500;
// How long a sound may take to start (the library loaded, the audio system started, the device
// opened) before it counts as silent: an open that blocks must not hold the interface.
constexpr qint64 kStartWaitMs = 3000;
// How long closing the device may take once its sound has been heard.
constexpr qint64 kCloseWaitMs = 1000;
// While the device opens, events run this often.
constexpr qint64 kOpenSliceMs = 20;

// Where the one sound in hand is. The audio thread takes a Starting sound, reports Playing once
// the device is open, Abandoned when the device stopped taking samples, and Idle once it has
// closed the device again (or found the sound unplayable).
enum class Stage { Idle, Starting, Playing, Abandoned };

struct AudioThread {
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Idle;
    QByteArray wav; // the sound handed over, while Starting
    qint64 playMs = 0; // how long it plays, once Playing
    bool givenUp = false; // the caller stopped waiting before the device was open
    bool audioTried = false;
    bool audioReady = false;
    std::once_flag started; // the thread is started with the first sound
    std::atomic<int> deviceOpenings { 0 };
};

// The state of the one audio thread of the process (the sound device is the process's), shared
// with the interface thread. The thread owns a share of it: it may be stuck in a device to the
// end of the program, and keeps its state alive after this one has gone at exit.
const std::shared_ptr<AudioThread>& audioThread()
{
    static const std::shared_ptr<AudioThread> state = std::make_shared<AudioThread>();
    return state;
}

void setStage(AudioThread& a, Stage stage)
{
    std::lock_guard lock(a.mutex);
    a.stage = stage;
    a.changed.notify_all();
}

// Device buffers of about 12 ms: the first samples of a sound are taken at most one buffer after
// the device starts, and the last ones are heard soon after they are taken.
Uint16 bufferFramesFor(int frequency)
{
    Uint16 frames = 64;
    while (frames < 4096 && frames * 2 <= frequency / 64)
        frames *= 2;
    return frames;
}

bool onInterfaceThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void sleepMs(qint64 ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool audioReady(AudioThread& a, const SdlApi& sdl)
{
    if (!a.audioTried) {
        a.audioTried = true;
        // SDL must not take over SIGINT and SIGTERM: the program ends on them as it always does.
        sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A WAV image whose data is cut short is not played at all, rather than in part.
        sdl.setHint(SDL_HINT_WAVE_TRUNCATION, "strict");
        // The name desktop sound mixers show for the program.
        sdl.setHint(SDL_HINT_APP_NAME, "Pellaro");
        sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pellaro");
        a.audioReady = sdl.initSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return a.audioReady;
}

// How long a sound takes on a device opened with its own format: its samples, and the device
// buffer that holds the last of them.
struct PlayTimes {
    qint64 bytesPerSecond = 0;
    qint64 soundMs = 0;
    qint64 bufferMs = 0;
};

PlayTimes playTimesFor(const SDL_AudioSpec& spec, Uint32 length)
{
    PlayTimes times;
    times.bytesPerSecond = qint64(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    times.soundMs = qint64(length) * 1000 / times.bytesPerSecond;
    times.bufferMs = (qint64(spec.samples) * 1000 + spec.freq - 1) / spec.freq;
    return times;
}

// Queues the samples on an open device and waits until they have been heard, sleeping for as
// long as what is still queued takes to play. Returns false when the device stopped taking
// samples before the end.
bool playToEnd(const SdlApi& sdl, SDL_AudioDeviceID device, const PlayTimes& times, const Uint8* samples, Uint32 length)
{
    const qint64 giveUpMs = times.soundMs + times.bufferMs + kStalledDeviceMarginMs;

    QElapsedTimer clock;
    clock.start();
    if (sdl.queueAudio(device, samples, length) != 0)
        return true; // nothing queued, nothing to wait for
    sdl.pauseAudioDevice(device, 0);

    // The queue is empty once the device has taken the last samples into its buffer.
    while (const Uint32 queued = sdl.getQueuedAudioSize(device)) {
        if (clock.elapsed() > giveUpMs)
            return false;
        sleepMs(qBound<qint64>(1, qint64(queued) * 1000 / times.bytesPerSecond, giveUpMs + 1 - clock.elapsed()));
    }
    // The sound cannot end before its own length has passed, nor before the buffer holding its
    // last samples has played out.
    sleepMs(qMax(clock.elapsed(), times.soundMs) + times.bufferMs - clock.elapsed());
    return true;
}

// Reports the sound as playing, unless the caller gave up waiting for it while the device was
// being opened: one decision, under the lock the caller gives up under.
bool startPlaying(AudioThread& a, qint64 playMs)
{
    std::lock_guard lock(a.mutex);
    if (a.givenUp)
        return false;
    a.stage = Stage::Playing;
    a.playMs = playMs;
    a.changed.notify_all();
    return true;
}

void playOnDevice(AudioThread& a, const QByteArray& wav)
{
    const SdlApi* sdl = soundLibrary();
    if (!sdl || !audioReady(a, *sdl))
        return;
    SDL_RWops* source = sdl->rwFromConstMem(wav.constData(), int(wav.size()));
    if (!source)
        return;
    SDL_AudioSpec spec {};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!sdl->loadWavRw(source, 1, &spec, &samples, &length))
        return;

    const int frameBytes = spec.channels * int(SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (length > 0 && spec.freq > 0 && frameBytes > 0) {
        spec.samples = bufferFramesFor(spec.freq);
        // Opened with the sound's own format and no changes allowed: SDL converts where the
        // hardware needs another. A device that cannot be opened means silence.
        const SDL_AudioDeviceID device = sdl->openAudioDevice(nullptr, 0, &spec, nullptr, 0);
        if (device != 0) {
            ++a.deviceOpenings;
            const PlayTimes times = playTimesFor(spec, length);
            // Given up on: too late, the caller went on without this sound.
            if (startPlaying(a, times.soundMs + times.bufferMs) && !playToEnd(*sdl, device, times, samples, length))
                setStage(a, Stage::Abandoned); // the caller goes on while the device is closed
            sdl->closeAudioDevice(device);
        }
    }
    sdl->freeWav(samples);
}

void runAudioThread(std::shared_ptr<AudioThread> state)
{
    AudioThread& a = *state;
    std::unique_lock lock(a.mutex);
    for (;;) {
        a.changed.wait(lock, [&] { return a.stage == Stage::Starting; });
        const QByteArray wav = std::move(a.wav);
        a.wav = QByteArray();
        lock.unlock();
        playOnDevice(a, wav);
        lock.lock();
        a.stage = Stage::Idle;
        a.changed.notify_all();
    }
}

} // namespace

int SdlSoundOutput::deviceOpenings()
{
    return audioThread()->deviceOpenings.load();
}

void SdlSoundOutput::play(const QString&, const QString&, const QByteArray& wav)
{
    if (wav.isEmpty())
        return;
    AudioThread& a = *audioThread();
    std::call_once(a.started, [] { std::thread(runAudioThread, audioThread()).detach(); });

    std::unique_lock lock(a.mutex);
    // A device still being given up on, or an open that never returned: silence.
    if (a.stage != Stage::Idle)
        return;
    a.wav = wav;
    a.givenUp = false;
    a.stage = Stage::Starting;
    a.changed.notify_all();
    using std::chrono::milliseconds;
    // Opening the device may take a while (an audio system starting, a device that stalls):
    // meanwhile events run as they do before and after a sound, so the window stays responsive.
    // A sound asked for by a handler run here finds the device busy and is silence.
    QElapsedTimer opening;
    opening.start();
    const bool letEventsRun = onInterfaceThread();
    while (!a.changed.wait_for(lock, milliseconds(qMin(kOpenSliceMs, kStartWaitMs - opening.elapsed())),
        [&] { return a.stage != Stage::Starting; })) {
        if (opening.elapsed() >= kStartWaitMs) {
            a.givenUp = true;
            return;
        }
        if (letEventsRun) {
            lock.unlock();
            letEventsRunAsSoundsDo();
            lock.lock();
        }
    }
    if (a.stage == Stage::Playing)
        a.changed.wait_for(lock, milliseconds(a.playMs + kStalledDeviceMarginMs + kCloseWaitMs),
            [&] { return a.stage == Stage::Idle || a.stage == Stage::Abandoned; });
}
