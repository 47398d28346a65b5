// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The store of delivered content: lookups by type and name in any letter case, names that are
// the start of other names, the names of one type, and overrides that replace or hide a resource.

#include <QFile>
#include <QtTest>

#include "content/ResourceStore.h"
#include "support/TestSupport.h"

class TestResourceStore : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ResourceStore::clearOverrides(); }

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
        QVERIFY(ResourceStore::exists(type, name));
        QCOMPARE(ResourceStore::read(type, name), std::optional<QByteArray>(source.readAll()));
    }

    void missingResources_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("no such name") << "WORDS"
                                      << "CA";
        QTest::newRow("longer than any") << "WORDS"
                                         << "CARROTS";
        QTest::newRow("no such type") << "WORD"
                                      << "CAR";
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
        QVERIFY(!ResourceStore::exists(type, name));
        QVERIFY(!ResourceStore::read(type, name));
    }

    void namesOfOneType()
    {
        const QStringList words = ResourceStore::names(QStringLiteral("words"));
        QVERIFY(words.contains("CAR") && words.contains("CARROT"));
        QStringList sorted = words;
        sorted.sort();
        QCOMPARE(words, sorted);
        QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), words.size());
        for (const QString& name : words)
            QVERIFY2(ResourceStore::exists(QStringLiteral("WORDS"), name), qPrintable(name));
        QVERIFY(ResourceStore::names(QStringLiteral("WORD")).isEmpty());
        QVERIFY(ResourceStore::names(QStringLiteral("NOSUCHTYPE")).isEmpty());
    }

    void overridesReplaceAndHide()
    {
        const quint64 before = ResourceStore::generation();
        ResourceStore::setOverride("words", "car", QByteArray("other"));
        ResourceStore::setOverride("WORDS", "CARROT", std::nullopt);
        QVERIFY(ResourceStore::generation() != before);
        QCOMPARE(ResourceStore::read("WORDS", "CAR"), std::optional<QByteArray>("other"));
        QVERIFY(!ResourceStore::exists("Words", "Carrot"));
        QVERIFY(!ResourceStore::read("WORDS", "CARROT"));
        ResourceStore::clearOverrides();
        QVERIFY(ResourceStore::read("WORDS", "CAR")->startsWith("RIFF"));
        QVERIFY(ResourceStore::exists("WORDS", "CARROT"));
    }
};

PELLARO_TEST_MAIN(TestResourceStore)

#include "test_resourcestore.moc"
