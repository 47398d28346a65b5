// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The delivered word data, read through the resource store: the format of the six "DATA"
// resources and every word list, count and difference between the British and the American
// word set.

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "core/modPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

using WordLists = QList<QPair<QString, QStringList>>; // block name and its words, in order

// Cuts at a comma followed by a space, so names of several words stay whole: "X ray, Xylophone"
// gives the two entries "X ray" and "Xylophone". A comma without the space would leave two words
// joined.
QStringList split(const char* commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(QStringLiteral(", "));
}

// The list is built on the first call and shared by reference afterwards. Blocks must stay in the
// order A to Z and words in the order of the data, because letterData() compares both by position.
const WordLists& britishLetters()
{
    static const WordLists lists = {
        { "A", split("Airplane, Ambulance, Apple, Aubergine, Autumn") },
        { "B",
            split("Banana, Baseball, Basketball, Bear, Bicycle, Blackberry, Black Shoe, "
                  "Blueberry, Blue Car, Blue Sea, Broccoli, Brown Bag, Bus") },
        { "C", split("Camel, Car, Carrot, Cat, Cherry, Chilli, Cloud, Corn, Courgette") },
        { "D", split("Diving, Dog, Dolphin, Drum, Duck") },
        { "E", split("Eagle, Ear, Earth, Egg, Elephant, Emu, Eye") },
        { "F", split("Ferry, Fish, Fishing, Flute, Fog, Football, Frost") },
        { "G", split("Garlic, Giraffe, Golf, Goose, Grape, Green Frog, Green Plant, Guitar") },
        { "H", split("Hamster, Helicopter, Hippopotamus, Horse, Hyena") },
        { "I", split("Ibis, Ice, Ice cream, Iguana, Island") },
        { "J", split("Jaguar, Jellyfish, Jet, Jewellery") },
        { "K", split("Kangaroo, Key, Kitten, Kiwi Fruit, Knife and Fork, Koala, Kookaburra") },
        { "L", split("Lemon, Lettuce, Lightning, Lime, Lion") },
        { "M", split("Mandolin, Mango, Melon, Moon, Motorcycle, Mushroom") },
        { "N", split("Nest, Night, Noodles, Nose, Nut") },
        { "O", split("Ocean, Onion, Orange, Orange Flower, Orange Pencil") },
        { "P",
            split("Parrot, Pea, Piano, Pineapple, Ping Pong, Pink Flowers, Potato, Pumpkin, "
                  "Purple Glove") },
        { "Q", split("Quail, Queen, Quokka") },
        { "R",
            split("Rabbit, Radish, Rain, Rainbow, Recorder, Red Guitar, Red Telephone, "
                  "Rhinoceros, Rock, Running") },
        { "S", split("Ship, Ski, Snow, Squirrel, Storm, Strawberry, Summer, Sunset") },
        { "T", split("Tiger, Tomato, Tortoise, Tractor, Train, Tropical Fish, Truck, Turtle") },
        { "U", split("Umbrella, Underground, Unicorn") },
        { "V", split("Violet Flowers, Violin, Volcano") },
        { "W",
            split("Wallaby, Water Melon, Whale, Whistle, White Cup, White Flowers, Wind, "
                  "Winter") },
        { "X", split("X ray, Xylophone") },
        { "Y", split("Yacht, Yellow Balloons, Yellow Flowers, Yoghurt") },
        { "Z", split("Zebra, Zip, Zoo") },
    };
    return lists;
}

// Takes the lists by value, so the caller's copy stays as it was. A matching block gets the whole
// new word list and keeps its place; a name that matches no block is passed over without a word,
// so a misspelt one changes nothing.
WordLists withBlocks(WordLists lists, const WordLists& changed)
{
    for (const auto& [name, words] : changed)
        for (auto& block : lists)
            if (block.first == name)
                block.second = words;
    return lists;
}

