// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ResourceStore.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

const ResourceStore::Entry* g_entries = nullptr;
std::size_t g_count = 0;
quint64 g_generation = 0;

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
    const ResourceStore::Entry* end = g_entries + g_count;
    const auto it = std::lower_bound(g_entries, end, key.constData(),
        [](const ResourceStore::Entry& e, const char* k) { return keyLess(e.key, k); });
    return it != end && std::strcmp(it->key, key.constData()) == 0 ? it : nullptr;
}

QHash<QByteArray, std::optional<QByteArray>>& overrides()
{
    static QHash<QByteArray, std::optional<QByteArray>> table;
    return table;
}

} // namespace

namespace ResourceStore {

void SetDeliveredContent(const Entry* entries, std::size_t count)
{
    g_entries = entries;
    g_count = count;
}

std::optional<QByteArray> Read(const QString& type, const QString& name)
{
    const QByteArray key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return *it;
    const Entry* entry = delivered(key);
    if (!entry)
        return std::nullopt;
    return QByteArray::fromRawData(entry->begin, entry->end - entry->begin);
}

bool Exists(const QString& type, const QString& name)
{
    const QByteArray key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return it->has_value();
    return delivered(key) != nullptr;
}

QStringList Names(const QString& type)
{
    // The keys of one type are neighbours in the sorted index.
    const QByteArray prefix = type.toUpper().toUtf8() + '/';
    const Entry* end = g_entries + g_count;
    const Entry* it = std::lower_bound(
        g_entries, end, prefix.constData(), [](const Entry& e, const char* k) { return keyLess(e.key, k); });
    QStringList names;
    for (; it != end && std::strncmp(it->key, prefix.constData(), prefix.size()) == 0; ++it)
        names << QString::fromUtf8(it->key + prefix.size());
    return names;
}

void SetOverride(const QString& type, const QString& name, std::optional<QByteArray> bytes)
{
    overrides().insert(makeKey(type, name), std::move(bytes));
    ++g_generation;
}

void ClearOverrides()
{
    overrides().clear();
    ++g_generation;
}

quint64 Generation()
{
    return g_generation;
}

} // namespace ResourceStore
