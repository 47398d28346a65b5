// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke paths of the letters: the delivered set is whole, and the reader answers "no
// strokes" for a letter or for all of them when the bytes are missing, broken, of the wrong
// shape, too large or full of impossible numbers, without ever failing.

#include "content/LetterStrokes.h"
#include "content/ResourceStore.h"
#include "support/TestSupport.h"

namespace {

// The tests walk this string to reach all 52 letters, capitals first, so a letter left out of the
// delivered set fails by name.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// A paths document whose letter "A" is `a` and whose letter "B" is a good one-stroke letter.
QByteArray document(const QByteArray& a, const QByteArray& head = R"("version":1,"width":165,"height":170)")
{
    // `a` is spliced in as raw text, neither checked nor quoted, so a row can hand in broken JSON
    // or even close A's value and add another member. `head` needs no comma at its end, because
    // the one before "letters" is supplied here.
    return "{" + head + R"(,"letters":{"A":)" + a + R"(,"B":[[[10,20],[30,40]]]}})";
}

// Builds a JSON array of `count` copies of `item`: "[1,2]" three times gives [[1,2],[1,2],[1,2]].
// Calls can be nested, points into a stroke and strokes into a letter.
QByteArray repeated(const QByteArray& item, int count)
{
    QByteArrayList items;
    for (int i = 0; i < count; ++i)
        items << item;
    return "[" + items.join(',') + "]";
}

} // namespace