// Names just the blocks that differ from the British ones. A swapped word can move to another
// letter: Aubergine leaves A, which drops from 5 words to 4, and Eggplant joins E, which grows
// from 7 to 8. The total stays at 157.
const WordLists& americanLetters()
{
    static const WordLists lists = withBlocks(britishLetters(),
        {
            { "A", split("Airplane, Ambulance, Apple, Autumn") },
            { "C", split("Camel, Car, Carrot, Cat, Cherry, Chili, Cloud, Corn") },
            { "E", split("Eagle, Ear, Earth, Egg, Eggplant, Elephant, Emu, Eye") },
            { "F", split("Ferry, Fish, Fishing, Flute, Fog, Frost") },
            { "J", split("Jaguar, Jellyfish, Jet, Jewelry") },
            { "S",
                split("Ship, Ski, Snow, Soccer, Squirrel, Storm, Strawberry, Subway, Summer, "
                      "Sunset") },
            { "U", split("Umbrella, Unicorn") },
            { "Z", split("Zebra, Zip, Zoo, Zucchini") },
        });
    return lists;
}

// Spelling and capitals are those of the subject data and differ in places from the letter lists,
// such as "Watermelon" here and "Water Melon" there. Keep them apart, since subjectData() compares
// the exact text.
const WordLists& britishSubjects()
{
    static const WordLists lists = {
        { "ANIMALS",
            split("Bear, Camel, Dolphin, Duck, Eagle, Elephant, Emu, Giraffe, Goose, "
                  "Hippopotamus, Horse, Hyena, Ibis, Jaguar, Jellyfish, Kangaroo, Koala, "
                  "Kookaburra, Lion, Nest, Quail, Quokka, Rhinoceros, Squirrel, Tiger, "
                  "Turtle, Unicorn, Wallaby, Whale, Zebra, Zoo") },
        { "COLORS",
            split("Black shoe, Blue car, Blue sea, Brown bag, Green frog, Green plant, "
                  "Orange flower, Orange pencil, Pink flowers, Purple glove, Red guitar, "
                  "Red telephone, Violet flowers, White cup, White flowers, "
                  "Yellow balloons, Yellow flowers") },
        { "FRUIT",
            split("Apple, Banana, Blackberry, Blueberry, Cherry, Grape, Kiwi fruit, Lemon, "
                  "Lime, Mango, Melon, Orange, Pineapple, Strawberry, Watermelon") },
        { "GENERAL",
            split("Ear, Egg, Eye, Ice cream, Jewellery, Key, Knife and fork, Noodles, "
                  "Nose, Nut, Queen, X ray, Yoghurt, Zip") },
        { "MUSICAL",
            split("Drum, Flute, Guitar, Mandolin, Piano, Recorder, Trumpet, Violin, "
                  "Xylophone") },
        { "NATURAL",
            split("Autumn, Cloud, Coast, Earth, Fog, Frost, Ice, Island, Lightning, "
                  "Moon, Night, Ocean, Rain, Rainbow, Rock, Snow, Storm, Summer, Sunset, "
                  "Umbrella, Volcano, Wind, Winter") },
        { "PETS",
            split("Cat, Dog, Fish, Hamster, Iguana, Kitten, Parrot, Rabbit, Tortoise, "
                  "Tropical fish") },
        { "SPORTS",
            split("Baseball, Basketball, Diving, Fishing, Football, Golf, Ping pong, "
                  "Running, Ski, Whistle") },
        { "TRANSPORT",
            split("Airplane, Ambulance, Bicycle, Bus, Car, Ferry, Helicopter, Jet, "
                  "Motorcycle, Ship, Tractor, Train, Truck, Underground, Yacht") },
        { "VEGETABLES",
            split("Aubergine, Broccoli, Carrot, Chilli, Corn, Courgette, Garlic, "
                  "Lettuce, Mushroom, Onion, Pea, Potato, Pumpkin, Radish, Tomato") },
    };
    return lists;
}

