// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-data readers: the naming rule, the choice of word set, the walks over the letter
// data and the counts they read, and their behaviour on missing, cut-off or malformed data.

#include <QtTest>

#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "support/TestSupport.h"

// Runs the word-data readers against the delivered resources, small hand-written texts and
// replaced resources. Slots with a table run once per row of the slot named with _data, and rows
// for the two letter walks share their last six columns through addWalkColumns, their dispatch
// through walk and their checks through compareWalk. Walk names the function a row calls and is
// registered as a metatype so that it can be a table column. Replaced resources live in the
// ResourceStore, outside the test object, and are dropped again after each run of a slot.
enum class Walk { Word, Picture };
Q_DECLARE_METATYPE(Walk)

namespace {

// The letter data of word set `variant`, as the lessons read it.
QString letterData(const QString& variant)
{
    // The variant goes through unchanged, so the choice of word set is left to WordDataText, and
    // an override of ENG_INF set by a test is read here when the variant is ENGLISH.
    return WordDataText(variant, QStringLiteral("INF"));
}

// Lets one table hold rows for both walks, which treat the index differently: the word walk finds
// nothing for index 0 or past the count, while the picture walk gives the first entry for 0 and
// the last one for an index that is too high.
LetterEntry walk(Walk kind, const QString& letter, int index, const QString& data)
{
    return kind == Walk::Word ? letterWordWalk(letter, index, data) : letterPictureWalk(letter, index, data);
}

// Adds the columns that describe what a walk found.
void addWalkColumns()
{
    // Row values are matched to columns by position, so a table with columns of its own adds them
    // before calling this and its rows start with those values.
    QTest::addColumn<Walk>("kind");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("letterFound");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("word"); // empty: no entry found
}

// Reads the expected values by name from the current row, so it works only inside a slot whose
// table called addWalkColumns. A failing QCOMPARE returns from this helper and not from the slot,
// which is why callers have it as their last statement.
void compareWalk(const LetterEntry& entry)
{
    QFETCH(bool, letterFound);
    QFETCH(int, count);
    QFETCH(QString, word);
    QCOMPARE(entry.letterFound, letterFound);
    // A letter that was not found must report a count of 0, whatever the row says.
    QCOMPARE(entry.count, letterFound ? count : 0);
    // An empty expected word stands for "no entry", and the next check then also requires the word
    // itself to be left empty.
    QCOMPARE(entry.entryFound, !word.isEmpty());
    QCOMPARE(entry.word, word);
    // Sentences come as three or not at all. The picture walk can find a word whose sentences are
    // cut off, so an empty list is accepted here.
    if (entry.entryFound && entry.sentences.size() > 0)
        QCOMPARE(entry.sentences.size(), 3);
}

} // namespace

class WordDataReadersTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each slot and after each row of a table, also when the row failed,
    // so a resource replaced by one row cannot reach the next.
    void cleanup() { ResourceStore::clearOverrides(); }

    void wordResourceName_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("withoutBlanks");
        QTest::newRow("letter data form") << "Ice cream"
                                          << "ICECREAM"
                                          << "Icecream";
        // The letter data and the picture list spell this word differently, yet both give the
        // resource name ICECREAM. Without the upper-casing, as in wordWithoutBlanks, the
        // difference stays: Icecream against IceCream.
        QTest::newRow("picture list form") << "Ice Cream"
                                           << "ICECREAM"
                                           << "IceCream";
        QTest::newRow("several blanks") << "Knife and Fork"
                                        << "KNIFEANDFORK"
                                        << "KnifeandFork";
        QTest::newRow("one letter first") << "X ray"
                                          << "XRAY"
                                          << "Xray";
        QTest::newRow("one word") << "Quokka"
                                  << "QUOKKA"
                                  << "Quokka";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void wordResourceName()
    {
        QFETCH(QString, word);
        QFETCH(QString, name);
        QFETCH(QString, withoutBlanks);
        QCOMPARE(WordResourceName(word), name);
        QCOMPARE(wordWithoutBlanks(word), withoutBlanks);
    }

    void characterCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        // The count is a text column because CharacterCount returns its number as a string, "0"
        // included.
        QTest::addColumn<QString>("count");
        QTest::newRow("separators") << "Ant|Bee|Cat|"
                                    << "|"
                                    << "3";
        QTest::newRow("empty text") << ""
                                    << "|"
                                    << "0";
        QTest::newRow("none there") << "Ant"
                                    << "|"
                                    << "0";
        QTest::newRow("case matters") << "aAaA"
                                      << "a"
                                      << "2";
        // Single characters are compared with the whole search text, so "aa" equals none of the
        // four and the result is 0, although the pair does occur in the text. An empty search text
        // gives 0 for the same reason.
        QTest::newRow("two characters never match") << "aaaa"
                                                    << "aa"
                                                    << "0";
        QTest::newRow("no character") << "aaaa"
                                      << ""
                                      << "0";
    }

    void characterCount()
    {
        QFETCH(QString, text);
        QFETCH(QString, character);
        QFETCH(QString, count);
        QCOMPARE(CharacterCount(text, character), count);
    }

    // Exactly "ENGLISH" reads the British set; every other value the American one.
    void wordSetChoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("wordsOfA");
        QTest::newRow("ENGLISH") << "ENGLISH" << 5;
        QTest::newRow("AMERICAN") << "AMERICAN" << 4;
        QTest::newRow("other case") << "English" << 4;
        QTest::newRow("empty") << "" << 4;
    }

    void wordSetChoice()
    {
        QFETCH(QString, variant);
        QFETCH(int, wordsOfA);
        QCOMPARE(letterWordWalk("A", 1, letterData(variant)).count, wordsOfA);
        // For ENGLISH the text has to begin with A|5|Airplane|, which ties the number the walk
        // returned to the count field that follows the letter.
        QVERIFY(letterData(variant).startsWith("A|" + QString::number(wordsOfA) + "|Airplane|"));
    }

    void walksOverDeliveredData_data()
    {
        QTest::addColumn<QString>("variant");
        addWalkColumns();
        const Walk w = Walk::Word;
        const Walk p = Walk::Picture;
        QTest::newRow("British A/4") << "ENGLISH" << w << "A" << 4 << true << 5 << "Aubergine";
        // The same letter and index as the row above lead to another word, so an index has a
        // meaning only together with its word set.
        QTest::newRow("American A/4") << "AMERICAN" << w << "A" << 4 << true << 4 << "Autumn";
        QTest::newRow("B/7") << "ENGLISH" << w << "B" << 7 << true << 13 << "Black Shoe";
        QTest::newRow("last entry") << "ENGLISH" << w << "Z" << 3 << true << 3 << "Zoo";
        QTest::newRow("American last entry") << "AMERICAN" << w << "Z" << 4 << true << 4 << "Zucchini";
        // The word walk counts entries from 1. With five words under A, both 0 and 6 find no
        // entry, but the letter and its count are still reported.
        QTest::newRow("index 0") << "ENGLISH" << w << "A" << 0 << true << 5 << "";
        QTest::newRow("index past the end") << "ENGLISH" << w << "A" << 6 << true << 5 << "";
        QTest::newRow("small letter") << "ENGLISH" << w << "a" << 1 << false << 0 << "";
        QTest::newRow("no such block") << "ENGLISH" << w << "AB" << 1 << false << 0 << "";
        QTest::newRow("empty letter") << "ENGLISH" << w << "" << 1 << false << 0 << "";
        // Index 9 is past the three entries of Q, and the picture walk settles on the last one
        // instead of giving up. Z with index 100 below works the same way and ends on entry 4 of
        // 4.
        QTest::newRow("picture Q/9") << "ENGLISH" << p << "Q" << 9 << true << 3 << "Quokka";
        QTest::newRow("picture I/0") << "ENGLISH" << p << "I" << 0 << true << 5 << "Ibis";
        QTest::newRow("picture I/3") << "AMERICAN" << p << "I" << 3 << true << 5 << "Ice cream";
        QTest::newRow("picture X/1") << "AMERICAN" << p << "X" << 1 << true << 2 << "X ray";
        QTest::newRow("picture E/5") << "AMERICAN" << p << "E" << 5 << true << 8 << "Eggplant";
        QTest::newRow("picture last") << "AMERICAN" << p << "Z" << 100 << true << 4 << "Zucchini";
        // Unlike 0, a negative index is not moved to the first entry: the letter and its count are
        // found, the entry is not.
        QTest::newRow("picture negative") << "ENGLISH" << p << "A" << -1 << true << 5 << "";
        QTest::newRow("picture small letter") << "ENGLISH" << p << "q" << 1 << false << 0 << "";
    }

    void walksOverDeliveredData()
    {
        QFETCH(QString, variant);
        QFETCH(Walk, kind);
        QFETCH(QString, letter);
        QFETCH(int, index);
        compareWalk(walk(kind, letter, index, letterData(variant)));
    }

    // What the alphabet lesson shows for B/7, and what the match-pairs card records.
    void titlesPhotoAndTag()
    {
        const QString data = letterData(QStringLiteral("ENGLISH"));
        const LetterEntry black = letterWordWalk("B", 7, data);
        QCOMPARE(black.letter, QStringLiteral("B"));
        // The first letter is split off the word, so "B" and "lack Shoe" together must give the
        // word again, with its inner capital and its blank kept.
        QCOMPARE(black.word.mid(1), QStringLiteral("lack Shoe"));
        QCOMPARE(WordResourceName(black.word), QStringLiteral("BLACKSHOE"));
        QCOMPARE(black.sentences.size(), 3);
        // The word is stored as "Black Shoe", while a sentence may write it in small letters,
        // hence the comparison without case.
        for (const QString& sentence : black.sentences)
            QVERIFY(sentence.contains("black shoe", Qt::CaseInsensitive));

        const LetterEntry quokka = letterPictureWalk("Q", 9, data);
        QCOMPARE(wordWithoutBlanks(quokka.word), QStringLiteral("Quokka"));
        QCOMPARE(quokka.count, 3);
        const LetterEntry iceCream = letterPictureWalk("I", 3, letterData(QStringLiteral("AMERICAN")));
        // The letter data has a small c in "Ice cream", so the result is Icecream and not the
        // IceCream that the picture list's spelling would give.
        QCOMPARE(wordWithoutBlanks(iceCream.word), QStringLiteral("Icecream"));
        QCOMPARE(WordResourceName(iceCream.word), QStringLiteral("ICECREAM"));
    }

    // Data that is cut off, malformed or padded: the walks stop without reading past the text.
    void walksOverFixtures_data()
    {
        QTest::addColumn<QString>("data");
        addWalkColumns();
        const Walk w = Walk::Word;
        const Walk p = Walk::Picture;
        // A block is the letter, the count, and four fields per entry: the word and three
        // sentences, each field closed by a bar. To reach B, a walk has to pass the count of A and
        // 2 x 4 = 8 fields.
        const QString two = "A|2|Ant|a1|a2|a3|Apple|p1|p2|p3|B|1|Bee|b1|b2|b3|";
        QTest::newRow("well formed") << two << w << "B" << 1 << true << 1 << "Bee";
        QTest::newRow("count not a number") << "A|five|Ant|a1|a2|a3|" << w << "A" << 1 << true << 0 << "";
        QTest::newRow("picture, count not a number") << "A|five|Ant|a1|a2|a3|" << p << "A" << 1 << true << 0 << "";
        // The count 1.6 is rounded to 2, so entry 2 can be reached; cut down to 1, it would put
        // Apple past the end. The replacement works on a copy, since it changes the string in
        // place.
        QTest::newRow("count with a fraction")
            << QString(two).replace("A|2|", "A|1.6|") << w << "A" << 2 << true << 2 << "Apple";
        QTest::newRow("count with blanks") << "A| 1 |Ant|a1|a2|a3|" << w << "A" << 1 << true << 1 << "Ant";
        QTest::newRow("negative count") << "A|-3|Ant|a1|a2|a3|" << p << "A" << 1 << true << 0 << "";
        // Counts are capped at 32767, the largest signed 16-bit value. Index 2 is then within the
        // count, but the text ends after Ant, so it is the end of the text that stops the walk.
        QTest::newRow("count far too big") << "A|99999|Ant|a1|a2|a3|" << w << "A" << 2 << true << 32767 << "";
        QTest::newRow("picture, count too big") << "A|99999|Ant|a1|a2|a3|" << p << "A" << 0 << true << 32767 << "Ant";
        // The word walk wants all three sentences closed by a bar, so Apple with p1 and half of p2
        // is no entry. The picture walk in the next row needs just the word and finds it.
        QTest::newRow("cut in a sentence") << "A|2|Ant|a1|a2|a3|Apple|p1|p" << w << "A" << 2 << true << 2 << "";
        QTest::newRow("picture, cut in a sentence")
            << "A|2|Ant|a1|a2|a3|Apple|p1|p" << p << "A" << 2 << true << 2 << "Apple";
        QTest::newRow("cut before the word") << "A|2|Ant|a1|a2|a3|" << p << "A" << 2 << true << 2 << "";
        QTest::newRow("cut after the letter") << "A|" << w << "A" << 1 << true << 0 << "";
        // A field counts once its bar has been read, so a lone "A" is not a letter line, while
        // "A|" in the row above is one with a count of 0.
        QTest::newRow("no line end") << "A" << w << "A" << 1 << false << 0 << "";
        QTest::newRow("empty") << "" << p << "A" << 1 << false << 0 << "";
        // After the one entry of A, the next letter field is empty. That ends the search, and the
        // B block behind it is not reached.
        QTest::newRow("empty line ends the search")
            << "A|1|Ant|a1|a2|a3||B|1|Bee|b1|b2|b3|" << w << "B" << 1 << false << 0 << "";
        QTest::newRow("padding is not an entry")
            << "Z|2|Zoo|z1|z2|z3|" + QString(QChar(0)) << p << "Z" << 2 << true << 2 << "";
        // The word walk ignores blanks around the letter in the data, whereas the picture walk in
        // the next row compares the field as it stands and does not find B.
        QTest::newRow("blanks around the letter") << " B |1|Bee|b1|b2|b3|" << w << "B" << 1 << true << 1 << "Bee";
        QTest::newRow("picture, blanks around the letter")
            << " B |1|Bee|b1|b2|b3|" << p << "B" << 1 << false << 0 << "";
    }

    void walksOverFixtures()
    {
        QFETCH(QString, data);
        QFETCH(Walk, kind);
        QFETCH(QString, letter);
        QFETCH(int, index);
        compareWalk(walk(kind, letter, index, data));
    }

    // The resources themselves missing, cut off or malformed, read through the store.
    void damagedResources_data()
    {
        // Separates a missing resource from an empty one, since an empty byte array alone could
        // mean either.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        addWalkColumns();
        // Rows are built before any of them runs, so this reads the delivered resource and not an
        // override. The cut rows rely on it: its first 150 bytes hold the count of A and the whole
        // first entry, but not the whole second.
        const QByteArray delivered = ResourceStore::read("DATA", "ENG_INF").value_or(QByteArray());
        const Walk w = Walk::Word;
        const Walk p = Walk::Picture;
        QTest::newRow("missing") << false << QByteArray() << w << "A" << 1 << false << 0 << "";
        QTest::newRow("picture, missing") << false << QByteArray() << p << "A" << 1 << false << 0 << "";
        QTest::newRow("empty") << true << QByteArray() << w << "A" << 1 << false << 0 << "";
        QTest::newRow("cut in the first block") << true << delivered.left(150) << w << "A" << 2 << true << 5 << "";
        QTest::newRow("cut, earlier entry whole")
            << true << delivered.left(150) << w << "A" << 1 << true << 5 << "Airplane";
        QTest::newRow("cut, later letter gone") << true << delivered.left(150) << p << "B" << 1 << false << 0 << "";
        // The zero byte is appended separately because a QByteArray made from a literal stops at
        // the first zero byte.
        QTest::newRow("count not a number")
            << true << QByteArray("A\r\nfive\r\nAnt\r\na\r\nb\r\nc\r\n") + '\0' << w << "A" << 1 << true << 0 << "";
        // The byte E9 before a line end is not valid UTF-8 and has to arrive as the one character
        // U+00E9. The escape ends at the backslash behind it; a hex digit written there would be
        // taken into it.
        QTest::newRow("single-byte text") << true << QByteArray("C\r\n1\r\nCaf\xe9\r\na\r\nb\r\nc\r\n") << p << "C" << 1
                                          << true << 1 << QString("Caf") + QChar(0xE9);
    }

    void damagedResources()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(Walk, kind);
        QFETCH(QString, letter);
        QFETCH(int, index);
        // An empty optional makes the store report the resource as missing, while an optional
        // holding an empty array makes it present with no content.
        ResourceStore::setOverride("DATA", "ENG_INF", present ? std::optional(bytes) : std::nullopt);
        compareWalk(walk(kind, letter, index, letterData(QStringLiteral("ENGLISH"))));
    }

    void missingSubjectAndPictureData()
    {
        // Just the two ENG_ names are replaced, so a missing resource must show as empty text and
        // empty results for ENGLISH and leave AMERICAN as it is.
        ResourceStore::setOverride("DATA", "ENG_WRDS", std::nullopt);
        ResourceStore::setOverride("DATA", "ENG_PICANDWORDS", std::nullopt);
        QCOMPARE(WordDataText("ENGLISH", "WRDS"), QString());
        QVERIFY(!subjectWordsIn("ANIMALS", WordDataText("ENGLISH", "WRDS")).found);
        QVERIFY(pictureWordsIn(WordDataText("ENGLISH", "PICANDWORDS")).isEmpty());
        QCOMPARE(CharacterCount(WordDataText("ENGLISH", "PICANDWORDS"), "|"), QStringLiteral("0"));
        // The other set is still there.
        QCOMPARE(pictureWordsIn(WordDataText("AMERICAN", "PICANDWORDS")).size(), 157);
    }

    void subjectWords_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("words");
        // Subject blocks hold a key, a count and that many words, with no sentences. To reach
        // FRUIT, the reader passes the two words of PETS.
        const QString data = "PETS|2|Cat|Dog|FRUIT|1|Apple|";
        QTest::newRow("first block") << data << "PETS" << true << 2 << QStringList { "Cat", "Dog" };
        QTest::newRow("later block") << data << "FRUIT" << true << 1 << QStringList { "Apple" };
        QTest::newRow("case matters") << data << "pets" << false << 0 << QStringList();
        QTest::newRow("no trimming") << " PETS|1|Cat|"
                                     << "PETS" << false << 0 << QStringList();
        QTest::newRow("count not a number") << "PETS|x|Cat|"
                                            << "PETS" << true << 0 << QStringList();
        // The count is reported as the data states it, 3, while the list holds just the words
        // closed by a bar. Code that goes through the words must therefore use the size of the
        // list.
        QTest::newRow("cut short") << "PETS|3|Cat|Do"
                                   << "PETS" << true << 3 << QStringList { "Cat" };
        QTest::newRow("padding is no word")
            << "PETS|2|Cat|" + QString(QChar(0)) << "PETS" << true << 2 << QStringList { "Cat" };
        QTest::newRow("empty") << ""
                               << "PETS" << false << 0 << QStringList();
    }

    void subjectWords()
    {
        QFETCH(QString, data);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(int, count);
        QFETCH(QStringList, words);
        const SubjectBlock block = subjectWordsIn(key, data);
        QCOMPARE(block.found, found);
        QCOMPARE(block.count, count);
        QCOMPARE(block.words, words);
    }

    void pictureWords_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("two words") << "Ant|Ice Cream|" << QStringList { "Ant", "Ice Cream" };
        QTest::newRow("padding") << "Ant|" + QString(3, QChar(0)) << QStringList { "Ant" };
        // The picture list has no counts, so the closing bar is the one sign of a complete word,
        // and "Be" is dropped.
        QTest::newRow("last line end missing") << "Ant|Be" << QStringList { "Ant" };
        QTest::newRow("empty") << "" << QStringList();
    }

    void pictureWords()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, words);
        QCOMPARE(pictureWordsIn(data), words);
        // Each word is closed by one bar, so counting bars must give the size of the list: for
        // "Ant|Be" both are 1.
        QCOMPARE(CharacterCount(data, "|"), QString::number(words.size()));
    }
};

PELLARO_TEST_MAIN(WordDataReadersTest)
#include "test_worddata_readers.moc"
