// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The word photos must not mislead: no two words share a picture except the six words that
// the two word sets spell differently, and within every subject of the words quiz (where the
// other words of the subject are the choices offered) no two photos look alike in outline.
// The likeness measure is in PictureLikeness.h; its limits are set here.

#include "PictureLikeness.h"
#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "core/modPROGMAIN.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QHash>
#include <QSet>

namespace {

// Two photos closer than this in outline show the same picture: a copy, or a recolour of it.
// Recoloured copies measure 0.00 to 0.05; the nearest two different photos 0.12 (RAIN/SNOW).
constexpr double kSamePictureLimit = 0.06;
// Two photos of one quiz subject closer than this look alike to a child. Recolours and the
// earlier look-alike pairs measure 0.00 to 0.08 (a lime slice and a watermelon slice of the
// same shape: 0.08); different pictures of one subject 0.12 and more.
constexpr double kLookAlikeLimit = 0.10;

// The British words and the American words that take their place: the only words that share a photo.
const QList<QPair<QString, QString>> kSharedPhotos = {
    { "AUBERGINE", "EGGPLANT" },
    { "CHILLI", "CHILI" },
    { "COURGETTE", "ZUCCHINI" },
    { "FOOTBALL", "SOCCER" },
    { "JEWELLERY", "JEWELRY" },
    { "UNDERGROUND", "SUBWAY" },
};

QImage photoNamed(const QString& name)
{
    QImage image;
    image.loadFromData(ResourceStore::read(QStringLiteral("CUSTOM"), name).value_or(QByteArray()));
    return image;
}

// The photo with every coloured pixel moved to `hue` and its saturation scaled, the lightness
// kept: what the photo generator's recolour rules do to an icon.
QImage recoloured(const QImage& photo, int hue, double saturation)
{
    QImage out = photo.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            QColor colour = QColor::fromRgb(out.pixel(x, y));
            float h, s, l;
            colour.getHslF(&h, &s, &l);
            if (s < 0.15f)
                continue;
            colour.setHslF(hue / 360.0f, qBound(0.0f, float(s * saturation), 1.0f), l);
            out.setPixel(x, y, colour.rgb());
        }
    return out;
}

// The subject lists of word set `variant`.
QString subjectLists(const QString& variant)
{
    return WordDataText(variant, QStringLiteral("WRDS"));
}

// The subject keys of the subject lists, walking the blocks: a key, its count, the words.
QStringList subjectKeys(const QString& subjectLists)
{
    const QStringList pieces = subjectLists.split(QLatin1Char('|'));
    QStringList keys;
    for (qsizetype at = 0; at + 1 < pieces.size() && !pieces.at(at).isEmpty();) {
        keys << pieces.at(at);
        at += 2 + pieces.at(at + 1).toInt();
    }
    return keys;
}

using Outlines = QHash<QString, OutlineFeatures>;

double outlineDistance(const Outlines& outlines, const QString& a, const QString& b)
{
    return outlineDistance(outlines.value(a), outlines.value(b));
}

// Every two photos closer than the same-picture limit that are not one of the six pairs, as
// "A/B distance"; and the distance of the nearest two photos that may not share.
QStringList sharedPictures(const Outlines& outlines, double* nearest = nullptr)
{
    QSet<QPair<QString, QString>> allowed;
    for (const auto& [british, american] : kSharedPhotos)
        allowed << qMakePair(british, american) << qMakePair(american, british);
    QStringList names = outlines.keys();
    names.sort();
    QStringList shared;
    double least = 2.0;
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            if (allowed.contains(qMakePair(names[i], names[j])))
                continue;
            const double d = outlineDistance(outlines, names[i], names[j]);
            least = qMin(least, d);
            if (d < kSamePictureLimit)
                shared << QStringLiteral("%1/%2 %3").arg(names[i], names[j]).arg(d, 0, 'f', 3);
        }
    if (nearest)
        *nearest = least;
    return shared;
}

// Every two photos of one subject of the subject lists closer than the look-alike limit, as
// "SUBJECT A/B distance"; with `report`, the nearest pair of each subject is logged.
QStringList lookAlikes(const Outlines& outlines, const QString& subjectLists, bool report = false)
{
    QStringList alike;
    for (const QString& key : subjectKeys(subjectLists)) {
        QStringList names;
        for (const QString& word : subjectWordsIn(key, subjectLists).words)
            names << WordResourceName(word);
        double nearest = 2.0;
        QString pair;
        for (qsizetype i = 0; i < names.size(); ++i)
            for (qsizetype j = i + 1; j < names.size(); ++j) {
                const double d = outlineDistance(outlines, names[i], names[j]);
                if (d < nearest) {
                    nearest = d;
                    pair = names[i] + "/" + names[j];
                }
                if (d < kLookAlikeLimit)
                    alike << QStringLiteral("%1 %2/%3 %4").arg(key, names[i], names[j]).arg(d, 0, 'f', 3);
            }
        if (report)
            qInfo("%-10s %2lld photos, nearest two %.3f %s", qPrintable(key), qlonglong(names.size()), nearest,
                qPrintable(pair));
    }
    return alike;
}

} // namespace

class TestPictureLikeness : public QObject {
    Q_OBJECT
    Outlines m_outlines;

    double distance(const QString& a, const QString& b) const { return outlineDistance(m_outlines, a, b); }

private slots:
    void initTestCase()
    {
        for (const QString& name : ResourceStore::names(QStringLiteral("CUSTOM"))) {
            const QImage photo = photoNamed(name);
            QVERIFY2(!photo.isNull(), qPrintable(name));
            m_outlines.insert(name, photoOutline(photo));
        }
        QCOMPARE(m_outlines.size(), 165);
    }

