#include "core/clsREGISTRY.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/modLIBTEXT.h"

namespace {

// A settings file this large is not ours: it is never read into memory.
constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

const QString kHives = QStringLiteral("hives");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");
const QString kString = QStringLiteral("REG_SZ");
const QString kExpandString = QStringLiteral("REG_EXPAND_SZ");

enum class FileState { Missing, Readable, Unreadable, Broken };

struct SettingsDocument {
    FileState state = FileState::Missing;
    QJsonObject root;
};

SettingsDocument readSettings(const QString& path)
{
    SettingsDocument doc;
    const QFileInfo info(path);
    if (!info.exists())
        return doc;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        doc.state = FileState::Unreadable;
        return doc;
    }
    if (file.size() > kMaxSettingsFileBytes) {
        doc.state = FileState::Broken;
        return doc;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        doc.state = FileState::Broken;
        return doc;
    }
    doc.state = FileState::Readable;
    doc.root = json.object();
    return doc;
}

// Key paths and value names are matched without regard to letter case.
QString findKey(const QJsonObject& object, const QString& name)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

QJsonObject child(const QJsonObject& object, const QString& name)
{
    const QString key = findKey(object, name);
    return key.isNull() ? QJsonObject() : object.value(key).toObject();
}

void setChild(QJsonObject& object, const QString& name, const QJsonValue& value)
{
    const QString existing = findKey(object, name);
    object.insert(existing.isNull() ? name : existing, value);
}

} // namespace

QString clsREGISTRY::DefaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Pellaro/settings.json");
}

clsREGISTRY::clsREGISTRY(QString settingsFile)
    : m_settingsFile(std::move(settingsFile)), m_linkOpener(std::make_unique<DesktopLinkOpener>())
{
}

QString clsREGISTRY::StringLoad(const QString& hive, const QString& keyPath, const QString& valueName,
                                const QString& defaultValue) const
{
    const SettingsDocument doc = readSettings(m_settingsFile);
    if (doc.state != FileState::Readable)
        return defaultValue;
    const QJsonObject hiveObject = child(doc.root.value(kHives).toObject(), hive);
    const QString keyName = findKey(hiveObject, keyPath);
    if (keyName.isNull())
        return defaultValue;
    const QJsonObject key = hiveObject.value(keyName).toObject();
    const QString valueKey = findKey(key, valueName);
    if (valueKey.isNull())
        return defaultValue;
    const QJsonObject value = key.value(valueKey).toObject();
    const QString type = value.value(kType).toString();
    const QJsonValue data = value.value(kData);
    if ((type != kString && type != kExpandString) || !data.isString())
        return defaultValue;
    const QString text = data.toString();
    return text.size() > MaxValueLength ? defaultValue : text;
}

bool clsREGISTRY::StringSave(const QString& hive, const QString& keyPath, const QString& valueName,
                             const QString& text)
{
    SettingsDocument doc = readSettings(m_settingsFile);
    if (doc.state == FileState::Unreadable)
        return false; // never overwrite values we could not read
    if (doc.state == FileState::Broken) {
        // Keep the unreadable file beside the new one rather than losing it.
        const QString aside = m_settingsFile + QStringLiteral(".broken");
        QFile::remove(aside);
        if (!QFile::rename(m_settingsFile, aside))
            return false;
        doc.root = QJsonObject();
    }
    QJsonObject hives = doc.root.value(kHives).toObject();
    QJsonObject hiveObject = child(hives, hive);
    QJsonObject key = child(hiveObject, keyPath);
    setChild(key, valueName, QJsonObject{{kType, kString}, {kData, text}});
    setChild(hiveObject, keyPath, key);
    setChild(hives, hive, hiveObject);
    doc.root.insert(kHives, hives);

    if (!QDir().mkpath(QFileInfo(m_settingsFile).absolutePath()))
        return false;
    QSaveFile file(m_settingsFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(doc.root).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void clsREGISTRY::InternetLinkRun(const QString&, const QString& linkType, const QString& address)
{
    if (address.isEmpty() || !m_linkOpener)
        return;
    const QString type = linkType.isEmpty() ? LinkTypeFile : linkType;
    if (type == LinkTypeWeb)
        m_linkOpener->open(address, LinkOperationOpen);
    else
        m_linkOpener->open(type + address, QString());
}
