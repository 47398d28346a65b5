// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LetterStrokes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>
#include <optional>

#include "content/ResourceStore.h"

namespace {

// Turns a JSON document of letter strokes into points in two stages. Loading checks the document
// and its header and records, for each letter, where its entry lies in a byte buffer; asking for a
// letter parses just that entry and checks its points. PlainScan handles the loading of plainly
// written documents, and QJsonDocument takes over whenever the scan gives up. Both ways fill the
// same pair, the buffer and the offsets into it, so the two must always be set together. A
// process-wide cache keeps the resource's result until the resource generation changes.
constexpr int kFormatVersion = 1;

// ASCII only, unlike QChar::isLetter(), which would also accept accented letters.
bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// A number inside [0, limit]; nothing for anything else (text, infinities, out of the view).
std::optional<double> coordinate(const QJsonValue& value, double limit)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    // Both ends are allowed: for a limit of 165, 0 and 165 pass and 165.5 does not.
    if (!std::isfinite(v) || v < 0 || v > limit)
        return std::nullopt;
    return v;
}

// One bad point discards the whole stroke, and through letterStrokes() the whole letter, so a
// letter is never shown with a part missing.
std::optional<StrokePath> stroke(const QJsonValue& value)
{
    const QJsonArray points = value.toArray();
    // toArray() answers an empty array for a value of another kind, so calling it before the check
    // does no harm.
    if (!value.isArray() || points.isEmpty() || points.size() > LetterStrokes::kMaxPoints)
        return std::nullopt;
    StrokePath path;
    path.reserve(points.size());
    for (const QJsonValue& point : points) {
        const QJsonArray xy = point.toArray();
        if (!point.isArray() || xy.size() != 2)
            return std::nullopt;
        const auto x = coordinate(xy.at(0), LetterStrokes::kViewWidth);
        const auto y = coordinate(xy.at(1), LetterStrokes::kViewHeight);
        if (!x || !y)
            return std::nullopt;
        path.append(QPointF(*x, *y));
    }
    return path;
}

std::optional<QList<StrokePath>> letterStrokes(const QJsonValue& value)
{
    const QJsonArray strokes = value.toArray();
    if (!value.isArray() || strokes.isEmpty() || strokes.size() > LetterStrokes::kMaxStrokes)
        return std::nullopt;
    QList<StrokePath> result;
    for (const QJsonValue& s : strokes) {
        auto path = stroke(s);
        if (!path)
            return std::nullopt;
        result.append(std::move(*path));
    }
    return result;
}

// Where a value lies in a document: its first byte and its length.
using Span = std::pair<qsizetype, qsizetype>;

// A quick check of a document in the plain form the tool writes: printable ASCII strings without
// escapes, numbers of at most 15 digits without exponents, nesting at most kMaxDepth deep, the
// named root keys and the letters each once. It notes where the header's numbers and each
// letter's entry lie. A document it does not accept may still be JSON (or not): the full reader
// decides then.
class PlainScan {
public:
    // Keeps a pointer into the bytes, not a copy, so they must outlive the scan. The position only
    // moves forward, so run() works once per object.
    explicit PlainScan(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) { }

    bool run()
    {
        skipSpace();
        if (!object(1, Level::Root))
            return false;
        skipSpace();
        // Anything but white space after the root object refuses the document.
        return m_at == m_size;
    }

    // The value of a root key as the JSON reader has it (undefined when absent).
    QJsonValue root(const char* key) const
    {
        const auto it = m_root.constFind(QByteArray(key));
        if (it == m_root.constEnd())
            return QJsonValue(QJsonValue::Undefined);
        // The brackets are there because a JSON document has to be an array or object at its top:
        // the bytes 165 are parsed as [165] and element 0 is taken.
        const QJsonDocument one = QJsonDocument::fromJson("[" + QByteArray(m_data + it->first, it->second) + "]");
        return one.array().at(0);
    }
    QHash<QChar, Span> letters() const { return m_letters; }

private:
    static constexpr int kMaxDepth = 32;