    // The measure itself: a recolour stays within both limits, as do the two city skylines
    // that once stood for night and sunset (kept as small grey copies).
    void recoloursAreCaught_data()
    {
        QTest::addColumn<QImage>("first");
        QTest::addColumn<QImage>("second");
        const QImage kangaroo = photoNamed(QStringLiteral("KANGAROO"));
        const QImage tortoise = photoNamed(QStringLiteral("TORTOISE"));
        QTest::newRow("kangaroo made grey") << kangaroo << recoloured(kangaroo, 28, 0.25);
        QTest::newRow("tortoise made green") << tortoise << recoloured(tortoise, 110, 1.0);
        QTest::newRow("tortoise made blue") << tortoise << recoloured(tortoise, 210, 0.8);
        QTest::newRow("earlier night and sunset") << QImage(QStringLiteral(PICTURE_FIXTURES "/earlier-night.jpg"))
                                                  << QImage(QStringLiteral(PICTURE_FIXTURES "/earlier-sunset.jpg"));
    }
    void recoloursAreCaught()
    {
        QFETCH(QImage, first);
        QFETCH(QImage, second);
        QVERIFY(!first.isNull() && !second.isNull());
        const double d = outlineDistance(photoOutline(first), photoOutline(second));
        qInfo("outline distance %.3f", d);
        QVERIFY2(d < kSamePictureLimit, qPrintable(QString::number(d)));
    }

    // Unrelated pictures are far apart; a photo that does not decode is like no other.
    void measureSeparates()
    {
        QCOMPARE(distance("KANGAROO", "KANGAROO"), 0.0);
        QVERIFY(distance("APPLE", "TRAIN") > 0.5);
        QCOMPARE(outlineDistance(photoOutline(QImage()), m_outlines.value("APPLE")), 1.0);
    }

    // Copies and recolours: only the six pairs, and those six are the same picture.
    void onlyTheSixPairsSharePhotos()
    {
        for (const auto& [british, american] : kSharedPhotos)
            QVERIFY2(colourDifference(photoNamed(british), photoNamed(american)) < 1.0, qPrintable(british));
        double nearest = 0;
        const QStringList shared = sharedPictures(m_outlines, &nearest);
        qInfo("nearest two photos that may not share: %.3f", nearest);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(", ")));
    }

    // The checks find the faults they are for: one photo used for two words, a recoloured copy
    // in the same subject.
    void checksFindTheFaults()
    {
        Outlines outlines = m_outlines;
        outlines["OCEAN"] = outlines.value("BLUESEA");
        outlines["TURTLE"] = photoOutline(recoloured(photoNamed("TORTOISE"), 110, 1.0));
        QCOMPARE(sharedPictures(outlines).size(), 2);
        QVERIFY(sharedPictures(outlines).first().startsWith("BLUESEA/OCEAN "));
        QVERIFY(sharedPictures(outlines).last().startsWith("TORTOISE/TURTLE "));

        outlines = m_outlines;
        outlines["WALLABY"] = photoOutline(recoloured(photoNamed("KANGAROO"), 28, 0.25));
        const QStringList alike = lookAlikes(outlines, subjectLists(QStringLiteral("ENGLISH")));
        QCOMPARE(alike.size(), 1);
        QVERIFY(alike.first().startsWith("ANIMALS KANGAROO/WALLABY "));
    }

    // The pairs that were once look-alikes or misleading (a kitten that was the cat's face, an
    // ocean that was a whale's tail, a fog that was mostly a car), each now a picture of its own.
    void formerLookAlikesAreApart_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const auto& [a, b] : QList<QPair<const char*, const char*>> { { "KANGAROO", "WALLABY" },
                 { "TURTLE", "TORTOISE" }, { "NIGHT", "SUNSET" }, { "BLUESEA", "OCEAN" }, { "FLUTE", "RECORDER" },
                 { "JET", "AIRPLANE" }, { "COAST", "SUMMER" }, { "FROST", "SNOW" }, { "FERRY", "SHIP" },
                 { "LIME", "WATERMELON" }, { "GUITAR", "REDGUITAR" }, { "CAT", "KITTEN" }, { "OCEAN", "WHALE" },
                 { "LIME", "LEMON" }, { "GRAPE", "BLACKBERRY" }, { "GUITAR", "MANDOLIN" }, { "JAGUAR", "TIGER" },
                 { "FOG", "CAR" }, { "GOOSE", "DUCK" }, { "HYENA", "DOG" } })
            QTest::addRow("%s/%s", a, b) << QString::fromLatin1(a) << QString::fromLatin1(b);
    }
    void formerLookAlikesAreApart()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const double d = distance(first, second);
        qInfo("%s/%s outline distance %.3f", qPrintable(first), qPrintable(second), d);
        QVERIFY2(d >= kLookAlikeLimit, qPrintable(QString::number(d)));
    }

    // Every subject of both word sets, read through the program's own readers.
    void subjectsLookApart_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("British") << "ENGLISH";
        QTest::newRow("American") << "AMERICAN";
    }
    void subjectsLookApart()
    {
        QFETCH(QString, variant);
        const QString lists = subjectLists(variant);
        const QStringList keys = subjectKeys(lists);
        QCOMPARE(keys.size(), 10);
        for (const QString& key : keys)
            for (const QString& word : subjectWordsIn(key, lists).words)
                QVERIFY2(m_outlines.contains(WordResourceName(word)), qPrintable(word));
        const QStringList alike = lookAlikes(m_outlines, lists, true);
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(", ")));
    }
};

PELLARO_TEST_MAIN(TestPictureLikeness)
#include "test_picture_likeness.moc"
