// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: what it answers for every kind of stored value and broken file, that
// saving keeps the other values and never leaves a torn file (nor an empty one on a full disk),
// that paths which are not regular files are never read or replaced, and what the link opener
// receives.

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Preferences.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

// The whole path, backslashes included, is one JSON key in the settings file; its parts are not
// nested objects.
const QString kKey = QStringLiteral("SOFTWARE\\Quorvel Software Dev.\\Pellaro\\frmPROGMENUMAINDETAILS");

// Builds the file from the inside out: the value's type and data, the value name HELP, the key
// path, the hive and finally "hives". Type and data are separate arguments so that mismatched
// pairs can be written, such as REG_SZ holding the number 7.
QByteArray fileWithValue(const QString& type, const QJsonValue& data)
{
    QJsonObject value { { QStringLiteral("type"), type }, { QStringLiteral("data"), data } };
    QJsonObject key { { QStringLiteral("HELP"), value } };
    QJsonObject hive { { kKey, key } };
    QJsonObject hives { { HKEY_CURRENT_USER, hive } };
    return QJsonDocument(QJsonObject { { QStringLiteral("hives"), hives } }).toJson();
}

// Truncates and rewrites the file in place, so an existing file keeps its identity;
// lookupsFollowEveryChangeOfTheFile() needs that. The bytes are flushed when f goes out of scope,
// before the caller reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts what a desktop link opener is handed, instead of starting a browser.
class UrlCounter : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    // Called by name through QDesktopServices::setUrlHandler(), so it has to be a slot taking a
    // QUrl, and the class needs Q_OBJECT.
    void open(const QUrl&) { ++opened; }
};

// Writes each call as one string with a bar between target and operation, so an entry ending in
// the bar means that the operation was empty.
class RecordingOpener : public LinkOpener {
public:
    explicit RecordingOpener(QStringList* log) : m_log(log) { }
    void open(const QString& target, const QString& operation) override
    {
        *m_log << target + QLatin1Char('|') + operation;
    }

private:
    QStringList* m_log;
};

} // namespace

