// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clsREGISTRY.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/modLIBTEXT.h"

namespace {

// A settings file this large is not ours: it is never read into memory.
constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

const QString kHives = QStringLiteral("hives");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");
const QString kString = QStringLiteral("REG_SZ");
const QString kExpandString = QStringLiteral("REG_EXPAND_SZ");

const QString kBrokenSuffix = QStringLiteral(".broken");

// QSaveFile's temporary beside the settings file: its name and six letters or digits (".broken",
// the name a broken file was once set aside under, has six letters too). One left behind by a
// save that was cut off is removed by a later save.
bool isOurTemporary(const QString& name, const QString& settingsName)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QString rest = name.mid(settingsName.size());
    return name.startsWith(settingsName) && rest != kBrokenSuffix && suffix.match(rest).hasMatch();
}

// Makes what was renamed in `folder` survive a power cut: the rename is in the folder's entry.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The copies of broken settings files set aside beside `settingsFile`, oldest first.
QFileInfoList brokenCopies(const QString& settingsFile)
{
    const QFileInfo settings(settingsFile);
    return settings.dir().entryInfoList({ settings.fileName() + kBrokenSuffix + QStringLiteral("-*") },
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

// A name for setting the broken `settingsFile` aside that sorts after every earlier copy: the
// time (UTC), and after copies set aside within the same second, a number above theirs.
QString brokenCopyName(const QString& settingsFile)
{
    const QString stem = settingsFile + kBrokenSuffix + QLatin1Char('-')
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString stemName = QFileInfo(stem).fileName();
    int highest = -1; // none within this second
    for (const QFileInfo& copy : brokenCopies(settingsFile)) {
        const QString name = copy.fileName();
        if (name == stemName)
            highest = qMax(highest, 1);
        else if (name.startsWith(stemName + QLatin1Char('-')))
            highest = qMax(highest, name.mid(stemName.size() + 1).toInt());
    }
    if (highest < 0 && !QFileInfo(stem).isSymLink())
        return stem;
    return stem + QLatin1Char('-') + QStringLiteral("%1").arg(qMax(highest, 1) + 1, 4, 10, QLatin1Char('0'));
}

// Keeps the newest `kept` copies of broken files, the one just set aside among them.
void removeOldBrokenCopies(const QString& settingsFile, int kept)
{
    const QFileInfoList copies = brokenCopies(settingsFile);
    for (qsizetype i = 0; i + kept < copies.size(); ++i)
        QFile::remove(copies.at(i).filePath());
}

void removeStaleTemporaries(const QString& settingsFile)
{
    constexpr qint64 kStaleAfterSeconds = 60;
    const QFileInfo settings(settingsFile);
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList candidates = settings.dir().entryInfoList(
        { settings.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates)
        if (isOurTemporary(candidate.fileName(), settings.fileName()) && candidate.lastModified() < staleBefore)
            QFile::remove(candidate.filePath());
}

// A link that points nowhere is replaced by the file, never followed out of the folder.
bool removeDanglingLink(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() || info.exists())
        return true;
    return QFile::remove(path);
}

// Writes `bytes` as the new file at `path`. The old file is replaced only once the new one's
// bytes have all reached the disk; a write that fails there (a full disk) leaves it untouched.
bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    struct stat written { };
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0
        || ::fstat(file.handle(), &written) != 0 || written.st_size != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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

QString clsREGISTRY::defaultSettingsFile()
{
    const QString suffix = QStringLiteral("/Pellaro/settings.json");
    if (!qEnvironmentVariableIsEmpty("HOME") || QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + suffix;
    // Without either, Qt would put it under the root folder.
    const passwd* user = ::getpwuid(::getuid());
    const QString home = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
    if (!QDir::isAbsolutePath(home) || QDir(home).isRoot())
        return QString();
    return home + QStringLiteral("/.config") + suffix;
}

clsREGISTRY::clsREGISTRY(QString settingsFile)
    : m_settingsFile(std::move(settingsFile)), m_linkOpener(std::make_unique<DesktopLinkOpener>())
{
}

clsREGISTRY::Document clsREGISTRY::read() const
{
    Document doc;
    const FileLook look = lookAtFile(m_settingsFile);
    if (look.exists && !look.regular) {
        doc.state = FileState::Unreadable;
        return doc;
    }
    if (look.exists && m_cachedStamp == look.stamp) {
        doc.state = FileState::Readable;
        doc.root = m_cachedRoot;
        return doc;
    }
    m_cachedStamp.reset();
    const RegularFileRead file = readRegularFile(m_settingsFile, kMaxSettingsFileBytes);
    switch (file.result) {
    case RegularFileRead::Result::Missing:
        return doc;
    case RegularFileRead::Result::Unreadable:
        doc.state = FileState::Unreadable;
        return doc;
    case RegularFileRead::Result::TooLarge:
        doc.state = FileState::Broken;
        return doc;
    case RegularFileRead::Result::Read:
        break;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        doc.state = FileState::Broken;
        return doc;
    }
    doc.state = FileState::Readable;
    doc.root = json.object();
    m_cachedStamp = file.stamp;
    m_cachedRoot = doc.root;
    return doc;
}

QString clsREGISTRY::StringLoad(
    const QString& hive, const QString& keyPath, const QString& valueName, const QString& defaultValue) const
{
    return stringLoadChecked(hive, keyPath, valueName, defaultValue).value_or(defaultValue);
}

std::optional<QString> clsREGISTRY::stringLoadChecked(
    const QString& hive, const QString& keyPath, const QString& valueName, const QString& defaultValue) const
{
    const Document doc = read();
    if (doc.state == FileState::Unreadable || doc.state == FileState::Broken)
        return std::nullopt;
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
    return text.size() > kMaxValueLength ? defaultValue : text;
}

bool clsREGISTRY::StringSave(const QString& hive, const QString& keyPath, const QString& valueName, const QString& text)
{
    return stringsSave(hive, keyPath, { { valueName, text } });
}

bool clsREGISTRY::stringsSave(const QString& hive, const QString& keyPath, const QList<NamedString>& values)
{
    const bool saved = save(hive, keyPath, values);
    m_saveFailed = m_saveFailed || !saved;
    return saved;
}

bool clsREGISTRY::save(const QString& hive, const QString& keyPath, const QList<NamedString>& values)
{
    if (m_settingsFile.isEmpty())
        return false; // no home folder to keep settings in
    Document doc = read();
    if (doc.state == FileState::Unreadable)
        return false; // never overwrite values we could not read
    const bool brokenFile = doc.state == FileState::Broken;
    const QString aside = brokenFile ? brokenCopyName(m_settingsFile) : QString();
    if (brokenFile) {
        // Keep the unreadable file beside the new one rather than losing it, under a name no
        // earlier copy has.
        if (!QFile::rename(m_settingsFile, aside))
            return false;
        doc.root = QJsonObject();
    }
    QJsonObject hives = doc.root.value(kHives).toObject();
    QJsonObject hiveObject = child(hives, hive);
    QJsonObject key = child(hiveObject, keyPath);
    for (const NamedString& value : values)
        setChild(key, value.name, QJsonObject { { kType, kString }, { kData, value.text } });
    setChild(hiveObject, keyPath, key);
    setChild(hives, hive, hiveObject);
    doc.root.insert(kHives, hives);

    const QByteArray bytes = QJsonDocument(doc.root).toJson(QJsonDocument::Indented);
    bool written = QDir().mkpath(QFileInfo(m_settingsFile).absolutePath());
    if (written) {
        removeStaleTemporaries(m_settingsFile);
        written = removeDanglingLink(m_settingsFile) && replaceFile(m_settingsFile, bytes);
    }
    if (!written && brokenFile && !QFileInfo::exists(m_settingsFile))
        QFile::rename(aside, m_settingsFile); // back where it was
    if (written && brokenFile)
        removeOldBrokenCopies(m_settingsFile, kBrokenCopiesKept);
    if (written)
        syncFolder(QFileInfo(m_settingsFile).absolutePath());
    return written;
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
