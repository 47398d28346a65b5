// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Every delivered sound, read through the resource store: the names of each type, the format
// and length of every recording, and the faults a listener hears: clipping, clicks and sounds
// cut off instead of fading out.

#include <cmath>

#include "WavImage.h"
#include "content/ResourceStore.h"
#include "support/TestSupport.h"

namespace {

struct SoundRule {
    int minRate;
    int maxRate;
    double minSeconds;
    double maxSeconds;
    bool spoken; // 16-bit 22050 Hz mono
};

SoundRule ruleFor(const QString& type)
{
    if (type == "WORDS")
        return { 22050, 22050, 0.4, 1.3, true };
    if (type == "LETTERS")
        return { 22050, 22050, 0.4, 0.75, true };
    return { 11025, 44100, 0.2, 0.9, false };
}

// Limits of every delivered sound.
const double kPeakLimit = std::pow(10.0, -1.0 / 20.0); // -1 dBFS
const double kJumpLimit = 0.25; // of full scale, between neighbouring samples of a channel
// Below this a sample counts as silence (about -72 dBFS): where the sound ends.
const double kSilenceLevel = 8.0 / 32768.0;
// A sound fades out when the last kFadeWindow seconds before its end are at least kFadeDepthDb
// under its loudest kFadeWindow seconds; a sound cut off while still audible is not.
const double kFadeWindow = 0.005;
const double kFadeDepthDb = 30.0;

WavImage deliveredWav(const QString& type, const QString& name)
{
    return ReadWav(ResourceStore::Read(type, name).value_or(QByteArray()));
}

double rms(const QList<double>& samples, qsizetype from, qsizetype to)
{
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += samples.at(i) * samples.at(i);
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

void addEverySound()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    for (const QString type : { "WORDS", "LETTERS", "AUDIO" }) {
        for (const QString& name : ResourceStore::Names(type))
            QTest::newRow(qPrintable(type + '/' + name)) << type << name;
    }
}

} // namespace

class TestSoundContent : public QObject {
    Q_OBJECT
private slots:
    void namesOfEachType()
    {
        // One word recording for every word photo, under the same name.
        QCOMPARE(ResourceStore::Names("WORDS").size(), 165);
        QCOMPARE(ResourceStore::Names("WORDS"), ResourceStore::Names("CUSTOM"));
        QStringList letters;
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QLatin1Char(c));
        QCOMPARE(ResourceStore::Names("LETTERS"), letters);
        QCOMPARE(ResourceStore::Names("AUDIO"),
            (QStringList { "BELLHIGH", "BELLLOW", "BUBBLES", "BUTTON", "CLICK", "LOOSE", "POP", "WIN" }));
    }

    void formatAndLength_data() { addEverySound(); }
    void formatAndLength()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const SoundRule rule = ruleFor(type);
        const WavImage wav = ReadWav(ResourceStore::Read(type, name).value_or(QByteArray()));
        QVERIFY2(wav.valid, "not a WAV image");
        QCOMPARE(wav.formatTag, 1); // PCM
        QVERIFY2(wav.sampleRate >= rule.minRate && wav.sampleRate <= rule.maxRate,
            qPrintable(QString("%1 Hz").arg(wav.sampleRate)));
        if (rule.spoken) {
            QCOMPARE(wav.bitsPerSample, 16);
            // Words may have one stereo recording among them; letters are all mono.
            QVERIFY2(wav.channels == 1 || (type == "WORDS" && wav.channels == 2),
                qPrintable(QString("%1 channels").arg(wav.channels)));
        } else {
            QVERIFY2(wav.bitsPerSample == 8 || wav.bitsPerSample == 16,
                qPrintable(QString("%1 bit").arg(wav.bitsPerSample)));
            QVERIFY2(wav.channels == 1 || wav.channels == 2, qPrintable(QString("%1 channels").arg(wav.channels)));
        }
        const int frameBytes = wav.channels * wav.bitsPerSample / 8;
        QCOMPARE(wav.samples.size() % frameBytes, 0);
        QVERIFY2(wav.seconds() >= rule.minSeconds && wav.seconds() <= rule.maxSeconds,
            qPrintable(QString("%1 s").arg(wav.seconds(), 0, 'f', 3)));
    }

    void noClippingOrClicks_data() { addEverySound(); }
    // No sample above -1 dBFS, and no step between neighbouring samples larger than a quarter
    // of full scale (a click).
    void noClippingOrClicks()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const QList<QList<double>> channels = deliveredWav(type, name).channelSamples();
        QVERIFY(!channels.isEmpty());
        for (const QList<double>& samples : channels) {
            double peak = 0;
            double jump = 0;
            for (qsizetype i = 0; i < samples.size(); ++i) {
                peak = qMax(peak, std::abs(samples.at(i)));
                if (i > 0)
                    jump = qMax(jump, std::abs(samples.at(i) - samples.at(i - 1)));
            }
            QVERIFY2(peak <= kPeakLimit, qPrintable(QString("peak %1 dBFS").arg(20 * std::log10(peak))));
            QVERIFY2(jump <= kJumpLimit, qPrintable(QString("jump %1 of full scale").arg(jump)));
        }
    }

    void endsInFade_data() { addEverySound(); }
    // The file ends in silence, and the sound before that silence has faded out.
    void endsInFade()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const WavImage wav = deliveredWav(type, name);
        const QList<QList<double>> channels = wav.channelSamples();
        QVERIFY(!channels.isEmpty());
        const qsizetype window = qMax(qsizetype(1), qsizetype(wav.sampleRate * kFadeWindow));
        for (const QList<double>& samples : channels) {
            QVERIFY2(
                std::abs(samples.last()) <= kSilenceLevel, qPrintable(QString("last sample %1").arg(samples.last())));
            qsizetype end = samples.size();
            while (end > 0 && std::abs(samples.at(end - 1)) <= kSilenceLevel)
                --end;
            QVERIFY2(end >= 2 * window, "hardly any sound");
            double loudest = 0;
            for (qsizetype at = 0; at + window <= end; at += window)
                loudest = qMax(loudest, rms(samples, at, at + window));
            const double depth = 20 * std::log10(loudest / qMax(rms(samples, end - window, end), 1e-9));
            QVERIFY2(depth >= kFadeDepthDb,
                qPrintable(QString("%1 ms before the end of the sound, only %2 dB under its "
                                   "loudest")
                               .arg(kFadeWindow * 1000)
                               .arg(depth, 0, 'f', 1)));
        }
    }

    void atMostOneStereoWord()
    {
        QStringList stereo;
        for (const QString& name : ResourceStore::Names("WORDS")) {
            if (ReadWav(ResourceStore::Read("WORDS", name).value_or(QByteArray())).channels == 2)
                stereo << name;
        }
        QVERIFY2(stereo.size() <= 1, qPrintable(stereo.join(' ')));
    }
};

PELLARO_TEST_MAIN(TestSoundContent)
#include "test_sound_content.moc"