// All tests share one temporary folder, and init() removes only the settings file and its numbered
// broken copies. A test that leaves anything else there has to remove it itself. Most tests create
// their own store on path(), so nothing remembered by one store reaches the next test.
class TestSettings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("settings.json")); }
    // The broken settings files set aside, oldest first.
    QStringList brokenCopies() const
    {
        // Sorting by name gives the order of age only because the names rise with the time at
        // which a file was set aside.
        return QDir(m_dir.path()).entryList({ "settings.json.broken-*" }, QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        SharedTextInit();
        // QFile::remove() does not delete a folder, so tests that put a folder at this path take
        // it away themselves.
        QFile::remove(path());
        for (const QString& name : brokenCopies())
            QFile::remove(m_dir.filePath(name));
    }

    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain string") << fileWithValue("REG_SZ", "KOREAN") << "KOREAN";
        QTest::newRow("expandable string comes back unexpanded")
            << fileWithValue("REG_EXPAND_SZ", "%HOME%x") << "%HOME%x";
        // An empty string is a stored value and not a missing one, so the answer is empty and not
        // the default.
        QTest::newRow("empty string is empty") << fileWithValue("REG_SZ", "") << "";
        // The limit lies between this row and the next. A value of 255 characters is not cut to
        // 254; the default is given in its place.
        QTest::newRow("254 characters fit") << fileWithValue("REG_SZ", QString(254, 'x')) << QString(254, 'x');
        QTest::newRow("255 characters are too long") << fileWithValue("REG_SZ", QString(255, 'x')) << "DEFAULT";
        QTest::newRow("300 characters are too long") << fileWithValue("REG_SZ", QString(300, 'x')) << "DEFAULT";
        QTest::newRow("number type") << fileWithValue("REG_DWORD", 7) << "DEFAULT";
        // Type and data must both be text. This row fails because of its type although the data is
        // a string, and the next fails because of its data although the type is right.
        QTest::newRow("number type holding text") << fileWithValue("REG_DWORD", "KOREAN") << "DEFAULT";
        QTest::newRow("string type holding a number") << fileWithValue("REG_SZ", 7) << "DEFAULT";
        QTest::newRow("binary type") << fileWithValue("REG_BINARY", "KOREAN") << "DEFAULT";
        QTest::newRow("not JSON") << QByteArray("{ this is not json") << "DEFAULT";
        QTest::newRow("JSON of the wrong shape") << QByteArray("[1, 2, 3]") << "DEFAULT";
        QTest::newRow("hives not an object") << QByteArray("{\"hives\": 5}") << "DEFAULT";
        QTest::newRow("empty file") << QByteArray() << "DEFAULT";
        // The length is given because the first byte is zero: without it the array would end there
        // and the row would repeat the empty file. Four bytes and the seven letters make 11.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01garbage", 11) << "DEFAULT";
    }
    void storedValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        writeFile(path(), file);
        clsREGISTRY store(path());
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "DEFAULT"), expected);
        QCOMPARE(readFile(path()), file); // reading never rewrites the file
    }

    void absentKeyOrValueGivesDefault()
    {
        clsREGISTRY store(path());
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // Asking for a value must not create the file.
        QVERIFY(!QFile::exists(path()));
        writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
        // Three misses, each wrong in a single part: the value name here, then the key path, then
        // the hive. Each must give the default although the other two parts exist.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "AMERICAN"), QString("AMERICAN"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey + "X", "HELP", "ENGLISH"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad("-2147483646", kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // Key paths and value names ignore letter case, like the registry they stand for.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey.toLower(), "help", "ENGLISH"), QString("KOREAN"));
    }

    void directoryOrUnreadableFileGivesDefaultAndIsNotReplaced()
    {
        QDir().mkpath(path());
        clsREGISTRY store(path());
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // Saving must fail here and not clear the folder away to make room for a file.
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QVERIFY(QFileInfo(path()).isDir());
        QDir(path()).removeRecursively();

        writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
        QFile::setPermissions(path(), QFileDevice::Permissions());
        // A superuser can read the file in spite of its permissions, and then the checks below
        // would prove nothing. Trying to open it finds this out without asking who the user is.
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running as a user who reads any file");
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // A save has to carry over the values already in the file. As they cannot be read, writing
        // would lose them, so the save is refused.
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"));
    }

    void hugeGarbageFileIsNotRead()
    {
        {
            QDir().mkpath(m_dir.path());
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Only the length is set and nothing is written, so the file is made quickly. The
            // inner block closes it before the store looks at it.
            QVERIFY(f.resize(100 * 1024 * 1024)); // 100 MB, sparse
        }
        clsREGISTRY store(path());
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // The lookup must leave the file in its place and at its full length, neither cut nor set
        // aside.
        QCOMPARE(QFileInfo(path()).size(), qint64(100 * 1024 * 1024));
        QFile::remove(path());
    }

    void saveKeepsOtherValuesAndRoundTrips()
    {
        clsREGISTRY store(path());
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "LANGUAGE", "ENGLISH"));
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, "SOFTWARE\\Other", "X", "y"));
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "help", "ENGLISH")); // same value, other case
        // The default "?" is not a value saved here, so a lost value cannot pass for a stored one.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, "SOFTWARE\\Other", "X", "?"), QString("y"));
        // Saving an empty string stores it and does not delete the value, so the next lookup gives
        // an empty string and not "?".
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "LANGUAGE", ""));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "?"), QString(""));
        const QByteArray unicode = QStringLiteral("한국어").toUtf8();
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "K", QString::fromUtf8(unicode)));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "K", "?"), QString::fromUtf8(unicode));
    }

    // Each broken file is set aside under a name of its own, so a second one does not destroy
    // the first; the newest few are kept.
    void brokenFilesAreSetAsideEachUnderItsOwnName()
    {
        clsREGISTRY store(path());
        // Two more than are kept, so the oldest copy has to be dropped twice.
        const int broken = clsREGISTRY::kBrokenCopiesKept + 2;
        // The rounds follow each other without a pause, so the names must stay distinct and in
        // order even for files set aside at almost the same moment.
        for (int i = 0; i < broken; ++i) {
            writeFile(path(), "not json, number " + QByteArray::number(i));
            // The save meets a file it cannot parse, sets it aside and starts a new one. The next
            // round overwrites that new file with broken text again.
            QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
            QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
            const QStringList copies = brokenCopies();
            // With K copies kept, round i = 0 leaves 1 copy, round i = K - 1 leaves K, and the two
            // last rounds stay at K.
            QCOMPARE(int(copies.size()), qMin(i + 1, int(clsREGISTRY::kBrokenCopiesKept)));
            QCOMPARE(readFile(m_dir.filePath(copies.last())), "not json, number " + QByteArray::number(i));
        }
        // The kept ones are the newest, in order.
        const QStringList copies = brokenCopies();
        // The total is two above the number kept, so copy 0 must hold number 2, copy 1 number 3
        // and so on; numbers 0 and 1 are gone.
        for (int k = 0; k < int(copies.size()); ++k)
            QCOMPARE(readFile(m_dir.filePath(copies.at(k))),
                "not json, number " + QByteArray::number(broken - clsREGISTRY::kBrokenCopiesKept + k));
    }

    // The word set and the help language go into the file in one replace: both, or neither.
    void bothChoicesInOneSave()
    {
        clsREGISTRY store(path());
        Preferences preferences(store);
        QVERIFY(preferences.save("ENGLISH", "KOREAN"));
        QCOMPARE(preferences.wordVariant(), QString("ENGLISH"));
        QCOMPARE(preferences.helpLanguage(), QString("KOREAN"));
        // Reads past Preferences to fix the names in the file: the word set is stored as LANGUAGE
        // and the help language as HELP. Swapping them would go unnoticed by the two checks above.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), "LANGUAGE", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "?"), QString("KOREAN"));
        QVERIFY(preferences.save("AMERICAN", "ENGLISH"));
        QCOMPARE(preferences.wordVariant(), QString("AMERICAN"));
        QCOMPARE(preferences.helpLanguage(), QString("ENGLISH"));
        // Without the preloaded shim only this last part is left out, and the checks above still
        // count.
        if (FullDisk::available()) {
            const QByteArray saved = readFile(path());
            {
                // The disk counts as full for as long as this object lives, so the block ends
                // before the file is read and compared.
                FullDisk full(m_dir.path(), false);
                QVERIFY(!preferences.save("ENGLISH", "KOREAN"));
            }
            QCOMPARE(readFile(path()), saved);
        }
    }

    // The typed choices: stored values both ways, defaults, and a value no choice has.
    void typedChoices()
    {
        QCOMPARE(Preferences::storedValue(WordSet::British), QString("ENGLISH"));
        QCOMPARE(Preferences::storedValue(WordSet::American), QString("AMERICAN"));
        QVERIFY(Preferences::wordSetOf(u"ENGLISH") == WordSet::British);
        // Matching is exact, including letter case, and every other text falls back to American; a
        // word set always comes out.
        for (const char16_t* other : { u"AMERICAN", u"", u"english", u"KLINGON" })
            QVERIFY(Preferences::wordSetOf(other) == WordSet::American);
        QCOMPARE(Preferences::storedValue(InterfaceLanguage::English), QString("ENGLISH"));
        QCOMPARE(Preferences::storedValue(InterfaceLanguage::Korean), QString("KOREAN"));
        QVERIFY(Preferences::interfaceLanguageOf(u"KOREAN") == InterfaceLanguage::Korean);
        QVERIFY(Preferences::interfaceLanguageOf(u"ENGLISH") == InterfaceLanguage::English);
        // Unlike the word set, an unknown language gives no value at all, so a caller has to check
        // the result before using it.
        QVERIFY(!Preferences::interfaceLanguageOf(u"korean"));
        QVERIFY(!Preferences::interfaceLanguageOf(u"KLINGON"));
        clsREGISTRY store(path());
        const Preferences preferences(store);
        // There is no settings file at this point, so these are the defaults.
        QCOMPARE(preferences.wordVariant(), QString("AMERICAN"));
        QCOMPARE(preferences.helpLanguage(), QString("ENGLISH"));
    }

    void saveIntoUnwritableFolderFails()
    {
        // No folder can be created under /proc, not even by a superuser, so this save fails for
        // whoever runs the test.
        clsREGISTRY store(QStringLiteral("/proc/pellaro-cannot-write/settings.json"));
        // The flag starts out false, so the check at the end shows that the failed save set it.
        QVERIFY(!store.saveFailed());
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QVERIFY(store.saveFailed());
    }

    // The language dialog saves twice; on a full disk neither save may touch the file, nor
    // leave a temporary behind.
    void fullDiskLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("onlyAtFsync");
        QTest::newRow("writes fail") << false;
        // Here the data is written without complaint and only the flush fails. A save that ignored
        // the flush would replace the good file with one that may never reach the disk.
        QTest::newRow("only the flush to the disk fails") << true;
    }
    void fullDiskLeavesTheFileAsItWas()
    {
        QFETCH(bool, onlyAtFsync);
        if (!FullDisk::available())
            QSKIP("the full-disk shim is not preloaded (run through ctest, which sets LD_PRELOAD)");
        clsREGISTRY store(path());
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "LANGUAGE", "ENGLISH"));
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        const QByteArray before = readFile(path());
        {
            FullDisk full(m_dir.path(), onlyAtFsync);
            QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "LANGUAGE", "AMERICAN"));
            // The second save must fail on its own as well, and the first one's value must not
            // linger and be written later.
            QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"));
        }
        QVERIFY(store.saveFailed());
        QCOMPARE(readFile(path()), before);
        // Hidden files are listed too, so a temporary with a leading dot would also be found.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "settings.json" });
        // The failed values must not survive in the store's memory either; lookups still give what
        // the file holds.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
    }

    // Not a regular file: never read (no wait on a FIFO, no endless read of a device), never
    // replaced, and reported as a read error; also when it appears after a good read.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readFirst");
        for (const char* kind : { "FIFO", "link to /dev/zero", "link to /dev/urandom", "folder" }) {
            QTest::addRow("%s", kind) << QString(kind) << false;
            // The store has already seen a good file in this row, so it could wrongly answer
            // KOREAN from memory once the path has become something else.
            QTest::addRow("%s after a good read", kind) << QString(kind) << true;
        }
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readFirst);
        clsREGISTRY store(path());
        if (readFirst) {
            writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
            QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("KOREAN"));
            // The path has to be free, because mkfifo() and symlink() fail when the name already
            // exists.
            QFile::remove(path());
        }
        const QByteArray name = QFile::encodeName(path());
        // For the links the target is cut out of the row's name: "link to " has 8 characters, so
        // mid(8) of "link to /dev/zero" is "/dev/zero".
        if (kind == "FIFO")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path()));
        else
            QCOMPARE(::symlink(kind.mid(8).toLatin1().constData(), name.constData()), 0);
        // lstat() describes a link itself and not what it points to, so replacing the link would
        // be noticed.
        struct stat before { };
        QCOMPARE(::lstat(name.constData(), &before), 0);

        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        // StringLoad() hides a read error behind the default. This call gives no value instead, so
        // a caller can tell an error from a setting that is absent.
        QVERIFY(!store.stringLoadChecked(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"));
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        struct stat after { };
        QCOMPARE(::lstat(name.constData(), &after), 0);
        // The mode includes the kind of file, and the inode number tells whether it is still the
        // same one, so the two together show that nothing was put in its place.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (kind == "folder")
            QDir(path()).removeRecursively();
        else
            QFile::remove(path());
    }

    // Each lookup answers from the file as it is now, even when it changed in place within the
    // same size, or was replaced.
    void lookupsFollowEveryChangeOfTheFile()
    {
        clsREGISTRY store(path());
        writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
        // KOREAN and ABCDEF both have six letters, so neither the size nor the inode gives the
        // change away.
        writeFile(path(), fileWithValue("REG_SZ", "ABCDEF")); // same size, same file
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("ABCDEF"));
        const QString other = m_dir.filePath("other.json");
        writeFile(other, fileWithValue("REG_SZ", "GHIJKL"));
        // QFile::rename() does not overwrite an existing file, so the old one has to go first. The
        // replacement again has the same size but is another file.
        QFile::remove(path());
        QVERIFY(QFile::rename(other, path()));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("GHIJKL"));
        QFile::remove(path());
        // With the file gone the default comes back, not the last value read.
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("?"));
    }

    // A save cut off between writing its temporary and renaming it leaves the temporary; the
    // next save removes ours once they are a minute old, and nothing else.
    void staleTemporariesAreRemovedAtTheNextSave()
    {
        QDir().mkpath(m_dir.path());
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        // Only the first name is a temporary to remove: the settings file's name, a dot and six
        // characters. The others have five or seven characters or belong to another file, and
        // "broken" has six letters too but must be spared.
        const QStringList oldFiles { "settings.json.Ab12Cd", "settings.json.broken", "settings.json.Ab12C",
            "settings.json.broken-20260101T000000Z",
            "settings.json.Ab12Cd7", "other.json.Ab12Cd" };
        // Xy34Zw has the form of a temporary but keeps its fresh time, since it could belong to a
        // save still running.
        for (const QString& name : oldFiles + QStringList { "settings.json.Xy34Zw" }) {
            writeFile(m_dir.filePath(name), "left behind");
            if (oldFiles.contains(name)) {
                QFile f(m_dir.filePath(name));
                QVERIFY(f.open(QIODevice::ReadWrite));
                // Set after the content is written, as writing would bring the time back to now.
                // 120 seconds is well past the one-minute limit.
                QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
            }
        }
        clsREGISTRY store(path());
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
        // Sorts by character code, where capitals come before small letters. That is why Xy34Zw
        // stands before broken in the expected list, however QDir orders its entries.
        left.sort();
        QCOMPARE(left,
            (QStringList { "other.json.Ab12Cd", "settings.json", "settings.json.Ab12C", "settings.json.Ab12Cd7",
                "settings.json.Xy34Zw", "settings.json.broken", "settings.json.broken-20260101T000000Z" }));
        // init() would leave most of these names behind in the shared folder.
        for (const QString& name : left)
            QFile::remove(m_dir.filePath(name));
    }

    // A link that points nowhere is replaced by the settings file; its target, outside the
    // settings folder, is never created.
    void danglingLinkIsReplacedNotFollowed()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath("elsewhere.json");
        QDir().mkpath(m_dir.path());
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path()).constData()), 0);
        clsREGISTRY store(path());
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        // Both checks are needed: isFile() follows links, so a link to a regular file would pass
        // it.
        QVERIFY(!QFileInfo(path()).isSymLink());
        QVERIFY(QFileInfo(path()).isFile());
        // Writing through the link would have created this file.
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
    }

    // Without HOME and XDG_CONFIG_HOME the settings go under the home folder of the user
    // database, never under the root folder; with no home folder at all nothing is saved.
    void noHomeFolderInTheEnvironment()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const QString file = clsREGISTRY::defaultSettingsFile();
        // Both variables are put back straight after the single call that needs them gone, before
        // a failed comparison can leave the test early.
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
        const passwd* user = ::getpwuid(::getuid());
        const QString userHome = user ? QFile::decodeName(user->pw_dir) : QString();
        // A home folder of "/" is treated like none at all, so the expected path is then empty.
        if (userHome.isEmpty() || userHome == "/")
            QCOMPARE(file, QString());
        else
            QCOMPARE(file, userHome + "/.config/Pellaro/settings.json");

        // Braces are used because round brackets with QString() inside would declare a function.
        // With an empty path lookups still give their default and saving reports failure.
        clsREGISTRY nowhere { QString() };
        QCOMPARE(nowhere.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        QVERIFY(!nowhere.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QVERIFY(nowhere.saveFailed());
    }

    void defaultFileIsUnderTheUsersConfigFolder()
    {
        QVERIFY(clsREGISTRY::defaultSettingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void linkOpenerReceives_data()
    {
        QTest::addColumn<QString>("linkType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty address opens nothing") << "http://"
                                                     << "" << QStringList {};
        QTest::newRow("web link without prefix, operation OPEN")
            << "http://"
            << "www.quorvel.example/pellaro/" << QStringList { "www.quorvel.example/pellaro/|OPEN" };
        QTest::newRow("mail link with prefix, no operation")
            << "mailto:"
            << "help@example.org" << QStringList { "mailto:help@example.org|" };
        QTest::newRow("no link type means file") << ""
                                                 << "/tmp/x" << QStringList { "file:///tmp/x|" };
    }
    void linkOpenerReceives()
    {
        QFETCH(QString, linkType);
        QFETCH(QString, address);
        QFETCH(QStringList, expected);
        QStringList log;
        clsREGISTRY store(path());
        store.setLinkOpener(std::make_unique<RecordingOpener>(&log));
        store.InternetLinkRun("0", linkType, address);
        QCOMPARE(log, expected);
    }

    // A child clicking on and on opens the page once a second at most.
    void desktopOpenerIgnoresRepeatsWithinASecond()
    {
        UrlCounter counter;
        // The address is opened below without a scheme, so it reaches this handler only if the
        // opener turns it into an http link.
        QDesktopServices::setUrlHandler("http", &counter, "open");
        DesktopLinkOpener opener;
        // Fifty calls in a plain loop take far less than the ignored interval, so only the first
        // one opens the page.
        for (int i = 0; i < 50; ++i)
            opener.open("www.quorvel.example/pellaro/", "OPEN");
        QCOMPARE(counter.opened, 1);
        // Another address is not a repeat and opens at once, although the interval is still
        // running.
        opener.open("www.quorvel.example/other/", "OPEN");
        QCOMPARE(counter.opened, 2);
        // Waits the whole interval and 100 ms more, so the same address counts as a new request.
        QTest::qWait(DesktopLinkOpener::kRepeatIgnoredMs + 100);
        opener.open("www.quorvel.example/other/", "OPEN");
        QCOMPARE(counter.opened, 3);
        // The counter is a local object, so it is taken out of the handler table before it is
        // destroyed.
        QDesktopServices::unsetUrlHandler("http");
    }
};

PELLARO_TEST_MAIN(TestSettings)
#include "test_settings.moc"
