// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays WAV images through SDL's audio, loaded on the first sound (see SdlLibrary.h). Each sound
// opens the device with the sound's own format (SDL converts for the hardware where it must),
// queues the samples, waits until the device has taken them all and the last of them has been
// heard, and closes the device again, so one sound never overlaps or cuts into the next.
// Nothing here touches a widget. While the device is being opened, interface events run as they
// do before and after a sound (letEventsRunAsSoundsDo, under the same bound on nesting); while
// the sound plays, the calling thread only blocks.
//
// The device is opened, fed and closed on an audio thread of its own; the caller waits for it,
// but never longer than the sound's length plus margins, so a device that blocks cannot hold
// the interface. Silence at once, without waiting: no SDL library, no audio system, a device
// that cannot be opened (absent, or held by another program), data that is not a complete PCM
// WAV image, or a device still being given up on from an earlier sound. A device that stops
// taking samples is given up on after the sound's length plus a margin; one whose opening does
// not return within a few seconds counts as silent, and so does every sound until it returns.

#include "content/SoundOutput.h"

class SdlSoundOutput : public SoundOutput {
public:
    void play(const QString& type, const QString& name, const QByteArray& wav) override;

    // How many sounds have opened the device in this run: what tells a sound that played from
    // silence, whatever the time the call took on a busy machine.
    static int deviceOpenings();
};