    bool at(char c) const { return m_at < m_size && m_data[m_at] == c; }
    // Moves on only when the character matches, so a failed take() can be followed by a try at
    // something else.
    bool take(char c)
    {
        if (!at(c))
            return false;
        ++m_at;
        return true;
    }
    void skipSpace()
    {
        while (at(' ') || at('\n') || at('\r') || at('\t'))
            ++m_at;
    }
    bool isDigit() const { return m_at < m_size && m_data[m_at] >= '0' && m_data[m_at] <= '9'; }
    int digits()
    {
        int count = 0;
        for (; isDigit(); ++m_at)
            ++count;
        return count;
    }

    // Where an object lies: the root, its "letters", or anywhere else.
    enum class Level { Root, Letters, Other };

    // The depth counts the objects and arrays open at this point. A coordinate in the expected
    // layout sits at depth 5 (root, letters, entry, stroke, point), far from the limit, which also
    // bounds the recursion on hostile nesting.
    bool object(int depth, Level level)
    {
        if (depth > kMaxDepth || !take('{'))
            return false;
        skipSpace();
        if (take('}'))
            return true;
        do {
            skipSpace();
            // Skips the opening quote. After string() the position is one past the closing quote,
            // hence the 1 taken off the length: for "A" with its quote at 10, the key starts at
            // 11, the position is 13 and the length is 1.
            const qsizetype keyAt = m_at + 1;
            if (!string())
                return false;
            const QByteArray key = QByteArray::fromRawData(m_data + keyAt, m_at - keyAt - 1);
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            const qsizetype valueAt = m_at;
            const bool letters = level == Level::Root && key == "letters" && at('{');
            if (!(letters ? object(depth + 1, Level::Letters) : value(depth)))
                return false;
            if (!note(level, key, Span(valueAt, m_at - valueAt)))
                return false;
            // After a comma the loop demands another key, so a trailing comma before the brace
            // fails in string().
            skipSpace();
        } while (take(','));
        return take('}');
    }

    // Notes a member of the root or of "letters"; false for a key given twice.
    bool note(Level level, const QByteArray& key, Span value)
    {
        if (level == Level::Root && (key == "version" || key == "width" || key == "height" || key == "letters")) {
            if (m_root.contains(key))
                return false;
            // The key refers to the document's bytes without owning them, so a copy of its own
            // goes into the table.
            m_root.insert(QByteArray(key.constData(), key.size()), value);
        } else if (level == Level::Letters && key.size() == 1 && isLetter(QLatin1Char(key.at(0)))) {
            if (m_letters.contains(QLatin1Char(key.at(0))))
                return false;
            // The value may be of any kind here; strokes() turns away what is not an array.
            m_letters.insert(QLatin1Char(key.at(0)), value);
        }
        return true;
    }

    bool array(int depth)
    {
        if (depth > kMaxDepth || !take('['))
            return false;
        skipSpace();
        if (take(']'))
            return true;
        do {
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
        } while (take(','));
        return take(']');
    }

    bool value(int depth)
    {
        if (at('{'))
            return object(depth + 1, Level::Other);
        if (at('['))
            return array(depth + 1);
        if (at('"'))
            return string();
        if (at('-') || isDigit())
            return number();
        // Only the word itself is matched. In "trueX" the X is left over, and the caller fails on
        // it when it looks for a comma or a closing bracket.
        for (const char* word : { "true", "false", "null" }) {
            const qsizetype length = qstrlen(word);
            if (m_size - m_at >= length && std::memcmp(m_data + m_at, word, length) == 0) {
                m_at += length;
                return true;
            }
        }
        return false;
    }

    bool string()
    {
        if (!take('"'))
            return false;
        while (m_at < m_size) {
            const auto c = static_cast<unsigned char>(m_data[m_at++]);
            if (c == '"')
                return true;
            if (c < 0x20 || c > 0x7e || c == '\\')
                return false;
        }
        return false;
    }

    // Counts digits on both sides of the point but not the sign: -165.25 has 5. A leading zero
    // stands alone, so 01 is refused by the final isDigit(), and a point needs a digit on each
    // side.
    bool number()
    {
        take('-');
        int count = take('0') ? 1 : digits();
        if (count == 0)
            return false;
        if (take('.')) {
            const int fraction = digits();
            if (fraction == 0)
                return false;
            count += fraction;
        }
        return count <= 15 && !at('e') && !at('E') && !at('.') && !isDigit();
    }

    const char* const m_data;
    const qsizetype m_size;
    qsizetype m_at = 0;
    QHash<QByteArray, Span> m_root;
    QHash<QChar, Span> m_letters;
};

