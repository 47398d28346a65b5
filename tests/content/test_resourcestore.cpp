// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The store of delivered content: lookups by type and name in any letter case, names that are
// the start of other names, the names of one type, and overrides that replace or hide a resource.

#include <QFile>
#include <QtTest>

#include "content/ResourceStore.h"
#include "support/TestSupport.h"

// Looks resources up by a type and a name and compares the results with the delivered files on
// disk. The rows of each _data() function feed the test of the same name, covering first the pairs
// that must be found and then those that must not. The later tests check the list of names of one
// type and the overrides laid over the delivered content. Overrides are state shared by the whole
// process, so they are cleared after each test.
class TestResourceStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, even a failed one, so an
    // override left behind by an early exit can't reach the next test.
    void cleanup() { ResourceStore::ClearOverrides(); }

    void readsTheDeliveredFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file"); // under resources/
        // A name that begins another one (CAR, CARROT) is found on its own.
        QTest::newRow("CAR") << "WORDS"
                             << "CAR"
                             << "WORDS/CAR.wav";
        QTest::newRow("CARROT") << "WORDS"
                                << "CARROT"
                                << "WORDS/CARROT.wav";
        // Type and name differ in case from the path in the last column, which is opened as
        // written.
        QTest::newRow("ICE") << "words"
                             << "Ice"
                             << "WORDS/ICE.wav";
        QTest::newRow("ICECREAM") << "Words"
                                  << "icecream"
                                  << "WORDS/ICECREAM.wav";
        QTest::newRow("lower-case file") << "icon"
                                         << "PELLARO-16"
                                         << "ICON/pellaro-16.png";
        QTest::newRow("first of all") << "AUDIO"
                                      << "BELLHIGH"
                                      << "AUDIO/BELLHIGH.wav";
    }
    void readsTheDeliveredFile()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFile source(QStringLiteral(PELLARO_RESOURCES "/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(ResourceStore::Exists(type, name));
        // Comparing optionals keeps a missing resource apart from an empty one: nullopt never
        // equals an empty byte array.
        QCOMPARE(ResourceStore::Read(type, name), std::optional<QByteArray>(source.readAll()));
    }

    void missingResources_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("no such name") << "WORDS"
                                      << "CA";
        // The reverse of the CAR and CARROT rows: here a delivered name is the start of the one
        // asked for.
        QTest::newRow("longer than any") << "WORDS"
                                         << "CARROTS";
        QTest::newRow("no such type") << "WORD"
                                      << "CAR";
        // The path is right as a whole, but type and name have to match separately.
        QTest::newRow("type and name run together") << ""
                                                    << "WORDS/CAR";
        QTest::newRow("with the extension") << "WORDS"
                                            << "CAR.wav";
        QTest::newRow("empty") << ""
                               << "";
    }
    void missingResources()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QVERIFY(!ResourceStore::Exists(type, name));
        QVERIFY(!ResourceStore::Read(type, name));
    }

    void namesOfOneType()
    {
        const QStringList words = ResourceStore::Names(QStringLiteral("words"));
        QVERIFY(words.contains("CAR") && words.contains("CARROT"));
        QStringList sorted = words;
        sorted.sort();
        QCOMPARE(words, sorted);
        // A set drops duplicates, so equal sizes mean that no name is listed twice.
        QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), words.size());
        for (const QString& name : words)
            QVERIFY2(ResourceStore::Exists(QStringLiteral("WORDS"), name), qPrintable(name));
        // WORD is the start of the type WORDS and must not bring up its names.
        QVERIFY(ResourceStore::Names(QStringLiteral("WORD")).isEmpty());
        QVERIFY(ResourceStore::Names(QStringLiteral("NOSUCHTYPE")).isEmpty());
    }

    void overridesReplaceAndHide()
    {
        // The test relies on the number changing, not on how far it moves.
        const quint64 before = ResourceStore::Generation();
        ResourceStore::SetOverride("words", "car", QByteArray("other"));
        // nullopt hides the delivered resource, while bytes replace it.
        ResourceStore::SetOverride("WORDS", "CARROT", std::nullopt);
        QVERIFY(ResourceStore::Generation() != before);
        QCOMPARE(ResourceStore::Read("WORDS", "CAR"), std::optional<QByteArray>("other"));
        QVERIFY(!ResourceStore::Exists("Words", "Carrot"));
        QVERIFY(!ResourceStore::Read("WORDS", "CARROT"));
        ResourceStore::ClearOverrides();
        // A WAV file begins with RIFF, so this shows the delivered recording is back in place of
        // "other".
        QVERIFY(ResourceStore::Read("WORDS", "CAR")->startsWith("RIFF"));
        QVERIFY(ResourceStore::Exists("WORDS", "CARROT"));
    }
};

PELLARO_TEST_MAIN(TestResourceStore)

#include "test_resourcestore.moc"
