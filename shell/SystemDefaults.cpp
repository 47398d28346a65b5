// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        if (const auto bytes = ReadSmallRegularFile(path, MaxSystemDefaultsBytes)) {
            QJsonParseError error;
            if (QJsonDocument::fromJson(*bytes, &error).isObject())
                return ParseSystemDefaults(*bytes);
        }
    }
    return {};
}

std::optional<QByteArray> ReadSmallRegularFile(const QString& path, qint64 maxBytes)
{
    // Opened without waiting (a FIFO or a device would block a plain open), then checked on
    // the open descriptor, so the file checked is the file read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
        qint64 total = 0;
        bool failed = false;
        while (total < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
            if (got < 0 && errno == EINTR)
                continue;
            failed = got < 0;
            if (got <= 0)
                break;
            total += got;
        }
        if (!failed && total <= maxBytes) { // a file that grew past the cap while being read is not used
            bytes.truncate(total);
            result = bytes;
        }
    }
    ::close(fd);
    return result;
}
