#pragma once
// Plays WAV images through SDL's audio. The audio system is started on the first sound. Each
// sound opens the device with the sound's own format (SDL converts for the hardware where it
// must), queues the samples, waits until the device has taken them all and the last of them has
// been heard, and closes the device again, so one sound never overlaps or cuts into the next.
// Nothing here touches a widget or runs interface events: it only blocks the calling thread.
//
// Silence at once, without waiting: no audio system, a device that cannot be opened (absent, or
// held by another program), data that is not a complete PCM WAV image, or a device still being
// given up on from an earlier sound. A device that stops taking samples is given up on after the
// sound's length plus a margin, and closed in the background so that it cannot hold the program.

#include "content/SoundOutput.h"

class SdlSoundOutput : public SoundOutput {
public:
    ~SdlSoundOutput() override;
    void play(const QString& type, const QString& name, const QByteArray& wav) override;

private:
    bool audioReady();

    bool m_audioReady = false;
    bool m_audioTried = false;
};