// Each swapped word stays within its subject, so the block sizes equal the British ones. SPORTS
// also differs in a capital: "Ping Pong" here, "Ping pong" in the British block.
const WordLists& americanSubjects()
{
    static const WordLists lists = withBlocks(britishSubjects(),
        {
            { "GENERAL",
                split("Ear, Egg, Eye, Ice cream, Jewelry, Key, Knife and fork, Noodles, "
                      "Nose, Nut, Queen, X ray, Yoghurt, Zip") },
            { "SPORTS",
                split("Baseball, Basketball, Diving, Fishing, Golf, Ping Pong, Running, Ski, "
                      "Soccer, Whistle") },
            { "TRANSPORT",
                split("Airplane, Ambulance, Bicycle, Bus, Car, Ferry, Helicopter, Jet, "
                      "Motorcycle, Ship, Subway, Tractor, Train, Truck, Yacht") },
            { "VEGETABLES",
                split("Broccoli, Carrot, Chili, Corn, Eggplant, Garlic, Lettuce, "
                      "Mushroom, Onion, Pea, Potato, Pumpkin, Radish, Tomato, Zucchini") },
        });
    return lists;
}

// The British words and the American words that take their place.
const QList<QPair<QString, QString>> kWordSwaps = {
    { "Aubergine", "Eggplant" },
    { "Chilli", "Chili" },
    { "Courgette", "Zucchini" },
    { "Football", "Soccer" },
    { "Jewellery", "Jewelry" },
    { "Underground", "Subway" },
};

// Joins the blocks in order and keeps duplicates, so the size of the result is the sum of the
// block sizes.
QStringList allWords(const WordLists& lists)
{
    QStringList words;
    for (const auto& block : lists)
        words += block.second;
    return words;
}

// Anything other than exactly "ENGLISH" gets the American prefix, a misspelt variant included.
QString setPrefix(const QString& variant)
{
    return variant == QLatin1String("ENGLISH") ? QStringLiteral("ENG_") : QStringLiteral("US_");
}

// A missing resource comes back as an empty array, the same as an empty one. resourceFormat()
// therefore checks that the resource exists and that it holds bytes.
QByteArray dataBytes(const QString& name)
{
    return ResourceStore::read(QStringLiteral("DATA"), name).value_or(QByteArray());
}

// The lines of a data resource, read straight from its bytes: padding zeros dropped, the text
// split at CR LF.
QStringList dataLines(const QString& name)
{
    // The zeros have to go before the split. Otherwise they would follow the last CR LF as a piece
    // of their own.
    QByteArray bytes = dataBytes(name);
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The text ends with CR LF, so the split leaves an empty piece at the end: "A", CR LF, "5", CR
    // LF gives "A", "5" and "". Dropping it leaves the real lines, and an empty resource gives an
    // empty list.
    lines.removeLast();
    return lines;
}

// The two lists run in parallel: sentences.at(i) holds the sentences of words.at(i).
struct LetterBlock {
    QString letter;
    QStringList words;
    QList<QStringList> sentences;
};

// The letter data read line by line, independently of the program's readers.
QList<LetterBlock> letterBlocks(const QString& name)
{
    const QStringList lines = dataLines(name);
    QList<LetterBlock> blocks;
    qsizetype at = 0;
    while (at + 1 < lines.size()) {
        LetterBlock block { lines.at(at), {}, {} };
        // toInt() gives 0 for a line that is no number, which leaves a block without words. The
        // comparisons of letterData() then show the slip.
        const int count = lines.at(at + 1).toInt();
        at += 2;
        // An entry is taken only when all four of its lines are there. Data cut short gives fewer
        // words than the count says instead of an index past the end.
        for (int i = 0; i < count && at + 3 < lines.size(); ++i, at += 4) {
            block.words << lines.at(at);
            block.sentences << lines.mid(at + 1, 3);
        }
        blocks << block;
    }
    return blocks;
}

// British spellings and phrases and their American forms.
QString americanForms(QString sentence)
{
    static const QList<QPair<QString, QString>> forms = {
        { "colour", "color" },
        { "coloured", "colored" },
        { "flavour", "flavor" },
        { "on my holidays by an airplane", "on vacation by airplane" },
        { "to hospital", "to the hospital" },
        { "in the basketball team", "on the basketball team" },
        { "queue for", "wait in line for" },
        { "petrol", "gas" },
        { "jacket potatoes", "baked potatoes" },
        { "ball of wool", "ball of yarn" },
        { "lay the table", "set the table" },
        { "do up my coat with a zip", "zip up my coat" },
        { "miaow", "meow" },
    };
    for (const auto& [british, american] : forms) {
        const QRegularExpression whole(
            QStringLiteral("\\b%1\\b").arg(british), QRegularExpression::CaseInsensitiveOption);
        QRegularExpressionMatch match;
        // The sentence is matched afresh after each replacement, since the positions have moved.
        // The loop ends because no American form contains its own British form as whole words; a
        // new pair that broke this rule would run forever.
        while ((match = whole.match(sentence)).hasMatch()) {
            QString replacement = american;
            // The match ignores case, so a capital at its start is carried over: "Colour" becomes
            // "Color".
            if (match.captured().at(0).isUpper())
                replacement[0] = replacement.at(0).toUpper();
            sentence.replace(match.capturedStart(), match.capturedLength(), replacement);
        }
    }
    return sentence;
}

