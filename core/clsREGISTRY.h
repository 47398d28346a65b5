#pragma once
// The settings store: per-user string values kept by hive, key path and value name, with the
// value's type, in one JSON file under the user's configuration folder. Also opens links.

#include <QString>
#include <memory>

#include "core/LinkOpener.h"

class clsREGISTRY {
public:
    // Settings file used when none is given: <XDG config>/Pellaro/settings.json.
    static QString DefaultSettingsFile();

    explicit clsREGISTRY(QString settingsFile = DefaultSettingsFile());

    // The stored string, or `defaultValue` when the key or value is absent, the value is not a
    // string type (plain or expandable; expandable strings come back unexpanded) or it is longer
    // than 254 characters.
    QString StringLoad(const QString& hive, const QString& keyPath, const QString& valueName,
                       const QString& defaultValue) const;

    // Writes a plain string value, keeping every other value of the file. The file is replaced
    // atomically. True when the value was written.
    bool StringSave(const QString& hive, const QString& keyPath, const QString& valueName,
                    const QString& text);

    void InternetLinkRun(const QString& windowHandle, const QString& linkType, const QString& address);

    const QString& settingsFile() const { return m_settingsFile; }
    // Replaces the link opener (the store keeps ownership).
    void setLinkOpener(std::unique_ptr<LinkOpener> opener) { m_linkOpener = std::move(opener); }

    static constexpr int MaxValueLength = 254;

private:
    QString m_settingsFile;
    std::unique_ptr<LinkOpener> m_linkOpener;
};
