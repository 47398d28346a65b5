// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file survives the program being killed in the middle of saving: a helper saves
// in a loop and is killed (SIGKILL) at seeded random moments, many times over. After every kill
// the file is a whole document, the one of the last save reported or of the save after it, and
// the store reads it.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "SettingsSteps.h"
#include "support/TestSupport.h"

namespace {

constexpr int kKills = 150;
constexpr int kLongestDelayMicroseconds = 30000;

// The last step the writer reported as saved, or `fallback` when it reported none.
int lastReportedStep(const QByteArray& output, int fallback)
{
    int last = fallback;
    for (const QByteArray& line : output.split('\n')) {
        bool ok = false;
        const int step = line.toInt(&ok);
        if (ok)
            last = step;
    }
    return last;
}

} // namespace

class TestSettingsKill : public QObject {
    Q_OBJECT
private slots:
    void fileIsAlwaysAWholeDocument()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pellaro/settings.json"));
        clsREGISTRY reader(path);
        QRandomGenerator random(20240613);
        int step = -1;
        int killsInsideFillers = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess writer;
            writer.start(QStringLiteral(SETTINGS_WRITER), { path });
            QVERIFY2(writer.waitForStarted(5000), qPrintable(writer.errorString()));
            QVERIFY(writer.waitForReadyRead(10000));
            QThread::usleep(random.bounded(kLongestDelayMicroseconds));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished(5000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const int reported = lastReportedStep(writer.readAllStandardOutput(), step);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly) || reported < 0, "the file is gone after a save");
            if (file.isOpen()) {
                QJsonParseError error;
                QJsonDocument::fromJson(file.readAll(), &error);
                QVERIFY2(error.error == QJsonParseError::NoError,
                    qPrintable(QStringLiteral("kill %1: torn file: %2").arg(kill).arg(error.errorString())));
            }
            const int found = SettingsSteps::StepOfFile(reader);
            QVERIFY2(found == reported || found == reported + 1,
                qPrintable(QStringLiteral("kill %1: file holds step %2, last save reported %3")
                               .arg(kill)
                               .arg(found)
                               .arg(reported)));
            QVERIFY(!QFile::exists(path + QStringLiteral(".broken")));
            if (found < SettingsSteps::kFillerCount)
                ++killsInsideFillers;
            step = found;
        }
        // A kill between the new copy's creation and its rename leaves that copy beside the
        // file (QSaveFile's "settings.json.XXXXXX"); nothing else may appear.
        QStringList others = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(others.removeAll(QStringLiteral("settings.json")) == 1);
        for (const QString& name : others)
            QVERIFY2(name.startsWith(QStringLiteral("settings.json.")), qPrintable(name));
        qInfo("%d kills, %d while the document grew, %d saves in the file at the end, %d unfinished copies left", kKills,
            killsInsideFillers, step + 1, int(others.size()));
        QVERIFY(step > SettingsSteps::kFillerCount); // the kills fell across the whole run
    }
};

PELLARO_TEST_MAIN(TestSettingsKill)
#include "test_settings_kill.moc"
