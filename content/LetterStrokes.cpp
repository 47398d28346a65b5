// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LetterStrokes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <optional>

#include "content/ResourceStore.h"

namespace {

constexpr int kFormatVersion = 1;

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool hasNumber(const QJsonObject& object, const char* key, double expected)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() && value.toDouble() == expected;
}

// A number inside [0, limit]; nothing for anything else (text, infinities, out of the view).
std::optional<double> coordinate(const QJsonValue& value, double limit)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (!std::isfinite(v) || v < 0 || v > limit)
        return std::nullopt;
    return v;
}

std::optional<StrokePath> stroke(const QJsonValue& value)
{
    const QJsonArray points = value.toArray();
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

} // namespace

LetterStrokes LetterStrokes::FromJson(const QByteArray& bytes)
{
    LetterStrokes result;
    if (bytes.size() > kMaxBytes)
        return result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return result;
    const QJsonObject root = document.object();
    if (!hasNumber(root, "version", kFormatVersion) || !hasNumber(root, "width", kViewWidth)
        || !hasNumber(root, "height", kViewHeight))
        return result;
    const QJsonObject letters = root.value(QLatin1String("letters")).toObject();
    for (auto it = letters.constBegin(); it != letters.constEnd(); ++it) {
        if (it.key().size() != 1 || !isLetter(it.key().at(0)))
            continue;
        if (auto strokes = letterStrokes(it.value()))
            result.m_letters.insert(it.key().at(0), std::move(*strokes));
    }
    return result;
}

namespace {

// The stroke paths as read from the resource: read once, and again only when it is replaced.
class StrokesCache {
public:
    const LetterStrokes& strokes()
    {
        if (m_readAt != ResourceStore::Generation()) {
            const std::optional<QByteArray> bytes =
                ResourceStore::Read(QStringLiteral("STROKES"), QStringLiteral("LETTERS"));
            m_read = bytes ? LetterStrokes::FromJson(*bytes) : LetterStrokes();
            m_readAt = ResourceStore::Generation();
        }
        return m_read;
    }

private:
    std::optional<quint64> m_readAt;
    LetterStrokes m_read;
};

} // namespace

LetterStrokes LetterStrokes::FromResource()
{
    // One cache for the process, as the content it reads is (it starts again when that changes).
    static StrokesCache cache;
    return cache.strokes();
}
