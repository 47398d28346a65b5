// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResourceStore.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// The content of the process: the delivered index, linked into the executable and set once at
// start-up, and what the tests put in place of its files.
struct Store {
    const ResourceStore::Entry* entries = nullptr;
    std::size_t count = 0;
    QHash<QByteArray, std::optional<QByteArray>> overrides;
    quint64 generation = 0; // changes with every override, so that caches of content start again
};

Store& store()
{
    static Store content;
    return content;
}

// "TYPE/NAME" in capitals, as the delivered index spells its keys.
QByteArray makeKey(const QString& type, const QString& name)
{
    return (type.toUpper() + QLatin1Char('/') + name.toUpper()).toUtf8();
}

bool keyLess(const char* a, const char* b)
{
    return std::strcmp(a, b) < 0;
}

// The delivered entry of `key`, or nullptr.
const ResourceStore::Entry* delivered(const QByteArray& key)
{
    const ResourceStore::Entry* begin = store().entries;
    const ResourceStore::Entry* end = begin + store().count;
    const auto it = std::lower_bound(
        begin, end, key.constData(), [](const ResourceStore::Entry& e, const char* k) { return keyLess(e.key, k); });
    return it != end && std::strcmp(it->key, key.constData()) == 0 ? it : nullptr;
}

QHash<QByteArray, std::optional<QByteArray>>& overrides()
{
    return store().overrides;
}

} // namespace

namespace ResourceStore {

void setDeliveredContent(const Entry* entries, std::size_t count)
{
    store().entries = entries;
    store().count = count;
}

std::optional<QByteArray> read(const QString& type, const QString& name)
{
    const QByteArray key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return *it;
    const Entry* entry = delivered(key);
    if (!entry)
        return std::nullopt;
    return QByteArray::fromRawData(entry->begin, entry->end - entry->begin);
}

bool exists(const QString& type, const QString& name)
{
    const QByteArray key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return it->has_value();
    return delivered(key) != nullptr;
}

QStringList names(const QString& type)
{
    // The keys of one type are neighbours in the sorted index.
    const QByteArray prefix = type.toUpper().toUtf8() + '/';
    const Entry* begin = store().entries;
    const Entry* end = begin + store().count;
    const Entry* it = std::lower_bound(
        begin, end, prefix.constData(), [](const Entry& e, const char* k) { return keyLess(e.key, k); });
    QStringList names;
    for (; it != end && std::strncmp(it->key, prefix.constData(), prefix.size()) == 0; ++it)
        names << QString::fromUtf8(it->key + prefix.size());
    return names;
}

void setOverride(const QString& type, const QString& name, std::optional<QByteArray> bytes)
{
    overrides().insert(makeKey(type, name), std::move(bytes));
    ++store().generation;
}

void clearOverrides()
{
    overrides().clear();
    ++store().generation;
}

quint64 generation()
{
    return store().generation;
}

} // namespace ResourceStore