// Both replacements heed case, one for the capitalised word and one for the lower-case word. They
// work on parts of words too, so "aubergines" becomes "eggplants".
QString withWordSwapped(QString sentence, const QString& british, const QString& american)
{
    sentence.replace(british, american);
    sentence.replace(british.toLower(), american.toLower());
    return sentence;
}

// Looks for the word anywhere in the sentence in any case, so "cars" counts for Car. A word ending
// in y may also appear in its plural: for Cherry, "cherr" plus "ies" finds "cherries".
bool usesWord(const QString& sentence, const QString& word)
{
    const QString lower = sentence.toLower();
    const QString wanted = word.toLower();
    return lower.contains(wanted) || (wanted.endsWith(QLatin1Char('y')) && lower.contains(wanted.chopped(1) + "ies"));
}

} // namespace

// The expected lists above serve both the raw lines and the program's readers. A change to the
// delivered words therefore has to be followed in the lists, in the counts of the data rows and in
// the totals.
class WordDataContentTest : public QObject {
    Q_OBJECT

private slots:
    void resourceFormat_data()
    {
        QTest::addColumn<QString>("name");
        // The number of padding zeros at the end of the resource. As the whole size is a multiple
        // of four, a text of 4n + 1 bytes needs three zeros and one of 4n + 3 bytes needs one.
        QTest::addColumn<int>("zeroBytes");
        QTest::newRow("ENG_INF") << "ENG_INF" << 1;
        QTest::newRow("US_INF") << "US_INF" << 1;
        QTest::newRow("ENG_WRDS") << "ENG_WRDS" << 1;
        QTest::newRow("US_WRDS") << "US_WRDS" << 1;
        QTest::newRow("ENG_PICANDWORDS") << "ENG_PICANDWORDS" << 0;
        QTest::newRow("US_PICANDWORDS") << "US_PICANDWORDS" << 3;
    }

    void resourceFormat()
    {
        QFETCH(QString, name);
        QFETCH(int, zeroBytes);
        // Asks in lower case, while dataBytes() below asks with the name as the row gives it, so
        // both ways of writing it have to work.
        QVERIFY(ResourceStore::exists("data", name.toLower()));
        const QByteArray bytes = dataBytes(name);
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes.size() < 17 * 1024, qPrintable(QString::number(bytes.size())));
        QCOMPARE(bytes.size() % 4, 0); // the padding fills the last four-byte unit

        // The exact number of zeros is pinned from both sides. Too few in the data fail the
        // comparison of the tail, and too many leave a zero at the end of the text, where CR LF is
        // expected.
        const QByteArray text = bytes.chopped(zeroBytes);
        QCOMPARE(bytes.right(zeroBytes), QByteArray(zeroBytes, '\0'));
        QVERIFY(text.endsWith("\r\n"));
        // When CR, LF and the pair all occur equally often, neither character stands alone, and
        // splitting at CR LF finds each line break.
        QCOMPARE(text.count('\r'), text.count("\r\n"));
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        // Printable ASCII from 32 to 126 besides the line breaks, so reading the bytes as Latin-1
        // changes nothing.
        for (const char c : text)
            QVERIFY2(c == '\r' || c == '\n' || (c >= 32 && c < 127), name.toLatin1());
        QVERIFY(!text.contains('|'));

