// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavImage.h"

#include <QtEndian>

namespace {

// Does no bounds check, so the caller must make sure that four bytes exist from `at` on.
quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

void put32(QByteArray& b, quint32 v)
{
    char le[4];
    qToLittleEndian(v, le);
    b.append(le, 4);
}

void put16(QByteArray& b, quint16 v)
{
    char le[2];
    qToLittleEndian(v, le);
    b.append(le, 2);
}

} // namespace

double WavImage::seconds() const
{
    // Bytes of one frame, a sample for every channel: 16-bit stereo gives 2 * 16 / 8 = 4. The
    // checks below keep a zero from becoming a divisor.
    const int frameBytes = channels * bitsPerSample / 8;
    return valid && frameBytes > 0 && sampleRate > 0 ? double(samples.size()) / frameBytes / sampleRate : 0;
}

QList<QList<double>> WavImage::channelSamples() const
{
    QList<QList<double>> result;
    const int bytesPerSample = bitsPerSample / 8;
    if (!valid || formatTag != 1 || channels < 1 || (bytesPerSample != 1 && bytesPerSample != 2))
        return result;
    result.resize(channels);
    // The division drops an incomplete frame at the end, so all channels get equally many samples.
    const qsizetype frames = samples.size() / (channels * bytesPerSample);
    for (qsizetype f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // Channels are interleaved: in 16-bit stereo, frame 3 of channel 1 starts at byte (3 *
            // 2 + 1) * 2 = 14.
            const qsizetype at = (f * channels + c) * bytesPerSample;
            // 8-bit samples are unsigned around 128, so 0 becomes -1 and 255 becomes 127 / 128;
            // 16-bit samples are signed.
            const double value =
                bytesPerSample == 1 ? (quint8(samples.at(at)) - 128) / 128.0 : qint16(u16(samples, at)) / 32768.0;
            result[c].append(value);
        }
    }
    return result;
}

WavImage readWav(const QByteArray& bytes)
{
    WavImage wav;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(bytes, at + 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain ends the reading with `valid` still false, even
        // if the format was already read.
        if (body + size > bytes.size())
            return wav;
        if (id == "fmt " && size >= 16) {
            wav.formatTag = u16(bytes, body);
            wav.channels = u16(bytes, body + 2);
            wav.sampleRate = int(u32(bytes, body + 4));
            wav.bitsPerSample = u16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            wav.samples = bytes.mid(body, size);
            // Samples that come before any format chunk can't be interpreted, so the image stays
            // invalid.
            wav.valid = haveFormat;
            return wav;
        }
        // Chunks start at even offsets: a 5-byte body is followed by one padding byte that its
        // size leaves out.
        at = body + size + (size & 1);
    }
    return wav;
}

QByteArray makeWav(int sampleRate, int channels, int bitsPerSample, int frames)
{
    QByteArray data;
    const int bytesPerSample = bitsPerSample / 8;
    for (int i = 0; i < frames * channels; ++i) {
        if (bytesPerSample == 1)
            data.append(char(0x81 + i % 100));
        else
            put16(data, quint16(1000 + i % 20000));
    }
    QByteArray wav("RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    put32(wav, quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, quint16(channels));
    put32(wav, quint32(sampleRate));
    put32(wav, quint32(sampleRate * channels * bytesPerSample));
    put16(wav, quint16(channels * bytesPerSample));
    put16(wav, quint16(bitsPerSample));
    wav.append("data");
    put32(wav, quint32(data.size()));
    wav.append(data);
    return wav;
}
