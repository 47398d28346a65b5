#include "content/SdlSoundOutput.h"

#include <SDL.h>

#include <QElapsedTimer>

SdlSoundOutput::~SdlSoundOutput()
{
    if (m_audioReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::play(const QString&, const QString&, const QByteArray& wav)
{
    if (!m_audioTried) {
        m_audioTried = true;
        m_audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!m_audioReady || wav.isEmpty())
        return;

    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &samples, &length))
        return;

    // A device that cannot be opened (absent, or held by another program) means silence.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (device != 0) {
        const int bytesPerSecond = spec.freq * spec.channels * int(SDL_AUDIO_BITSIZE(spec.format) / 8);
        const qint64 soundMs = bytesPerSecond > 0 ? qint64(length) * 1000 / bytesPerSecond : 0;
        SDL_QueueAudio(device, samples, length);
        SDL_PauseAudioDevice(device, 0);
        // Wait for the queue to drain, then for the device's last buffer to play out. A device
        // that stops consuming is given up on well after the sound should have ended.
        QElapsedTimer clock;
        clock.start();
        while (SDL_GetQueuedAudioSize(device) > 0 && clock.elapsed() < soundMs + 1000)
            SDL_Delay(2);
        const int bufferMs = spec.freq > 0 ? int(spec.samples) * 1000 / spec.freq : 0;
        SDL_Delay(Uint32(bufferMs));
        SDL_CloseAudioDevice(device);
    }
    SDL_FreeWAV(samples);
}
