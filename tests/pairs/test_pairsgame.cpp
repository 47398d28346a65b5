// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the match-pairs game without its form: the deal (six different words, each drawn
// as a letter and then one of that letter's own words, and a shuffled copy), turning cards,
// the compare by lower card index, found pairs up to the sixth, and the board cleared when a
// click finds two cards up that made no pair.

#include <QSet>

#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "lessons/pairs/PairsGame.h"
#include "support/TestSupport.h"

namespace {

QStringList tags(const PairsGame& game, int from, int to)
{
    QStringList result;
    for (int i = from; i < to; ++i)
        result << game.cardAt(i).tag;
    return result;
}

// Letter data in the data format ("|" for every line end): each block a letter, its count and
// its words, each word with three sentences.
QString letterData(const QList<QPair<QString, QStringList>>& blocks)
{
    QString data;
    for (const auto& [letter, words] : blocks) {
        data += letter + '|' + QString::number(words.size()) + '|';
        for (const QString& word : words)
            data += word + QStringLiteral("|One.|Two.|Three.|");
    }
    return data;
}

// The delivered letter data of word set `variant`.
QString deliveredLetters(const QString& variant = QStringLiteral("AMERICAN"))
{
    return WordDataText(variant, QStringLiteral("INF"));
}

// The other card of the pair of card `index`.
int partnerOf(const PairsGame& game, int index)
{
    for (int i = 0; i < PairsGame::kCardCount; ++i)
        if (i != index && game.cardAt(i).tag == game.cardAt(index).tag)
            return i;
    return -1;
}

} // namespace

