#include "content/SdlSoundOutput.h"

#include <SDL.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace {

// How long a device may go on past the sound's own length before it is given up on.
constexpr qint64 StalledDeviceMarginMs = 500;

// Set while a device that stopped taking samples is being closed on a thread of its own.
std::atomic<bool> abandonedDeviceClosing{false};

// Device buffers of about 12 ms: the first samples of a sound are taken at most one buffer after
// the device starts, and the last ones are heard soon after they are taken.
Uint16 bufferFramesFor(int frequency)
{
    Uint16 frames = 64;
    while (frames < 4096 && frames * 2 <= frequency / 64)
        frames *= 2;
    return frames;
}

void closeAbandonedDevice(SDL_AudioDeviceID device)
{
    abandonedDeviceClosing = true;
    std::thread([device] {
        SDL_CloseAudioDevice(device);
        abandonedDeviceClosing = false;
    }).detach();
}

// Queues the samples on an open device and blocks until they have been heard. Returns false when
// the device stopped taking samples before the end.
bool playToEnd(SDL_AudioDeviceID device, const SDL_AudioSpec& spec, const Uint8* samples, Uint32 length)
{
    const qint64 bytesPerSecond = qint64(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    const qint64 soundMs = qint64(length) * 1000 / bytesPerSecond;
    const qint64 bufferMs = (qint64(spec.samples) * 1000 + spec.freq - 1) / spec.freq;

    QElapsedTimer clock;
    clock.start();
    if (SDL_QueueAudio(device, samples, length) != 0)
        return true; // nothing queued, nothing to wait for
    SDL_PauseAudioDevice(device, 0);

    // The queue is empty once the device has taken the last samples into its buffer.
    while (SDL_GetQueuedAudioSize(device) > 0) {
        if (clock.elapsed() > soundMs + bufferMs + StalledDeviceMarginMs)
            return false;
        SDL_Delay(1);
    }
    // The sound cannot end before its own length has passed, nor before the buffer holding its
    // last samples has played out.
    const qint64 endMs = qMax(clock.elapsed(), soundMs) + bufferMs;
    const qint64 leftMs = endMs - clock.elapsed();
    if (leftMs > 0)
        SDL_Delay(Uint32(leftMs));
    return true;
}

} // namespace

SdlSoundOutput::~SdlSoundOutput()
{
    // A device still being given up on holds SDL's audio; leave it to the end of the program.
    if (m_audioReady && !abandonedDeviceClosing)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundOutput::audioReady()
{
    if (!m_audioTried) {
        m_audioTried = true;
        // SDL must not take over SIGINT and SIGTERM: the program ends on them as it always does.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A WAV image whose data is cut short is not played at all, rather than in part.
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
        m_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return m_audioReady;
}

void SdlSoundOutput::play(const QString&, const QString&, const QByteArray& wav)
{
    if (wav.isEmpty() || !audioReady() || abandonedDeviceClosing)
        return;

    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!source)
        return;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &samples, &length))
        return;

    const int frameBytes = spec.channels * int(SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (length > 0 && spec.freq > 0 && frameBytes > 0) {
        spec.samples = bufferFramesFor(spec.freq);
        // Opened with the sound's own format and no changes allowed: SDL converts where the
        // hardware needs another. A device that cannot be opened means silence.
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
        if (device != 0) {
            if (playToEnd(device, spec, samples, length))
                SDL_CloseAudioDevice(device);
            else
                closeAbandonedDevice(device);
        }
    }
    SDL_FreeWAV(samples);
}
