// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store: per-user string values kept by hive, key path and value name, with the
// value's type, in one JSON file under the user's configuration folder. Also opens links.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/LinkOpener.h"
#include "core/RegularFile.h"

class clsREGISTRY {
public:
    // Settings file used when none is given: <XDG config>/Pellaro/settings.json. Without HOME
    // and XDG_CONFIG_HOME the home folder comes from the user database; empty (nothing is
    // saved) when there is none.
    static QString defaultSettingsFile();

    explicit clsREGISTRY(QString settingsFile = defaultSettingsFile());

    // The stored string, or `defaultValue` when the key or value is absent, the value is not a
    // string type (plain or expandable; expandable strings come back unexpanded) or it is longer
    // than 254 characters.
    QString StringLoad(
        const QString& hive, const QString& keyPath, const QString& valueName, const QString& defaultValue) const;
    // As StringLoad, but nullopt when the settings file is there and could not be read (not a
    // regular file, no permission, an I/O error, too large or not a settings document).
    std::optional<QString> stringLoadChecked(
        const QString& hive, const QString& keyPath, const QString& valueName, const QString& defaultValue) const;

    // Writes a plain string value, keeping every other value of the file. The file is replaced
    // atomically, and only once every byte of the new one is on the disk: a failed save leaves
    // the old file as it was. A file that could not be read is never replaced. True when the
    // value was written.
    bool StringSave(const QString& hive, const QString& keyPath, const QString& valueName, const QString& text);

    // Several plain string values of one key in one replace of the file: all are written, or
    // none. True when they were.
    struct NamedString {
        QString name;
        QString text;
    };
    bool stringsSave(const QString& hive, const QString& keyPath, const QList<NamedString>& values);

    // A settings file that cannot be parsed is set aside under a name of its own,
    // "<file>.broken-<UTC time>", when a save replaces it; the newest few are kept.
    static constexpr int kBrokenCopiesKept = 3;

    // True once a save has failed in this run: the stored settings no longer follow the
    // learner's choices, so the run-time choices stand for them until the program ends.
    bool saveFailed() const { return m_saveFailed; }

    void InternetLinkRun(const QString& windowHandle, const QString& linkType, const QString& address);

    const QString& settingsFile() const { return m_settingsFile; }
    // Replaces the link opener (the store keeps ownership).
    void setLinkOpener(std::unique_ptr<LinkOpener> opener) { m_linkOpener = std::move(opener); }

    static constexpr int kMaxValueLength = 254;

private:
    enum class FileState { Missing, Readable, Unreadable, Broken };
    struct Document {
        FileState state = FileState::Missing;
        QJsonObject root;
    };
    // The settings file, parsed; read again only when its stamp has changed.
    Document read() const;
    bool save(const QString& hive, const QString& keyPath, const QList<NamedString>& values);

    QString m_settingsFile;
    mutable std::optional<FileStamp> m_cachedStamp;
    mutable QJsonObject m_cachedRoot;
    bool m_saveFailed = false;
    std::unique_ptr<LinkOpener> m_linkOpener;
};
