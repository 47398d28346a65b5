// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and making WAV images in tests: the format fields and the sample data of a RIFF WAVE.

#include <QByteArray>
#include <QList>

struct WavImage {
    bool valid = false;
    int formatTag = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples; // the bytes of the data chunk

    double seconds() const;
    // The samples of each channel as fractions of full scale (-1 to just under 1); empty for
    // a format other than 8- or 16-bit PCM.
    QList<QList<double>> channelSamples() const;
    char silenceByte() const { return bitsPerSample == 8 ? char(0x80) : char(0); }
};

WavImage readWav(const QByteArray& bytes);

// A PCM WAV image of `frames` frames whose samples rise step by step, never silent.
QByteArray makeWav(int sampleRate, int channels, int bitsPerSample, int frames);