class TestLetterStrokes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every data row, also after a failed one. Without it an override set
    // by one row would still be in place when a later test reads the delivered resource.
    void cleanup() { ResourceStore::clearOverrides(); }

    void deliveredSetIsWhole()
    {
        const LetterStrokes strokes = LetterStrokes::fromResource();
        for (QChar letter : kLetters) {
            const QList<StrokePath> paths = strokes.strokes(letter);
            QVERIFY2(!paths.isEmpty(), qPrintable(QString(letter)));
            for (const StrokePath& path : paths)
                for (QPointF p : path)
                    QVERIFY(p.x() >= 0 && p.x() <= 165 && p.y() >= 0 && p.y() <= 170);
        }
        // The dots of i and j come last, as one point each; the other letters have no dots.
        for (QChar letter : kLetters) {
            // The comparison works both ways: i and j must end in a one-point stroke, and any
            // other letter fails if its last stroke is a single point.
            const QList<StrokePath> paths = strokes.strokes(letter);
            const bool dotted = letter == QLatin1Char('i') || letter == QLatin1Char('j');
            QCOMPARE(paths.last().size() == 1, dotted);
            // Stops before the last stroke, which was checked above; for a letter of one stroke
            // the body never runs.
            for (qsizetype k = 0; k + 1 < paths.size(); ++k)
                QVERIFY(paths.at(k).size() > 1);
        }
        QCOMPARE(strokes.strokes(QLatin1Char('H')).size(), 3);
        QVERIFY(strokes.strokes(QLatin1Char('1')).isEmpty());
    }

    void resourceMissingOrBroken_data()
    {
        // An optional keeps two cases apart: no value for a resource that isn't there, and an
        // empty array for one that is there with no bytes.
        QTest::addColumn<std::optional<QByteArray>>("bytes");
        // Read while the rows are being built, before any of them sets its override, so these are
        // the real bytes.
        const QByteArray delivered = *ResourceStore::read("STROKES", "LETTERS");
        QTest::newRow("missing") << std::optional<QByteArray>();
        QTest::newRow("empty") << std::optional<QByteArray>(QByteArray());
        // Half the document leaves its brackets open. The letters before the cut must not be kept.
        QTest::newRow("cut short") << std::optional<QByteArray>(delivered.left(delivered.size() / 2));
        // The byte 0xFF never occurs in valid UTF-8.
        QTest::newRow("not text") << std::optional<QByteArray>(QByteArray(300, '\xff'));
    }
    void resourceMissingOrBroken()
    {
        QFETCH(std::optional<QByteArray>, bytes);
        // Has to come before fromResource(), which would otherwise read the delivered bytes.
        ResourceStore::setOverride("STROKES", "LETTERS", bytes);
        QVERIFY(LetterStrokes::fromResource().isEmpty());
    }

    // Whole documents that give no letters at all.
    void unusableDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A sound letter, so in the rows that change the header only the header can be the reason
        // for an empty result.
        const QByteArray a = "[[[1,2],[3,4]]]";
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("no letters") << QByteArray(R"({"version":1,"width":165,"height":170})");
        QTest::newRow("letters a list") << QByteArray(R"({"version":1,"width":165,"height":170,"letters":[]})");
        QTest::newRow("no version") << document(a, R"("width":165,"height":170)");
        QTest::newRow("version 2") << document(a, R"("version":2,"width":165,"height":170)");
        QTest::newRow("version as text") << document(a, R"("version":"1","width":165,"height":170)");
        // All the points would still fit a width of 330; the document is refused for the header
        // value itself.
        QTest::newRow("other width") << document(a, R"("version":1,"width":330,"height":170)");
        QTest::newRow("other height") << document(a, R"("version":1,"width":165,"height":171)");
        // 1e999 is above the largest double, about 1.8e308, and costs the whole document, B
        // included. Compare "huge" in unusableLetter_data(), where 1e308 is still a finite number
        // and only A is lost.
        QTest::newRow("number beyond a double") << document("[[[1e999,2],[3,4]]]");
        QTest::newRow("nested deep") << QByteArray(200000, '[');
        // Spaces after the closing brace are legal JSON, so size alone makes this document
        // unusable.
        QTest::newRow("too large") << document(a) + QByteArray(LetterStrokes::kMaxBytes, ' ');
    }
    void unusableDocument()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(LetterStrokes::fromJson(bytes).isEmpty());
    }

    // Documents in which letter A is unusable: A has no strokes, B keeps its own.
    void unusableLetter_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::newRow("object") << QByteArray("{}");
        QTest::newRow("number") << QByteArray("7");
        QTest::newRow("no strokes") << QByteArray("[]");
        QTest::newRow("an empty stroke") << QByteArray("[[]]");
        // One stroke whose points are bare numbers instead of pairs.
        QTest::newRow("stroke of numbers") << QByteArray("[[1,2]]");
        QTest::newRow("three coordinates") << QByteArray("[[[1,2,3]]]");
        QTest::newRow("one coordinate") << QByteArray("[[[1]]]");
        QTest::newRow("text coordinate") << QByteArray(R"([[["1",2]]])");
        QTest::newRow("null coordinate") << QByteArray("[[[null,2]]]");
        QTest::newRow("negative") << QByteArray("[[[-1,2],[3,4]]]");
        // Just past the edge; limitsAndOddKeys() shows that 165 and 170 themselves are accepted.
        QTest::newRow("beyond the width") << QByteArray("[[[165.5,2],[3,4]]]");
        QTest::newRow("beyond the height") << QByteArray("[[[1,2],[3,170.1]]]");
        QTest::newRow("huge") << QByteArray("[[[1e308,2],[3,4]]]");
        // The first stroke is good, yet A must come back empty: a letter is taken whole or not at
        // all.
        QTest::newRow("one bad stroke of two") << QByteArray("[[[1,2],[3,4]],[[1,2],7]]");
        QTest::newRow("too many strokes") << repeated("[[1,2],[3,4]]", LetterStrokes::kMaxStrokes + 1);
        // The added brackets make the long list of points a single stroke, so the point limit is
        // passed and the stroke limit is not.
        QTest::newRow("too many points") << "[" + repeated("[1,2]", LetterStrokes::kMaxPoints + 1) + "]";
    }
    void unusableLetter()
    {
        QFETCH(QByteArray, a);
        const LetterStrokes strokes = LetterStrokes::fromJson(document(a));
        QVERIFY(strokes.strokes(QLatin1Char('A')).isEmpty());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(strokes.strokes(QLatin1Char('B')), (QList<StrokePath> { { QPointF(10, 20), QPointF(30, 40) } }));
    }

    // A document outside the plain form the tool writes is read by the full JSON reader: what it
    // accepts gives the letters it holds, what it rejects none.
    void documentsOutsideThePlainForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        const QByteArray a = "[[[1,2],[3,4]]]";
        const QByteArray head = R"("version":1,"width":165,"height":170)";
        // In a raw string the escape reaches the reader as written, and only decoding it turns the
        // key into "A".
        QTest::newRow("escaped key") << QByteArray(R"({"version":1,"width":165,"height":170,"letters":{"\u0041":)"
                                                   R"([[[1,2],[3,4]]],"B":[[[10,20],[30,40]]]}})")
                                     << true;
        QTest::newRow("exponents") << document("[[[1e0,2],[0.3e1,4]]]") << true;
        QTest::newRow("long number") << document("[[[1.00000000000000000000,2],[3,4]]]") << true;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + document(a) << true;
        // The text closes the first A and opens a second, giving
        // "A":[[[9,9]]],"A":[[[1,2],[3,4]]]. The point 9,9 must not show up in the result.
        QTest::newRow("letter given twice: the last counts") << document("[[[9,9]]],\"A\":" + a) << true;
        QTest::newRow("version given twice: the last counts")
            << document(a, R"("version":2,"version":1,"width":165,"height":170)") << true;
        QTest::newRow("accented text elsewhere") << document(a, head + ",\"note\":\"caf\xC3\xA9\"") << true;
        QTest::newRow("escape elsewhere") << document(a, head + R"(,"note":"caf\u00e9\n")") << true;
        QTest::newRow("deep elsewhere") << document(a, head + ",\"note\":" + QByteArray(40, '[') + QByteArray(40, ']'))
                                        << true;
        QTest::newRow("garbage after") << document(a) + "x" << false;
        QTest::newRow("leading zero") << document("[[[01,2],[3,4]]]") << false;
        // 0xC3 opens a two-byte character, but a quote follows instead of the second byte. The
        // fault lies outside the letters and still costs all of them.
        QTest::newRow("broken UTF-8 elsewhere") << document(a, head + ",\"note\":\"\xC3\"") << false;
        QTest::newRow("unclosed elsewhere") << document(a, head + ",\"note\":[") << false;
    }
    void documentsOutsideThePlainForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        const LetterStrokes strokes = LetterStrokes::fromJson(bytes);
        const QList<StrokePath> a { { QPointF(1, 2), QPointF(3, 4) } };
        const QList<StrokePath> b { { QPointF(10, 20), QPointF(30, 40) } };
        QCOMPARE(strokes.strokes(QLatin1Char('A')), usable ? a : QList<StrokePath>());
        QCOMPARE(strokes.strokes(QLatin1Char('B')), usable ? b : QList<StrokePath>());
        // Holds isEmpty() to the same answer as the lookups, so a rejected document leaves neither
        // letter behind.
        QCOMPARE(strokes.isEmpty(), !usable);
    }

    // The delivered paths read the same by either reader.
    void deliveredSetByTheFullReader()
    {
        QByteArray bytes = *ResourceStore::read("STROKES", "LETTERS");
        // The insertion at index 1 is only valid JSON if the opening brace is the very first byte.
        QVERIFY(bytes.startsWith('{'));
        bytes.insert(1, R"("note":"caf\u00e9",)"); // an escape: not the plain form
        const LetterStrokes full = LetterStrokes::fromJson(bytes);
        const LetterStrokes delivered = LetterStrokes::fromResource();
        for (QChar letter : kLetters)
            QCOMPARE(full.strokes(letter), delivered.strokes(letter));
    }

    void limitsAndOddKeys()
    {
        // Every stroke has the most points allowed, the letter the most strokes, and each point
        // lies on the far corner. All these limits are therefore inclusive, and such a letter must
        // also fit within kMaxBytes.
        const QByteArray most = repeated(repeated("[165,170]", LetterStrokes::kMaxPoints), LetterStrokes::kMaxStrokes);
        QCOMPARE(LetterStrokes::fromJson(document(most)).strokes(QLatin1Char('A')).size(), LetterStrokes::kMaxStrokes);

        // 1.0 counts as version 1. Keys that are not a single letter from A to Z or a to z are
        // passed over without spoiling the document, and "a" keeps its lone point at the near
        // corner.
        const LetterStrokes strokes = LetterStrokes::fromJson(
            R"({"version":1.0,"width":165,"height":170,"letters":{"AB":[[[1,1]]],"1":[[[1,1]]],"":[[[1,1]]],)"
            R"("\u00e9":[[[1,1]]],"a":[[[0,0]]]}})");
        QCOMPARE(strokes.strokes(QLatin1Char('a')), (QList<StrokePath> { { QPointF(0, 0) } }));
        // A and B are asked for because "AB" must not be filed under either of its characters;
        // 0xe9 is the character the escaped key stands for.
        for (QChar other : { QChar('A'), QChar('B'), QChar('1'), QChar(0xe9) })
            QVERIFY(strokes.strokes(other).isEmpty());
    }
};

PELLARO_TEST_MAIN(TestLetterStrokes)
#include "test_letter_strokes.moc"
