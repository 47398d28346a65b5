// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where sounds go. The program plays through the sound device; tests install an output
// that records what was played.

#include <QByteArray>
#include <QString>
#include <memory>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a WAV image to its end. Returns at once, silently, when the data cannot be played
    // or the device cannot be opened. `type` and `name` say which resource it is.
    virtual void play(const QString& type, const QString& name, const QByteArray& wav) = 0;
};

// The output in use; the sound device unless a test replaced it.
SoundOutput& currentSoundOutput();
// Replaces the output (nullptr puts the sound device back).
void setSoundOutput(std::unique_ptr<SoundOutput> output);
