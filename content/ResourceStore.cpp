#include "content/ResourceStore.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace {

using Key = QPair<QString, QString>; // upper-case type, upper-case name

Key makeKey(const QString& type, const QString& name)
{
    return {type.toUpper(), name.toUpper()};
}

const QHash<Key, QString>& index()
{
    static const QHash<Key, QString> paths = [] {
        QHash<Key, QString> result;
        QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            const QString type = info.dir().dirName();
            // Names may hold dots ("A ucase chr"), so only the last extension is dropped.
            const QString file = info.fileName();
            const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
            result.insert(makeKey(type, dot > 0 ? file.left(dot) : file), path);
        }
        return result;
    }();
    return paths;
}

quint64 g_generation = 0;

QHash<Key, std::optional<QByteArray>>& overrides()
{
    static QHash<Key, std::optional<QByteArray>> table;
    return table;
}

} // namespace

namespace ResourceStore {

std::optional<QByteArray> Read(const QString& type, const QString& name)
{
    const Key key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return *it;
    const auto path = index().constFind(key);
    if (path == index().constEnd())
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Exists(const QString& type, const QString& name)
{
    const Key key = makeKey(type, name);
    if (const auto it = overrides().constFind(key); it != overrides().constEnd())
        return it->has_value();
    return index().contains(key);
}

QStringList Names(const QString& type)
{
    const QString wanted = type.toUpper();
    QStringList names;
    for (auto it = index().constBegin(); it != index().constEnd(); ++it)
        if (it.key().first == wanted)
            names << it.key().second;
    names.sort();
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
