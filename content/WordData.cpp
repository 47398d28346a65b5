// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/WordData.h"

#include <QtMath>
#include <optional>

#include "content/ResourceStore.h"
#include "core/Preferences.h"

namespace {

// Loads word data as text cut at "|" and walks it piece by piece to find the words of a letter, a
// subject or the picture list. WordDataText reads and converts the resource, and the walks take
// such text as an argument. The letter and subject walks each build their own Pieces cursor, so no
// position carries over between calls. Each next() uses up a piece, so reads must follow the
// data's order: name, count, then entries.
const QChar kSeparator = QLatin1Char('|');
const QChar kBlank = QLatin1Char(' ');

// Counts and indexes are 16-bit numbers.
constexpr int kLargestCount = 32767;

// The pieces of a word-data text, in order. A piece runs from the current position to the
// next "|"; text after the last "|" is not a piece.
class Pieces {
public:
    explicit Pieces(const QString& text) : text_(text) { }

    std::optional<QString> next()
    {
        // With no further "|" the position stays put, so later calls also return nothing. "A|5|xy"
        // gives "A", then "5", then nothing.
        const qsizetype end = text_.indexOf(kSeparator, position_);
        if (end < 0)
            return std::nullopt;
        QString piece = text_.mid(position_, end - position_);
        position_ = end + 1;
        return piece;
    }

    // False means the text ended early; the pieces passed by then stay consumed.
    bool skip(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!next())
                return false;
        return true;
    }

private:
    // Held by reference, so the text must outlive the cursor.
    const QString& text_;
    qsizetype position_ = 0;
};

QString withoutOuterBlanks(const QString& piece)
{
    // Only spaces are trimmed. For " A " first becomes 1 and last 2, leaving "A"; an all-blank
    // piece ends with first equal to last and gives an empty string.
    qsizetype first = 0;
    qsizetype last = piece.size();
    while (first < last && piece.at(first) == kBlank)
        ++first;
    while (last > first && piece.at(last - 1) == kBlank)
        --last;
    return piece.mid(first, last - first);
}

// A count piece as a whole number, rounded; 0 when it is missing or not a number, and never
// below 0 or beyond the largest 16-bit count.
int wholeNumber(const std::optional<QString>& piece)
{
    if (!piece)
        return 0;
    bool ok = false;
    const double value = withoutOuterBlanks(*piece).toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return 0;
    // Bounding comes before rounding so the value fits an int: "2.6" gives 3, "-4" gives 0 and
    // "99999" gives 32767.
    return qRound(qBound(0.0, value, double(kLargestCount)));
}

// Reads the count that follows a letter piece.
void readLetterCount(Pieces& pieces, const QString& letterPiece, LetterEntry& entry)
{
    entry.letterFound = true;
    entry.letter = letterPiece;
    // This consumes the count piece, leaving the cursor on the first entry's word.
    entry.count = wholeNumber(pieces.next());
}

constexpr int kPiecesPerEntry = 4; // the word and its three sentences

} // namespace

QString wordWithoutBlanks(const QString& word)
{
    QString result = word;
    result.remove(kBlank);
    return result;
}

QString WordResourceName(const QString& word)
{
    return wordWithoutBlanks(word).toUpper();
}

QString WordDataText(const QString& variant, const QString& kind)
{
    const QString prefix =
        Preferences::wordSetOf(variant) == WordSet::British ? QStringLiteral("ENG_") : QStringLiteral("US_");
    const std::optional<QByteArray> bytes = ResourceStore::read(QStringLiteral("DATA"), prefix + kind);
    if (!bytes)
        return {};
    QString text = QString::fromLatin1(*bytes);
    // "A\r\n2\r\n" becomes "A|2|". A blank line becomes an empty piece, which stops the letter
    // walks' search.
    text.replace(QLatin1String("\r\n"), QString(kSeparator));
    return text;
}

QString CharacterCount(const QString& text, const QString& character)
{
    // Also keeps at(0) below from reading an empty string.
    if (character.size() != 1)
        return QStringLiteral("0");
    return QString::number(text.count(character.at(0)));
}

LetterEntry letterWordWalk(const QString& letter, int index, const QString& data)
{
    LetterEntry entry;
    Pieces pieces(data);
    while (const std::optional<QString> piece = pieces.next()) {
        if (withoutOuterBlanks(*piece) == letter) {
            readLetterCount(pieces, *piece, entry);
            for (int number = 1; number <= entry.count; ++number) {
                // For index 2 the first entry's four pieces are skipped, then the word and its
                // sentences are read.
                if (number != index) {
                    if (!pieces.skip(kPiecesPerEntry))
                        break;
                    continue;
                }
                const std::optional<QString> word = pieces.next();
                QStringList sentences;
                for (int i = 0; i < kPiecesPerEntry - 1; ++i)
                    if (const std::optional<QString> sentence = pieces.next())
                        sentences << *sentence;
                // An entry cut short by the end of the data is not reported, though letter and
                // count stay set.
                if (word && sentences.size() == kPiecesPerEntry - 1) {
                    entry.entryFound = true;
                    entry.word = *word;
                    entry.sentences = sentences;
                }
                break;
            }
            break;
        }
        if (piece->isEmpty())
            break;
    }
    return entry;
}

LetterEntry letterPictureWalk(const QString& letter, int index, const QString& data)
{
    LetterEntry entry;
    int wanted = index == 0 ? 1 : index;
    Pieces pieces(data);
    while (const std::optional<QString> piece = pieces.next()) {
        if (*piece == letter) {
            readLetterCount(pieces, *piece, entry);
            // With a count of 5, index 9 becomes 5. A count of 0 makes the loop run no times, so
            // only the letter is found.
            wanted = qMin(wanted, entry.count);
            for (int number = 1; number <= entry.count; ++number) {
                if (number != wanted) {
                    if (!pieces.skip(kPiecesPerEntry))
                        break;
                    continue;
                }
                if (const std::optional<QString> word = pieces.next()) {
                    entry.entryFound = true;
                    entry.word = *word;
                }
                break;
            }
            break;
        }
        if (piece->isEmpty())
            break;
    }
    return entry;
}

SubjectBlock subjectWordsIn(const QString& subjectKey, const QString& data)
{
    SubjectBlock block;
    Pieces pieces(data);
    while (const std::optional<QString> piece = pieces.next()) {
        // Unlike the letter walks, an empty piece does not end this search.
        if (*piece != subjectKey)
            continue;
        block.found = true;
        block.count = wholeNumber(pieces.next());
        for (int i = 0; i < block.count; ++i) {
            const std::optional<QString> word = pieces.next();
            // The count keeps its declared value here, so it can exceed the number of words; loop
            // over the words, not the count.
            if (!word)
                break;
            block.words << *word;
        }
        break;
    }
    return block;
}

QStringList pictureWordsIn(const QString& data)
{
    // split gives at least one element even for empty data, so removeLast always has something to
    // remove: "CAT|DOG|" splits into "CAT", "DOG" and "".
    QStringList words = data.split(kSeparator);
    words.removeLast(); // the text after the last line end (padding, or nothing)
    return words;
}
