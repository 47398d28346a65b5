// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Every delivered picture, read through the resource store: its size and its format.

#include "content/ResourceStore.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

namespace {

// What the reader made of a resource. For a missing one the format is empty and the image null, so
// comparing either with an expected value fails.
struct Picture {
    QByteArray format;
    QImage image;
};

Picture read(const QString& type, const QString& name)
{
    // The buffer works on this array through a pointer, so the array must stay alive and unchanged
    // until the reader is done.
    QByteArray bytes = ResourceStore::read(type, name).value_or(QByteArray());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    Picture picture;
    // The format is asked for before reading: the reader detects it from the data still ahead, and
    // once the image has been read it may report none.
    picture.format = reader.format();
    picture.image = reader.read();
    return picture;
}

// The start-of-frame marker of a JPEG (0xC0 baseline, 0xC2 progressive), walking the segments.
int frameMarker(const QByteArray& jpeg)
{
    // Unsigned bytes are needed: where char is signed, 0xFF would read as -1 and never match a
    // marker.
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    // The first two bytes are the start-of-image marker, which has no length field.
    qsizetype i = 2;
    // Four bytes are read per step, the marker and its length, so the loop stops when fewer
    // remain. Empty or very short data gives -1.
    while (i + 4 <= jpeg.size()) {
        if (d[i] != 0xFF)
            return -1;
        const int marker = d[i + 1];
        // C4, C8 and CC lie in the same range but do not start a frame: they are Huffman tables, a
        // reserved code and arithmetic coding settings.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        // The stored length counts its own two bytes but not the marker's. A segment at 2 with
        // length 16 therefore puts the next marker at 2 + 2 + 16 = 20.
        i += 2 + qFromBigEndian<quint16>(d + i + 2);
    }
    return -1;
}

} // namespace

class TestPicturesContent : public QObject {
    Q_OBJECT
private slots:
    void wordPhotos()
    {
        const QStringList names = ResourceStore::names(QStringLiteral("CUSTOM"));
        // The count also guards the loop, which would pass without checking anything if the list
        // were empty.
        QCOMPARE(names.size(), 165);
        for (const QString& name : names) {
            const QByteArray bytes = ResourceStore::read(QStringLiteral("CUSTOM"), name).value_or(QByteArray());
            // The raw bytes are examined because the reader reports "jpeg" for baseline and
            // progressive files alike.
            QVERIFY2(frameMarker(bytes) == 0xC2, qPrintable(name + " is not a progressive JPEG"));
            const Picture p = read(QStringLiteral("CUSTOM"), name);
            QCOMPARE(p.format, QByteArray("jpeg"));
            QVERIFY2(p.image.size() == QSize(300, 225), qPrintable(name));
        }
    }

    void backgrounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("MAIN") << "MAIN" << QSize(670, 560);
        QTest::newRow("WINDOW") << "WINDOW" << QSize(670, 560);
        QTest::newRow("MSGBOX") << "MSGBOX" << QSize(527, 250);
        QTest::newRow("LANGUAGE") << "LANGUAGE" << QSize(621, 539);
    }
    void backgrounds()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const Picture p = read(QStringLiteral("DIALOG"), name);
        QCOMPARE(p.format, QByteArray("jpeg"));
        QCOMPARE(p.image.size(), size);
    }

    void buttonSkins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* state : { "NORMAL", "HL", "PRESSED", "DISABLED" })
            QTest::newRow(state) << QStringLiteral("BTN") + state << QSize(140, 39);
        // The speaker has three states only; noSpeakerDisabledFace checks that the fourth is
        // really absent.
        for (const char* state : { "NORMAL", "HL", "PRESSED" })
            QTest::addRow("SPEAKER%s", state) << QStringLiteral("BTNSPEAKER") + state << QSize(40, 39);
    }
    void buttonSkins()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QByteArray bytes = ResourceStore::read(QStringLiteral("BITMAP"), name).value_or(QByteArray());
        QVERIFY(bytes.startsWith("BM"));
        // Offset 28 holds the bits per pixel: 14 bytes of file header, then 14 bytes of size,
        // width, height and planes. At 24 bits the skins carry no transparency of their own.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
        const Picture p = read(QStringLiteral("BITMAP"), name);
        QCOMPARE(p.format, QByteArray("bmp"));
        QCOMPARE(p.image.size(), size);
    }

    void noSpeakerDisabledFace()
    {
        // Loading the speaker skin leaves a button's designed disabled face alone because this
        // resource does not exist. Adding it would change that behaviour.
        QVERIFY(!ResourceStore::exists(QStringLiteral("BITMAP"), QStringLiteral("BTNSPEAKERDISABLED")));
    }

    void faces()
    {
        // The list grows to 154 pictures: 26 x 4 tiles, 5 x 2 activities, 10 x 3 subjects, 3 x 3
        // flags and the logo. The activities have no pressed face.
        QList<QPair<QString, QSize>> expected;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            for (const char* state : { "NORMAL", "HL", "PRESSED", "DISABLED" })
                expected << qMakePair(QStringLiteral("TILE_%1_%2").arg(QChar(letter)).arg(state), QSize(41, 41));
        for (const char* activity : { "ALPHABET", "PAIRS", "WORDS", "PICANDWORDS", "WRITEALONG" })
            for (const char* state : { "NORMAL", "HL" })
                expected << qMakePair(QStringLiteral("ACT_%1_%2").arg(activity, state), QSize(100, 75));
        for (const char* subject : { "ANIMALS", "COLORS", "FRUIT", "GENERAL", "MUSICAL", "NATURAL", "PETS", "SPORTS",
                 "TRANSPORT", "VEGETABLES" })
            for (const char* state : { "NORMAL", "HL", "PRESSED" })
                expected << qMakePair(QStringLiteral("SUBJ_%1_%2").arg(subject, state), QSize(100, 75));
        for (const char* flag : { "BRITISH", "AMERICAN", "KOREAN" })
            for (const char* state : { "NORMAL", "HL", "PRESSED" })
                expected << qMakePair(QStringLiteral("FLAG_%1_%2").arg(flag, state), QSize(160, 110));
        expected << qMakePair(QStringLiteral("LOGO"), QSize(550, 106));
        for (const auto& [name, size] : expected) {
            const Picture p = read(QStringLiteral("FACES"), name);
            // A missing or undecodable face has a null image and is reported as 0x0 beside its
            // name.
            QVERIFY2(p.image.size() == size,
                qPrintable(QStringLiteral("%1: %2x%3").arg(name).arg(p.image.width()).arg(p.image.height())));
        }
    }

    // A 32 x 32 pointer of two colours on a transparent ground.
    void handPointer()
    {
        const Picture p = read(QStringLiteral("CURSOR"), QStringLiteral("101"));
        QCOMPARE(p.image.size(), QSize(32, 32));
        // With 32-bit pixels every pixel has its own alpha value, whatever form the cursor is
        // stored in.
        const QImage image = p.image.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Transparent pixels are only counted and stay out of the colour set, so the two
                // colours expected below are both visible ones.
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else {
                    QVERIFY2(qAlpha(pixel) == 255, "partly transparent pixel");
                    colours.insert(pixel);
                }
            }
        QCOMPARE(colours.size(), 2);
        QVERIFY(transparent > 0);
        // The hot spot (6, 0) is on the fingertip.
        QVERIFY(qAlpha(image.pixel(6, 0)) == 255 || qAlpha(image.pixel(6, 1)) == 255);
    }
};

PELLARO_TEST_MAIN(TestPicturesContent)
#include "test_pictures_content.moc"