        int longest = 0;
        // An empty line would shift the four-line steps of letterBlocks() and turn sentences into
        // words.
        for (const QString& line : dataLines(name)) {
            QVERIFY2(!line.isEmpty() && line == line.trimmed(), qPrintable(name + ": " + line));
            longest = qMax(longest, int(line.size()));
        }
        QVERIFY2(longest <= 63, qPrintable(QString::number(longest)));
    }

    void letterData_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<WordLists>("expected");
        // The counts are for A to Z in order, so the first number is the size of block A: 5 here
        // and 4 in the American row. Each row adds up to 157.
        QTest::newRow("British") << "ENGLISH"
                                 << "5 13 9 5 7 7 8 5 5 4 7 5 6 5 5 9 3 10 8 8 3 3 8 2 4 3" << britishLetters();
        QTest::newRow("American") << "AMERICAN"
                                  << "4 13 8 5 8 6 8 5 5 4 7 5 6 5 5 9 3 10 10 8 2 3 8 2 4 4" << americanLetters();
    }

    // Block and entry order, counts and words, read line by line and through the readers.
    void letterData()
    {
        QFETCH(QString, variant);
        QFETCH(QString, counts);
        QFETCH(WordLists, expected);
        // This text goes to the program's readers, while the blocks below come straight from the
        // resource bytes.
        const QString data = WordDataText(variant, "INF");

        const QList<LetterBlock> blocks = letterBlocks(setPrefix(variant) + "INF");
        // QCOMPARE leaves the function on a mismatch, so the loop below can rely on 26 blocks.
        QCOMPARE(blocks.size(), 26);
        const QStringList wantedCounts = counts.split(QLatin1Char(' '));
        int total = 0;
        for (int b = 0; b < 26; ++b) {
            const QString letter(QChar('A' + b));
            QCOMPARE(blocks.at(b).letter, letter);
            QCOMPARE(blocks.at(b).words.size(), wantedCounts.at(b).toInt());
            QCOMPARE(expected.at(b).first, letter);
            QCOMPARE(blocks.at(b).words, expected.at(b).second);
            total += blocks.at(b).words.size();

            // The words are in the order of their resource names, not of the words as written.
            // Blueberry comes before Blue Car in the data, which a plain sort would turn round
            // because a space sorts before a letter.
            QStringList names;
            for (const QString& word : blocks.at(b).words) {
                QVERIFY(word.startsWith(letter));
                names << WordResourceName(word);
            }
            QStringList sorted = names;
            sorted.sort();
            QCOMPARE(names, sorted);

            // The readers number entries from 1 and the lists from 0, hence i - 1. The count that
            // comes with an entry is that of its whole block, whichever entry is asked for.
            for (int i = 1; i <= blocks.at(b).words.size(); ++i) {
                const LetterEntry entry = letterWordWalk(letter, i, data);
                QVERIFY(entry.entryFound);
                QCOMPARE(entry.word, blocks.at(b).words.at(i - 1));
                QCOMPARE(entry.sentences, blocks.at(b).sentences.at(i - 1));
                QCOMPARE(entry.count, wantedCounts.at(b).toInt());
                // The picture reader must land on the same word for the same number, or picture
                // and text would part ways.
                QCOMPARE(letterPictureWalk(letter, i, data).word, entry.word);
            }
        }
        QCOMPARE(total, 157);
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("British") << "ENG_INF";
        QTest::newRow("American") << "US_INF";
    }

    // Three sentences a word, each one using its word, no sentence twice in a set.
    void sentences()
    {
        QFETCH(QString, name);
        // One set for all letters, so a sentence repeated under another word or letter fails as
        // well.
        QSet<QString> seen;
        for (const LetterBlock& block : letterBlocks(name)) {
            for (int i = 0; i < block.words.size(); ++i) {
                QCOMPARE(block.sentences.at(i).size(), 3);
                for (const QString& sentence : block.sentences.at(i)) {
                    QVERIFY2(usesWord(sentence, block.words.at(i)), qPrintable(sentence));
                    QVERIFY2(!seen.contains(sentence), qPrintable(sentence));
                    QVERIFY2(sentence.back() == '.' || sentence.back() == '?' || sentence.back() == '!',
                        qPrintable(sentence));
                    seen.insert(sentence);
                }
            }
        }
        // 157 words with three sentences each make 471, which also fails if the data yields no
        // blocks and the loops above never run.
        QCOMPARE(seen.size(), 157 * 3);
    }

    void firstEntryOfBritishData()
    {
        const QStringList lines = dataLines("ENG_INF");
        QCOMPARE(lines.mid(0, 7),
            QStringList({ "A", "5", "Airplane", "An Airplane can fly very high.", "I go on my holidays by an airplane.",
                "An airplane can be very noisy.", "Ambulance" }));
    }

    // Shared words keep their sentences but for the British spellings and phrases (colour,
    // flavour, holidays, ...); the six swapped words keep the British sentences with the
    // American word.
    void britishAndAmericanSentences()
    {
        // Keyed by word and not by position, because swapped words sit in different blocks:
        // Football is under F and Soccer under S.
        QHash<QString, QStringList> american;
        for (const LetterBlock& block : letterBlocks("US_INF"))
            for (int i = 0; i < block.words.size(); ++i)
                american.insert(block.words.at(i), block.sentences.at(i));

        QHash<QString, QString> swaps;
        for (const auto& [british, americanWord] : kWordSwaps)
            swaps.insert(british, americanWord);

        int changedSentences = 0;
        QSet<QString> changedWords;
        for (const LetterBlock& block : letterBlocks("ENG_INF")) {
            for (int i = 0; i < block.words.size(); ++i) {
                const QString& word = block.words.at(i);
                // A word without a swap falls back to itself, so shared and swapped words take the
                // same path from here.
                const QString americanWord = swaps.value(word, word);
                QVERIFY2(american.contains(americanWord), qPrintable(americanWord));
                // value() returns a temporary, and binding it to a const reference keeps it alive
                // to the end of this pass of the loop.
                const QStringList& theirs = american.value(americanWord);
                for (int s = 0; s < 3; ++s) {
                    const QString& ours = block.sentences.at(i).at(s);
                    QString expected = americanForms(ours);
                    // Swapped words stay out of the two counts, which are about shared words whose
                    // sentences differ by spelling or phrase. The spellings have already been
                    // changed in expected, so a swapped word's sentence gets both changes.
                    if (americanWord != word) {
                        expected = withWordSwapped(expected, word, americanWord);
                    } else if (expected != ours) {
                        ++changedSentences;
                        changedWords.insert(word);
                    }
                    QCOMPARE(theirs.at(s), expected);
                    // Checks each American sentence against all the swaps, not just that of its
                    // own word, so a British word can't linger in the sentence of another one.
                    for (const auto& [british, unused] : kWordSwaps)
                        QVERIFY2(!theirs.at(s).contains(british, Qt::CaseInsensitive), qPrintable(theirs.at(s)));
                }
            }
        }
        // One more sentence than words: a single shared word has two sentences that differ, and
        // the other 47 have one each.
        QCOMPARE(changedSentences, 49);
        QCOMPARE(changedWords.size(), 48);
    }

    void subjectData_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<WordLists>("expected");
        QTest::newRow("British") << "ENGLISH" << britishSubjects();
        QTest::newRow("American") << "AMERICAN" << americanSubjects();
    }

    void subjectData()
    {
        QFETCH(QString, variant);
        QFETCH(WordLists, expected);
        const QString data = WordDataText(variant, "WRDS");

        // The blocks in order, read line by line.
        const QStringList lines = dataLines(setPrefix(variant) + "WRDS");
        // One list of sizes serves both variants, because a swap never moves a word to another
        // subject.
        const QList<int> sizes = { 31, 17, 15, 14, 9, 23, 10, 10, 15, 15 };
        qsizetype at = 0;
        for (int b = 0; b < expected.size(); ++b) {
            QCOMPARE(lines.at(at), expected.at(b).first);
            QCOMPARE(lines.at(at + 1), QString::number(sizes.at(b)));
            QCOMPARE(lines.mid(at + 2, sizes.at(b)), expected.at(b).second);
            // Steps over the heading, the count and the words: ANIMALS starts at 0 with 31 words,
            // so COLORS is at 33.
            at += 2 + sizes.at(b);
        }
        // Nothing may follow the last block. Ten headings, ten counts and 159 words make 179
        // lines.
        QCOMPARE(at, lines.size());
        QCOMPARE(allWords(expected).size(), 159);

        // And through the subject reader.
        for (const auto& [subject, words] : expected) {
            const SubjectBlock block = subjectWordsIn(subject, data);
            QVERIFY(block.found);
            QCOMPARE(block.count, words.size());
            QCOMPARE(block.words, words);
        }
        // Subject names are matched by exact case, unlike the types and names of resources.
        QVERIFY(!subjectWordsIn("Animals", data).found);
    }

    void pictureWords_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("expected");
        QStringList british = allWords(britishLetters());
        british.replace(british.indexOf("Ice cream"), "Ice Cream");
        // Taking out Courgette and adding Zucchini at the end keeps the British list at 157. The
        // American list already ends with Zucchini, the last word of its Z block.
        british.removeOne("Courgette");
        british << "Zucchini";
        QStringList american = allWords(americanLetters());
        american.replace(american.indexOf("Ice cream"), "Ice Cream");
        QTest::newRow("British") << "ENGLISH" << british;
        QTest::newRow("American") << "AMERICAN" << american;
    }

    // Each set's letter words in order, "Ice Cream" with a capital C; the British list ends
    // with Zucchini instead of holding Courgette. The padding zeros are never a word.
    void pictureWords()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, expected);
        const QString text = WordDataText(variant, "PICANDWORDS");
        // CharacterCount() gives its result as text, so the expected count is a string too. The
        // text holds one bar for each word.
        QCOMPARE(CharacterCount(text, "|"), QStringLiteral("157"));
        const QStringList words = pictureWordsIn(text);
        QCOMPARE(words.size(), 157);
        QCOMPARE(words, expected);
        for (const QString& word : words)
            QVERIFY(!word.contains(QChar(0)) && !word.isEmpty());
        QCOMPARE(words.last(), QStringLiteral("Zucchini"));
    }

    // The six lists form exactly 165 resource names: the photos and the recordings.
    void resourceNames()
    {
        QSet<QString> names;
        QSet<QString> subjectOnly;
        for (const QString variant : { "ENGLISH", "AMERICAN" }) {
            const QString letters = WordDataText(variant, "INF");
            for (int b = 0; b < 26; ++b) {
                const QString letter(QChar('A' + b));
                // The first entry is read just for the block's count, which bounds the loop.
                for (int i = 1; i <= letterWordWalk(letter, 1, letters).count; ++i)
                    names.insert(WordResourceName(letterWordWalk(letter, i, letters).word));
            }
            for (const QString& word : pictureWordsIn(WordDataText(variant, "PICANDWORDS")))
                names.insert(WordResourceName(word));
        }
        // A second pass, because names must hold the letter and picture words of both variants
        // before a subject word can be called missing from them.
        for (const QString variant : { "ENGLISH", "AMERICAN" }) {
            const QString subjects = WordDataText(variant, "WRDS");
            // Both variants have the same subject headings, so the British list supplies them for
            // the American text too.
            for (const auto& [subject, unused] : britishSubjects())
                for (const QString& word : subjectWordsIn(subject, subjects).words)
                    if (!names.contains(WordResourceName(word)))
                        subjectOnly.insert(WordResourceName(word));
        }
        QCOMPARE(subjectOnly, QSet<QString>({ "COAST", "TRUMPET" }));
        names += subjectOnly;
        // The 157 British names, the six American words that replace others, and COAST and
        // TRUMPET: 157 + 6 + 2 = 165.
        QCOMPARE(names.size(), 165);
        for (const auto& [british, american] : kWordSwaps) {
            QVERIFY(names.contains(WordResourceName(british)));
            QVERIFY(names.contains(WordResourceName(american)));
        }

        for (const QString type : { "CUSTOM", "WORDS" }) {
            const QStringList delivered = ResourceStore::names(type);
            if (delivered.isEmpty())
                continue; // that content is not delivered yet
            // Comparing whole sets works both ways: a word without its resource fails, and so does
            // a delivered resource that no word names.
            QCOMPARE(QSet<QString>(delivered.begin(), delivered.end()), names);
        }
    }
};

PELLARO_TEST_MAIN(WordDataContentTest)
#include "test_worddata_content.moc"