// A missing value or a text such as "1" fails isDouble(), so each of the three must be present as
// a number and match exactly.
bool usableHeader(const QJsonValue& version, const QJsonValue& width, const QJsonValue& height)
{
    const auto is = [](const QJsonValue& value, double expected) {
        return value.isDouble() && value.toDouble() == expected;
    };
    return is(version, kFormatVersion) && is(width, LetterStrokes::kViewWidth)
        && is(height, LetterStrokes::kViewHeight);
}

} // namespace

LetterStrokes LetterStrokes::fromJson(const QByteArray& bytes)
{
    LetterStrokes result;
    if (bytes.size() > kMaxBytes)
        return result;
    PlainScan scan(bytes);
    if (scan.run()) {
        if (usableHeader(scan.root("version"), scan.root("width"), scan.root("height"))) {
            // The array shares its data with the caller's, and the offsets of the scan count from
            // its first byte, so the document must be kept whole and unchanged.
            result.m_entries = bytes;
            result.m_letters = scan.letters();
        }
        // A refused header ends here too: the scan has already accepted the syntax, and the full
        // reader would find the same header.
        return result;
    }
    // Any other document: read whole, and each letter's entry kept in its compact form.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return result;
    const QJsonObject root = document.object();
    if (!usableHeader(root.value(QLatin1String("version")), root.value(QLatin1String("width")),
            root.value(QLatin1String("height"))))
        return result;
    const QJsonObject letters = root.value(QLatin1String("letters")).toObject();
    for (auto it = letters.constBegin(); it != letters.constEnd(); ++it) {
        if (it.key().size() != 1 || !isLetter(it.key().at(0)) || !it.value().isArray())
            continue;
        const QByteArray entry = QJsonDocument(it.value().toArray()).toJson(QJsonDocument::Compact);
        // The offset is the buffer's size before the entry is appended. If the first entry has 20
        // bytes, its span is (0, 20) and the next one starts at 20.
        result.m_letters.insert(it.key().at(0), Span(result.m_entries.size(), entry.size()));
        result.m_entries += entry;
    }
    return result;
}

// Parses the entry anew on each call and keeps nothing, so a caller that needs the points
// repeatedly should hold on to the result.
QList<StrokePath> LetterStrokes::strokes(QChar letter) const
{
    const auto it = m_letters.constFind(letter);
    if (it == m_letters.constEnd())
        return {};
    // A view into m_entries without a copy; it is used only within this call, while the buffer is
    // alive.
    const QByteArray entry = QByteArray::fromRawData(m_entries.constData() + it->first, it->second);
    if (!entry.startsWith('['))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(entry);
    return letterStrokes(QJsonValue(document.array())).value_or(QList<StrokePath>());
}

// Having entries is not enough, since their points are unchecked until read. This parses letter
// after letter and stops at the first usable one.
bool LetterStrokes::isEmpty() const
{
    for (auto it = m_letters.constBegin(); it != m_letters.constEnd(); ++it)
        if (!strokes(it.key()).isEmpty())
            return false;
    return true;
}

namespace {

// The stroke paths as read from the resource: read once, and again only when it is replaced.
class StrokesCache {
public:
    const LetterStrokes& strokes()
    {
        // m_readAt holds nothing before the first call and so differs from every generation, which
        // forces the first read. A missing resource is remembered as well, as an empty set, and is
        // not looked for again until the generation changes.
        if (m_readAt != ResourceStore::generation()) {
            const std::optional<QByteArray> bytes =
                ResourceStore::read(QStringLiteral("STROKES"), QStringLiteral("LETTERS"));
            m_read = bytes ? LetterStrokes::fromJson(*bytes) : LetterStrokes();
            m_readAt = ResourceStore::generation();
        }
        return m_read;
    }

private:
    std::optional<quint64> m_readAt;
    LetterStrokes m_read;
};

} // namespace

LetterStrokes LetterStrokes::fromResource()
{
    // One cache for the process, as the content it reads is (it starts again when that changes).
    static StrokesCache cache;
    // Returned by value, so a caller's letters stay as they are when the cache is refilled; the Qt
    // containers inside share their data, which keeps the copy cheap.
    return cache.strokes();
}
