// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// One interface text lookup, including the read of the stored HELP setting; also in a translated
// language, and with a settings file of 875 KB (many other programs' values kept beside ours).

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "shell/Startup.h"
#include "support/TestSupport.h"

class BenchInterfaceText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseSharedState();
        SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "LANGUAGE", "ENGLISH");
        SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "KOREAN");
    }
    void lookup()
    {
        QString text;
        QBENCHMARK
        {
            text = InterfaceText(TextId::PicturesAndWords);
        }
        QCOMPARE(text, QString("단어 완성하기"));
    }
    // A language of a translation file: the library builds its list from the compiled translation.
    void lookupInATranslation()
    {
        SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "JAPANESE");
        QString text;
        QBENCHMARK
        {
            text = InterfaceText(TextId::PicturesAndWords);
        }
        SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "KOREAN");
        QCOMPARE(text, QString("えと ことば"));
    }
    void lookupInLargeSettingsFile()
    {
        // Grown once; QBENCHMARK may run this function again.
        if (QFileInfo(SettingsStore->settingsFile()).size() < 800 * 1024)
            growSettingsFile();
        QString text;
        QBENCHMARK
        {
            text = InterfaceText(TextId::PicturesAndWords);
        }
        QCOMPARE(text, QString("단어 완성하기"));
    }

private:
    static void growSettingsFile()
    {
        QFile file(SettingsStore->settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonObject hive = root.value("hives").toObject().value(HKEY_CURRENT_USER).toObject();
        const QJsonObject value { { "type", "REG_SZ" }, { "data", QString(40, QLatin1Char('x')) } };
        for (int i = 0; i < 57; ++i) {
            QJsonObject key;
            for (int j = 0; j < 100; ++j)
                key.insert(QStringLiteral("VALUE%1").arg(j), value);
            hive.insert(QStringLiteral("SOFTWARE\\Other\\%1").arg(i), key);
        }
        root.insert("hives", QJsonObject { { HKEY_CURRENT_USER, hive } });
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(root).toJson());
        file.close();
        qInfo("settings file: %lld kB", static_cast<long long>(file.size() / 1024));
    }
};

PELLARO_TEST_MAIN(BenchInterfaceText)
#include "bench_interfacetext.moc"
