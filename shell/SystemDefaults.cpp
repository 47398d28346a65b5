// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemDefaults.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>

#include "core/HelpLanguages.h"
#include "core/Preferences.h"
#include "core/RegularFile.h"

namespace {

// The value of `key` when `known` says it names a choice, else none.
QString choice(const QJsonObject& root, const QString& key, bool (*known)(const QString&))
{
    const QString value = root.value(key).toString();
    return known(value) ? value : QString();
}

bool knownWordSet(const QString& value)
{
    return value == Preferences::storedValue(WordSet::British) || value == Preferences::storedValue(WordSet::American);
}

bool knownInterfaceLanguage(const QString& value)
{
    return helpLanguageValues().contains(value);
}

bool flag(const QJsonObject& root, const QString& key)
{
    return root.value(key).toBool(false);
}

// The defaults in one file's bytes; none when the bytes are not a JSON object.
std::optional<SystemDefaults> parseSystemDefaults(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    SystemDefaults defaults;
    defaults.wordVariant = choice(root, Preferences::kWordVariantKey, knownWordSet);
    defaults.helpLanguage = choice(root, Preferences::kHelpLanguageKey, knownInterfaceLanguage);
    defaults.options.fullScreen = flag(root, QStringLiteral("fullscreen"));
    defaults.options.kiosk = flag(root, QStringLiteral("kiosk"));
    defaults.options.mute = flag(root, QStringLiteral("mute"));
    defaults.options.lockLanguage = flag(root, QStringLiteral("lockLanguage"));
    return defaults;
}

// The folders searched, most important first: XDG_CONFIG_DIRS, or /etc/xdg.
QStringList systemConfigFolders()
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

} // namespace

SystemDefaults readSystemDefaults()
{
    for (const QString& folder : systemConfigFolders()) {
        const QString path = folder + QStringLiteral("/Pellaro/defaults.json");
        const RegularFileRead file = readRegularFile(path, kMaxSystemDefaultsBytes);
        if (file.result != RegularFileRead::Result::Read)
            continue;
        if (const std::optional<SystemDefaults> defaults = parseSystemDefaults(file.bytes))
            return *defaults;
    }
    return {};
}
