// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Every delivered sound, read through the resource store: the names of each type, the format
// and length of every recording, and the faults a listener hears: clipping, clicks, sounds
// cut off instead of fading out, and a low thump swelling over a spoken word.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WavImage.h"
#include "content/ResourceStore.h"
#include "support/TestSupport.h"

namespace {

struct SoundRule {
    int minRate;
    int maxRate;
    double minSeconds;
    double maxSeconds;
    bool spoken; // 16-bit 44100 Hz mono
};

SoundRule ruleFor(const QString& type)
{
    if (type == "WORDS")
        return { 44100, 44100, 0.4, 1.3, true };
    if (type == "LETTERS")
        return { 44100, 44100, 0.4, 0.75, true };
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

// A thump: a frame of kThumpFrame seconds (one every kThumpHop seconds) that has most of its
// energy below kThumpHz and stands more than kThumpExcessDb above the word's median voiced frame.
// A voiced frame is at most kVoicedRangeDb under the loudest frame and crosses zero fewer than
// kVoicedMaxCrossings times a second (a vowel or a nasal, not a hiss).
const double kThumpFrame = 0.02;
const double kThumpHop = 0.01;
const double kThumpHz = 250.0;
const double kThumpExcessDb = 6.0;
const double kVoicedRangeDb = 30.0;
const double kVoicedMaxCrossings = 2500.0;

// The band below `cutoff` Hz: a second-order Butterworth low-pass run forwards and then
// backwards, so that the band lines up with the samples.
QList<double> lowBand(QList<double> samples, int rate, double cutoff)
{
    const double w0 = 2 * std::numbers::pi * cutoff / rate;
    const double alpha = std::sin(w0) / std::sqrt(2.0);
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w0)) / 2 / a0;
    const double b1 = (1 - std::cos(w0)) / a0;
    const double a1 = -2 * std::cos(w0) / a0;
    const double a2 = (1 - alpha) / a0;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& s : samples) {
            const double y = b0 * s + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = s;
            y2 = y1;
            y1 = y;
            s = y;
        }
        std::reverse(samples.begin(), samples.end());
    }
    return samples;
}

struct LowThump {
    double excessDb = -100; // the loudest low frame over the median voiced frame
    double seconds = 0; // where that frame starts
};

LowThump loudestLowFrame(const QList<double>& samples, int rate)
{
    const QList<double> low = lowBand(samples, rate, kThumpHz);
    const qsizetype length = qsizetype(rate * kThumpFrame);
    const qsizetype hop = qsizetype(rate * kThumpHop);
    struct Frame {
        qsizetype start;
        double energy;
        double lowEnergy;
        int crossings;
    };
    QList<Frame> frames;
    for (qsizetype at = 0; at + length <= samples.size(); at += hop) {
        Frame f { at, 0, 0, 0 };
        for (qsizetype i = at; i < at + length; ++i) {
            f.energy += samples.at(i) * samples.at(i);
            f.lowEnergy += low.at(i) * low.at(i);
            if (i > at && (samples.at(i) < 0) != (samples.at(i - 1) < 0))
                ++f.crossings;
        }
        frames.append(f);
    }
    double loudest = 0;
    for (const Frame& f : frames)
        loudest = qMax(loudest, f.energy);
    QList<double> voiced;
    for (const Frame& f : frames) {
        if (f.energy > 0 && f.energy >= loudest * std::pow(10.0, -kVoicedRangeDb / 10)
            && f.crossings < kVoicedMaxCrossings * kThumpFrame)
            voiced.append(f.energy);
    }
    LowThump worst;
    if (voiced.isEmpty())
        return worst;
    std::sort(voiced.begin(), voiced.end());
    const qsizetype middle = voiced.size() / 2;
    const double median = voiced.size() % 2 ? voiced.at(middle) : (voiced.at(middle - 1) + voiced.at(middle)) / 2;
    for (const Frame& f : frames) {
        const double excess = 10 * std::log10(f.energy / median);
        if (f.lowEnergy > f.energy / 2 && excess > worst.excessDb)
            worst = { excess, double(f.start) / rate };
    }
    return worst;
}

