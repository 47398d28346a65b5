#pragma once
// Plays WAV images through SDL's audio: the device is opened with the sound's own format,
// the samples are queued, and the call waits until the device has played them all.

#include "content/SoundOutput.h"

class SdlSoundOutput : public SoundOutput {
public:
    ~SdlSoundOutput() override;
    void play(const QString& type, const QString& name, const QByteArray& wav) override;

private:
    bool m_audioReady = false;
    bool m_audioTried = false;
};
