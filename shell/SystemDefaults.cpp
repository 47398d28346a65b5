// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/RegularFile.h"

namespace {

QString choice(const QJsonObject& root, const QString& key, const QStringList& allowed)
{
    const QString value = root.value(key).toString();
    return allowed.contains(value) ? value : QString();
}

bool flag(const QJsonObject& root, const QString& key)
{
    return root.value(key).toBool(false);
}

} // namespace

SystemDefaults ParseSystemDefaults(const QByteArray& json)
{
    SystemDefaults defaults;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return defaults;
    const QJsonObject root = doc.object();
    defaults.wordVariant =
        choice(root, QStringLiteral("LANGUAGE"), { QStringLiteral("ENGLISH"), QStringLiteral("AMERICAN") });
    defaults.helpLanguage =
        choice(root, QStringLiteral("HELP"), { QStringLiteral("ENGLISH"), QStringLiteral("KOREAN") });
    defaults.options.fullScreen = flag(root, QStringLiteral("fullscreen"));
    defaults.options.kiosk = flag(root, QStringLiteral("kiosk"));
    defaults.options.mute = flag(root, QStringLiteral("mute"));
    return defaults;
}

QStringList SystemConfigFolders()
{
    QStringList folders;
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (dir.startsWith(QLatin1Char('/'))) // relative entries are not meant for us
            folders << dir;
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    return folders;
}

SystemDefaults ReadSystemDefaults()
{
    for (const QString& folder : SystemConfigFolders()) {
        const QString path = folder + QStringLiteral("/Pellaro/defaults.json");
        const RegularFileRead file = ReadRegularFile(path, MaxSystemDefaultsBytes);
        if (file.result == RegularFileRead::Result::Read && QJsonDocument::fromJson(file.bytes).isObject())
            return ParseSystemDefaults(file.bytes);
    }
    return {};
}
