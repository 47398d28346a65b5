// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the pictures-and-words game without its form: the hidden word, letters revealed
// everywhere in their own case, wrong letters and the danger meter's colours, the win before the
// loss, and the draw that does not repeat a word within a cycle.

#include <set>

#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "lessons/picandwords/PicAndWordsGame.h"
#include "support/TestSupport.h"

namespace {

// A game whose word is `word`: the only word of its list.
PicAndWordsGame gameWith(const QString& word)
{
    PicAndWordsGame game;
    game.NewGame(QStringList { word });
    return game;
}

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("Word%1").arg(i);
    return words;
}

} // namespace

class TestPicAndWordsGame : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ResourceStore::clearOverrides(); }

    // One star per letter; a space stays a space and never needs guessing.
    void maskedWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("masked");
        QTest::newRow("plain") << "Apple"
                               << "*****";
        QTest::newRow("spaces") << "Knife and Fork"
                                << "***** *** ****";
        QTest::newRow("short part") << "X ray"
                                    << "* ***";
        QTest::newRow("longest") << "Yellow Balloons"
                                 << "****** ********";
    }
    void maskedWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, masked);
        const PicAndWordsGame game = gameWith(word);
        QCOMPARE(game.CurrentWord(), word);
        QCOMPARE(game.MaskedWord(), masked);
        QCOMPARE(game.WrongGuesses(), 0);
        QVERIFY(game.inPlay());
    }

    // Each letter reveals every place it occurs, each in the word's own case.
    void reveal_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<int>("wrong");
        QTest::newRow("both c's") << "Ice Cream"
                                  << "C"
                                  << "*c* C****" << 0;
        QTest::newRow("capital and small") << "Ice Cream"
                                           << "IE"
                                           << "I*e **e**" << 0;
        QTest::newRow("wrong ones") << "Ice Cream"
                                    << "ZCQ"
                                    << "*c* C****" << 2;
        QTest::newRow("words with spaces") << "Knife and Fork"
                                           << "NF"
                                           << "*n*f* *n* F***" << 0;
        QTest::newRow("double letters") << "Yellow Balloons"
                                        << "LO"
                                        << "**llo* **lloo**" << 0;
    }
    void reveal()
    {
        QFETCH(QString, word);
        QFETCH(QString, letters);
        QFETCH(QString, masked);
        QFETCH(int, wrong);
        PicAndWordsGame game = gameWith(word);
        for (QChar letter : letters)
            game.CheckSelectedLetter(letter);
        QCOMPARE(game.MaskedWord(), masked);
        QCOMPARE(game.WrongGuesses(), wrong);
    }

    // The letter that completes the word wins, before any loss test and without counting.
    void winBeforeLoss()
    {
        PicAndWordsGame game = gameWith(QStringLiteral("Ice"));
        for (QChar letter : QStringLiteral("ZYXWVUTSR"))
            QVERIFY(!game.CheckSelectedLetter(letter).lost);
        QCOMPARE(game.WrongGuesses(), 9);
        game.CheckSelectedLetter(QStringLiteral("I"));
        game.CheckSelectedLetter(QStringLiteral("C"));
        const PicAndWordsGame::Guess last = game.CheckSelectedLetter(QStringLiteral("E"));
        QVERIFY(last.counted && last.right && last.won && !last.lost);
        QCOMPARE(game.MaskedWord(), QStringLiteral("Ice"));
        QCOMPARE(game.WrongGuesses(), 9);
        QVERIFY(!game.inPlay());
        // A word that is over takes no more letters.
        QVERIFY(!game.CheckSelectedLetter(QStringLiteral("Q")).counted);
        QCOMPARE(game.WrongGuesses(), 9);
    }

    // The tenth wrong letter loses, even with one letter missing; the next word starts at 0.
    void tenthWrongLetterLoses()
    {
        PicAndWordsGame game = gameWith(QStringLiteral("Ice Cream"));
        for (QChar letter : QStringLiteral("ICERA"))
            QVERIFY(game.CheckSelectedLetter(letter).right);
        QCOMPARE(game.MaskedWord(), QStringLiteral("Ice Crea*"));
        const QString wrongLetters = QStringLiteral("BDFGHJKLNO");
        for (int i = 0; i < wrongLetters.size(); ++i) {
            const PicAndWordsGame::Guess guess = game.CheckSelectedLetter(wrongLetters.at(i));
            QVERIFY(guess.counted && !guess.right && !guess.won);
            QCOMPARE(game.WrongGuesses(), i + 1);
            QCOMPARE(guess.lost, i == 9);
        }
        QVERIFY(!game.inPlay());
        game.NewGame(QStringList { QStringLiteral("Ice Cream") });
        QCOMPARE(game.WrongGuesses(), 0);
        QCOMPARE(game.MaskedWord(), QStringLiteral("*** *****"));
    }

    void meterColours()
    {
        const QList<QRgb> expected { 0x00FF00, 0x00FF00, 0xABEF50, 0xECEC53, 0xF9F571, 0xEDD152, 0xEEBB51, 0xF98146,
            0xF85947, 0xFF0000 };
        for (int wrong = 0; wrong < 10; ++wrong) {
            const std::optional<QColor> colour = PicAndWordsGame::meterColour(wrong);
            QVERIFY(colour);
            QCOMPARE(colour->rgb() & 0xFFFFFF, expected[wrong]);
        }
        QVERIFY(!PicAndWordsGame::meterColour(10));
    }

    // No number comes twice within WordCount - 1 draws; then the record starts afresh and may
    // give the number left over first.
    void noRepeatCycle_data()
    {
        QTest::addColumn<int>("wordCount");
        QTest::newRow("three") << 3;
        QTest::newRow("seven") << 7;
        QTest::newRow("shipped size") << 157;
    }
    void noRepeatCycle()
    {
        QFETCH(int, wordCount);
        const QStringList words = numberedWords(wordCount);
        std::set<int> leftOverFirst;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            Random::seed(seed);
            PicAndWordsGame game;
            std::set<int> drawn;
            for (int draw = 1; draw < wordCount; ++draw) {
                game.NewGame(words);
                QVERIFY2(drawn.insert(game.wordNumber()).second, "a word came twice within a cycle");
                QCOMPARE(game.CurrentWord(), words.at(game.wordNumber() - 1));
                QCOMPARE(int(game.UsedWordNumbers().size()), draw);
            }
            // The record is full: the next draw empties it and may give any number.
            game.NewGame(words);
            QCOMPARE(game.UsedWordNumbers(), std::set<int> { game.wordNumber() });
            if (!drawn.count(game.wordNumber()))
                leftOverFirst.insert(game.wordNumber());
        }
        // With few words the number left over comes first in some of the new cycles.
        if (wordCount <= 7)
            QVERIFY2(!leftOverFirst.empty(), "the number left over never came first in a new cycle");
    }

    // A list of one word always gives that word; an empty list gives none and takes no letter.
    void tinyLists()
    {
        PicAndWordsGame game;
        for (int i = 0; i < 3; ++i) {
            game.NewGame(QStringList { QStringLiteral("Zoo") });
            QCOMPARE(game.wordNumber(), 1);
        }
        game.NewGame(QStringList {});
        QVERIFY(!game.inPlay());
        QCOMPARE(game.MaskedWord(), QString());
        QVERIFY(!game.CheckSelectedLetter(QStringLiteral("Z")).counted);
    }

    // The list is the picture-word list of the word set in use, read on every new word.
    void wordSetChoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("word");
        QTest::newRow("British") << "ENGLISH"
                                 << "Knife and Fork";
        QTest::newRow("American") << "AMERICAN"
                                  << "Ice Cream";
        QTest::newRow("any other value") << "english"
                                         << "Ice Cream";
    }
    void wordSetChoice()
    {
        QFETCH(QString, variant);
        QFETCH(QString, word);
        ResourceStore::setOverride(
            QStringLiteral("DATA"), QStringLiteral("ENG_PICANDWORDS"), QByteArray("Knife and Fork\r\n"));
        ResourceStore::setOverride(
            QStringLiteral("DATA"), QStringLiteral("US_PICANDWORDS"), QByteArray("Ice Cream\r\n\0\0\0", 14));
        PicAndWordsGame game;
        game.NewGame(pictureWordsIn(WordDataText(variant, QStringLiteral("PICANDWORDS"))));
        QCOMPARE(game.CurrentWord(), word);
    }

    // The shipped lists: every word can be drawn, and none is the padding after the last line.
    void shippedLists_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("British") << "ENGLISH";
        QTest::newRow("American") << "AMERICAN";
    }
    void shippedLists()
    {
        QFETCH(QString, variant);
        const QStringList words = pictureWordsIn(WordDataText(variant, QStringLiteral("PICANDWORDS")));
        QCOMPARE(words.size(), 157);
        Random::seed(7);
        PicAndWordsGame game;
        QSet<QString> drawn;
        for (int i = 0; i < 156; ++i) {
            game.NewGame(words);
            drawn.insert(game.CurrentWord());
            QVERIFY(!game.CurrentWord().isEmpty());
            QVERIFY(!game.CurrentWord().contains(QChar(0)));
        }
        QCOMPARE(drawn.size(), 156);
    }
};

PELLARO_TEST_MAIN(TestPicAndWordsGame)
#include "test_picandwordsgame.moc"
