// The settings store: what it answers for every kind of stored value and broken file, that
// saving keeps the other values and never leaves a torn file, and what the link opener receives.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Quorvel Software Dev.\\Pellaro\\frmPROGMENUMAINDETAILS");

QByteArray fileWithValue(const QString& type, const QJsonValue& data)
{
    QJsonObject value{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
    QJsonObject key{{QStringLiteral("HELP"), value}};
    QJsonObject hive{{kKey, key}};
    QJsonObject hives{{HKEY_CURRENT_USER, hive}};
    return QJsonDocument(QJsonObject{{QStringLiteral("hives"), hives}}).toJson();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecordingOpener : public LinkOpener {
public:
    explicit RecordingOpener(QStringList* log) : m_log(log) {}
    void open(const QString& target, const QString& operation) override
    {
        *m_log << target + QLatin1Char('|') + operation;
    }

private:
    QStringList* m_log;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("settings.json")); }

private slots:
    void init()
    {
        SharedTextInit();
        QFile::remove(path());
        QFile::remove(path() + QStringLiteral(".broken"));
    }

    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain string") << fileWithValue("REG_SZ", "KOREAN") << "KOREAN";
        QTest::newRow("expandable string comes back unexpanded")
            << fileWithValue("REG_EXPAND_SZ", "%HOME%x") << "%HOME%x";
        QTest::newRow("empty string is empty") << fileWithValue("REG_SZ", "") << "";
        QTest::newRow("254 characters fit") << fileWithValue("REG_SZ", QString(254, 'x')) << QString(254, 'x');
        QTest::newRow("255 characters are too long") << fileWithValue("REG_SZ", QString(255, 'x')) << "DEFAULT";
        QTest::newRow("300 characters are too long") << fileWithValue("REG_SZ", QString(300, 'x')) << "DEFAULT";
        QTest::newRow("number type") << fileWithValue("REG_DWORD", 7) << "DEFAULT";
        QTest::newRow("number type holding text") << fileWithValue("REG_DWORD", "KOREAN") << "DEFAULT";
        QTest::newRow("string type holding a number") << fileWithValue("REG_SZ", 7) << "DEFAULT";
        QTest::newRow("binary type") << fileWithValue("REG_BINARY", "KOREAN") << "DEFAULT";
        QTest::newRow("not JSON") << QByteArray("{ this is not json") << "DEFAULT";
        QTest::newRow("JSON of the wrong shape") << QByteArray("[1, 2, 3]") << "DEFAULT";
        QTest::newRow("hives not an object") << QByteArray("{\"hives\": 5}") << "DEFAULT";
        QTest::newRow("empty file") << QByteArray() << "DEFAULT";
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
        QVERIFY(!QFile::exists(path()));
        writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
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
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QVERIFY(QFileInfo(path()).isDir());
        QDir(path()).removeRecursively();

        writeFile(path(), fileWithValue("REG_SZ", "KOREAN"));
        QFile::setPermissions(path(), QFileDevice::Permissions());
        QFile probe(path());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running as a user who reads any file");
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"));
    }

    void hugeGarbageFileIsNotRead()
    {
        {
            QDir().mkpath(m_dir.path());
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(100 * 1024 * 1024)); // 100 MB, sparse
        }
        clsREGISTRY store(path());
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "ENGLISH"), QString("ENGLISH"));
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
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("ENGLISH"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, "SOFTWARE\\Other", "X", "?"), QString("y"));
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "LANGUAGE", ""));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "LANGUAGE", "?"), QString(""));
        const QByteArray unicode = QStringLiteral("한국어").toUtf8();
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "K", QString::fromUtf8(unicode)));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "K", "?"), QString::fromUtf8(unicode));
    }

    void saveOverBrokenFileKeepsTheBrokenFileAside()
    {
        writeFile(path(), "not json at all");
        clsREGISTRY store(path());
        QVERIFY(store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
        QCOMPARE(store.StringLoad(HKEY_CURRENT_USER, kKey, "HELP", "?"), QString("KOREAN"));
        QCOMPARE(readFile(path() + ".broken"), QByteArray("not json at all"));
    }

    void saveIntoUnwritableFolderFails()
    {
        clsREGISTRY store(QStringLiteral("/proc/pellaro-cannot-write/settings.json"));
        QVERIFY(!store.StringSave(HKEY_CURRENT_USER, kKey, "HELP", "KOREAN"));
    }

    void defaultFileIsUnderTheUsersConfigFolder()
    {
        QVERIFY(clsREGISTRY::DefaultSettingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void linkOpenerReceives_data()
    {
        QTest::addColumn<QString>("linkType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty address opens nothing") << "http://" << "" << QStringList{};
        QTest::newRow("web link without prefix, operation OPEN")
            << "http://" << "www.quorvel.example/pellaro/" << QStringList{"www.quorvel.example/pellaro/|OPEN"};
        QTest::newRow("mail link with prefix, no operation")
            << "mailto:" << "help@example.org" << QStringList{"mailto:help@example.org|"};
        QTest::newRow("no link type means file")
            << "" << "/tmp/x" << QStringList{"file:///tmp/x|"};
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
};

PELLARO_TEST_MAIN(TestSettings)
#include "test_settings.moc"
