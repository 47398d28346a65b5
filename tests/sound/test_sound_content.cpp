// Every delivered sound, read through the resource store: the names of each type, and the format
// and length of every recording.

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
        return {44100, 44100, 0.4, 1.3, true};
    if (type == "LETTERS")
        return {44100, 44100, 0.4, 0.75, true};
    return {11025, 44100, 0.2, 0.9, false};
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
                 (QStringList{"BELLHIGH", "BELLLOW", "BUBBLES", "BUTTON", "CLICK", "LOOSE", "POP", "WIN"}));
    }

    void formatAndLength_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        for (const QString type : {"WORDS", "LETTERS", "AUDIO"}) {
            for (const QString& name : ResourceStore::Names(type))
                QTest::newRow(qPrintable(type + '/' + name)) << type << name;
        }
    }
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
            QVERIFY2(wav.bitsPerSample == 8 || wav.bitsPerSample == 16, qPrintable(QString("%1 bit").arg(wav.bitsPerSample)));
            QVERIFY2(wav.channels == 1 || wav.channels == 2, qPrintable(QString("%1 channels").arg(wav.channels)));
        }
        const int frameBytes = wav.channels * wav.bitsPerSample / 8;
        QCOMPARE(wav.samples.size() % frameBytes, 0);
        QVERIFY2(wav.seconds() >= rule.minSeconds && wav.seconds() <= rule.maxSeconds,
                 qPrintable(QString("%1 s").arg(wav.seconds(), 0, 'f', 3)));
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