WavImage deliveredWav(const QString& type, const QString& name)
{
    return readWav(ResourceStore::read(type, name).value_or(QByteArray()));
}

double rms(const QList<double>& samples, qsizetype from, qsizetype to)
{
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += samples.at(i) * samples.at(i);
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

void addEverySpokenSound()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    for (const QString type : { "WORDS", "LETTERS" }) {
        for (const QString& name : ResourceStore::names(type))
            QTest::newRow(qPrintable(type + '/' + name)) << type << name;
    }
}

void addEverySound()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    for (const QString type : { "WORDS", "LETTERS", "AUDIO" }) {
        for (const QString& name : ResourceStore::names(type))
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
        QCOMPARE(ResourceStore::names("WORDS").size(), 165);
        QCOMPARE(ResourceStore::names("WORDS"), ResourceStore::names("CUSTOM"));
        QStringList letters;
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QLatin1Char(c));
        QCOMPARE(ResourceStore::names("LETTERS"), letters);
        QCOMPARE(ResourceStore::names("AUDIO"),
            (QStringList { "BELLHIGH", "BELLLOW", "BUBBLES", "BUTTON", "CLICK", "LOOSE", "POP", "WIN" }));
    }

    void formatAndLength_data() { addEverySound(); }
    void formatAndLength()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const SoundRule rule = ruleFor(type);
        const WavImage wav = readWav(ResourceStore::read(type, name).value_or(QByteArray()));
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

    void noLowThump_data() { addEverySpokenSound(); }
    // No stretch of a spoken word swells into a low hum far above the word's own voice.
    void noLowThump()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const WavImage wav = deliveredWav(type, name);
        const QList<QList<double>> channels = wav.channelSamples();
        QVERIFY(!channels.isEmpty());
        for (const QList<double>& samples : channels) {
            const LowThump thump = loudestLowFrame(samples, wav.sampleRate);
            QVERIFY2(thump.excessDb <= kThumpExcessDb,
                qPrintable(QString("a frame at %1 s, mostly below %2 Hz, is %3 dB above the median voiced frame")
                               .arg(thump.seconds, 0, 'f', 2)
                               .arg(kThumpHz)
                               .arg(thump.excessDb, 0, 'f', 1)));
        }
    }

    // The thump measure itself: a vowel-like sound passes, the same sound with a swell of a
    // pure 150 Hz tone at its end fails.
    void lowThumpMeasure()
    {
        const int rate = 44100;
        QList<double> vowel;
        for (int i = 0; i < rate / 2; ++i) {
            const double t = double(i) / rate;
            vowel.append(0.05 * std::sin(2 * std::numbers::pi * 200 * t)
                + 0.1 * std::sin(2 * std::numbers::pi * 800 * t) + 0.05 * std::sin(2 * std::numbers::pi * 1200 * t));
        }
        QVERIFY(loudestLowFrame(vowel, rate).excessDb <= kThumpExcessDb);
        QList<double> thumped = vowel;
        for (int i = rate * 4 / 10; i < rate * 46 / 100; ++i) {
            const double t = double(i) / rate;
            const double swell = std::sin(std::numbers::pi * (t - 0.4) / 0.06);
            thumped[i] += 0.6 * swell * std::sin(2 * std::numbers::pi * 150 * t);
        }
        const LowThump thump = loudestLowFrame(thumped, rate);
        QVERIFY2(thump.excessDb > kThumpExcessDb, qPrintable(QString::number(thump.excessDb)));
        QVERIFY(thump.seconds >= 0.38 && thump.seconds <= 0.46);
    }

    void atMostOneStereoWord()
    {
        QStringList stereo;
        for (const QString& name : ResourceStore::names("WORDS")) {
            if (readWav(ResourceStore::read("WORDS", name).value_or(QByteArray())).channels == 2)
                stereo << name;
        }
        QVERIFY2(stereo.size() <= 1, qPrintable(stereo.join(' ')));
    }
};

PELLARO_TEST_MAIN(TestSoundContent)
#include "test_sound_content.moc"