class TestPairsGame : public QObject {
    Q_OBJECT

private slots:
    // Six different words on cards 0 to 5, the same six in some order on cards 6 to 11, every
    // card face down, enabled and not found.
    void deal_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("British") << "ENGLISH";
        QTest::newRow("American") << "AMERICAN";
    }
    void deal()
    {
        QFETCH(QString, variant);
        const QString data = deliveredLetters(variant);
        QSet<QString> known;
        for (int letter = 0; letter < 26; ++letter) {
            const LetterEntry block = letterPictureWalk(QString(QChar(u'A' + letter)), 1, data);
            for (int i = 1; i <= block.count; ++i)
                known.insert(letterPictureWalk(QString(QChar(u'A' + letter)), i, data).word);
        }
        QCOMPARE(known.size(), 157);
        bool someCopyMoved = false;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            Random::seed(seed);
            PairsGame game;
            game.DealCards(data);
            const QStringList first = tags(game, 0, 6);
            QStringList copies = tags(game, 6, 12);
            QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 6);
            for (int i = 0; i < 6; ++i) {
                QVERIFY(known.contains(game.cardAt(i).word));
                QCOMPARE(game.cardAt(i).tag, wordWithoutBlanks(game.cardAt(i).word));
            }
            if (copies != first)
                someCopyMoved = true;
            QStringList sortedFirst = first;
            sortedFirst.sort();
            copies.sort();
            QCOMPARE(copies, sortedFirst);
            for (int i = 0; i < PairsGame::kCardCount; ++i) {
                const PairsGame::Card& card = game.cardAt(i);
                QVERIFY(!card.faceUp && card.enabled && !card.found);
            }
            QCOMPARE(game.TurnClicks(), 0);
            QCOMPARE(game.PairsFound(), 0);
        }
        QVERIFY(someCopyMoved);
    }

    // Every word of the letter data can be dealt, the last word of each letter included (a
    // position drawn within another letter's count would rarely or never reach it).
    void everyWordDealt_data() { deal_data(); }
    void everyWordDealt()
    {
        QFETCH(QString, variant);
        const QString data = deliveredLetters(variant);
        QSet<QString> dealt;
        for (quint64 seed = 1; seed <= 2000; ++seed) {
            Random::seed(seed);
            PairsGame game;
            game.DealCards(data);
            for (int i = 0; i < 6; ++i)
                dealt.insert(game.cardAt(i).word);
        }
        for (int letter = 0; letter < 26; ++letter) {
            const QString capital(QChar(u'A' + letter));
            const LetterEntry block = letterPictureWalk(capital, 1, data);
            const QString last = letterPictureWalk(capital, block.count, data).word;
            QVERIFY2(
                dealt.contains(last), qPrintable(QStringLiteral("last word of %1 never dealt: %2").arg(capital, last)));
        }
        QCOMPARE(dealt.size(), 157);
    }

    // The word of a card is compared and shown without its blanks, in its own case.
    void tagsWithoutBlanks()
    {
        const QString data =
            letterData({ { "K", { "Knife and Fork", "Kiwi Fruit", "Key", "Koala", "Kitten", "Kangaroo" } } });
        PairsGame game;
        game.DealCards(data);
        QStringList dealt = tags(game, 0, 6);
        dealt.sort();
        QCOMPARE(dealt, (QStringList { "Kangaroo", "Key", "Kitten", "KiwiFruit", "KnifeandFork", "Koala" }));
    }

    // The pair is named by the lower card first, whatever the order of the clicks; two
    // different cards turn back; a turned card takes no click.
    void compareByLowerIndex_data()
    {
        QTest::addColumn<bool>("higherFirst");
        QTest::newRow("lower clicked first") << false;
        QTest::newRow("higher clicked first") << true;
    }
    void compareByLowerIndex()
    {
        QFETCH(bool, higherFirst);
        Random::seed(3);
        PairsGame game;
        game.DealCards(deliveredLetters());
        const int low = 1;
        const int high = partnerOf(game, low) == 6 ? 7 : 6; // a copy of another word
        QVERIFY(game.cardAt(low).tag != game.cardAt(high).tag);
        const int firstClick = higherFirst ? high : low, secondClick = higherFirst ? low : high;
        QCOMPARE(game.turnCard(firstClick), PairsGame::Turn::Turned);
        QCOMPARE(game.TurnClicks(), 1);
        QVERIFY(!game.turnedPair());
        QCOMPARE(game.turnCard(firstClick), PairsGame::Turn::Ignored);
        QCOMPARE(game.turnCard(secondClick), PairsGame::Turn::Turned);
        const std::optional<PairsGame::Pair> pair = game.turnedPair();
        QVERIFY(pair);
        QCOMPARE(pair->a, low);
        QCOMPARE(pair->b, high);
        QVERIFY(!pair->match);
        QCOMPARE(game.MatchedWord(), game.cardAt(high).tag);
        // While the turn is resolved no card can be turned.
        QCOMPARE(game.turnCard(5), PairsGame::Turn::Ignored);
        game.turnBack(*pair);
        QCOMPARE(game.TurnClicks(), 0);
        for (int i : { low, high })
            QVERIFY(!game.cardAt(i).faceUp && game.cardAt(i).enabled && !game.cardAt(i).found);
    }

    // Found pairs stay up; the sixth pair, and only it, ends the deal.
    void sixPairs()
    {
        Random::seed(11);
        PairsGame game;
        game.DealCards(deliveredLetters());
        for (int i = 0; i < 6; ++i) {
            const int partner = partnerOf(game, i);
            QVERIFY(partner >= 6);
            game.turnCard(partner);
            game.turnCard(i);
            const std::optional<PairsGame::Pair> pair = game.turnedPair();
            QVERIFY(pair && pair->match);
            QCOMPARE(pair->a, i);
            QCOMPARE(pair->b, partner);
            QCOMPARE(game.keepPair(*pair), i == 5);
            QCOMPARE(game.PairsFound(), i + 1);
            for (int k : { i, partner }) {
                QVERIFY(game.cardAt(k).found && game.cardAt(k).faceUp && !game.cardAt(k).enabled);
                QCOMPARE(game.turnCard(k), PairsGame::Turn::Ignored);
            }
        }
        game.DealCards(deliveredLetters());
        QCOMPARE(game.PairsFound(), 0);
        QVERIFY(!game.cardAt(0).found);
    }

    // A new deal in the middle of a turn forgets the turned card.
    void newDealMidTurn()
    {
        PairsGame game;
        game.DealCards(deliveredLetters());
        game.turnCard(4);
        game.DealCards(deliveredLetters());
        QCOMPARE(game.TurnClicks(), 0);
        QVERIFY(!game.cardAt(4).faceUp && game.cardAt(4).enabled);
        QCOMPARE(game.turnCard(4), PairsGame::Turn::Turned);
        QCOMPARE(game.TurnClicks(), 1);
    }

    // Letter data with fewer than six words leaves cards without a word. Two cards up that make
    // no pair (one has no word) stay up; the next click clears the board, words and found
    // pairs' count kept.
    void cardWithoutWord()
    {
        const QString data = letterData({ { "A", { "Apple", "Ant" } }, { "B", { "Bear", "Bus", "Bee" } } });
        Random::seed(5);
        PairsGame game;
        game.DealCards(data);
        QStringList dealt = tags(game, 0, 6);
        QCOMPARE(dealt.count(QString()), 1);
        dealt.removeAll(QString());
        dealt.sort();
        QCOMPARE(dealt, (QStringList { "Ant", "Apple", "Bear", "Bee", "Bus" }));

        // Find one pair first, so that the clearing can be seen to keep the count.
        const int found = tags(game, 0, 6).indexOf(QStringLiteral("Bear"));
        game.turnCard(found);
        game.turnCard(partnerOf(game, found));
        game.keepPair(*game.turnedPair());
        QCOMPARE(game.PairsFound(), 1);

        const auto firstEnabled = [&game](bool withWord) {
            for (int i = 0; i < PairsGame::kCardCount; ++i)
                if (game.cardAt(i).enabled && game.cardAt(i).tag.isEmpty() != withWord)
                    return i;
            return -1;
        };
        game.turnCard(firstEnabled(false));
        game.turnCard(firstEnabled(true));
        QVERIFY(!game.turnedPair());
        QCOMPARE(game.TurnClicks(), 2);
        const QStringList before = tags(game, 0, 12);
        QCOMPARE(game.turnCard(firstEnabled(true)), PairsGame::Turn::Cleared);
        QCOMPARE(game.TurnClicks(), 0);
        QCOMPARE(game.PairsFound(), 1);
        QCOMPARE(tags(game, 0, 12), before);
        for (int i = 0; i < PairsGame::kCardCount; ++i)
            QVERIFY(!game.cardAt(i).faceUp && game.cardAt(i).enabled && !game.cardAt(i).found);
    }

    // No letter data: the deal ends, every card without a word.
    void noLetterData()
    {
        PairsGame game;
        game.DealCards(QString());
        QCOMPARE(tags(game, 0, 12), QStringList(12));
    }
};

PELLARO_TEST_MAIN(TestPairsGame)
#include "test_pairsgame.moc"
