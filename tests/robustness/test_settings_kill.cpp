// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file survives the program being killed in the middle of saving: a helper saves
// in a loop and is killed (SIGKILL) at seeded random moments, many times over. After every kill
// the file is a whole document, the one of the last save reported or of the save after it, and
// the store reads it.
//
// The moments follow the writer's own progress, not the clock, so that the kills fall across the
// whole run however busy the machine is: each kill waits until the writer has reported one to
// three more saves, then a random few microseconds more, which lands anywhere in the next save.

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
constexpr int kLongestDelayMicroseconds = 3000;
// Only a writer that hangs takes this long to report a save, however busy the machine.
constexpr int kHangMs = 60000;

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
            QVERIFY2(writer.waitForStarted(kHangMs), qPrintable(writer.errorString()));
            const int target = step + random.bounded(1, 4);
            QByteArray output;
            while (lastReportedStep(output, step) < target) {
                QVERIFY2(writer.waitForReadyRead(kHangMs), "the writer reported no save");
                output += writer.readAllStandardOutput();
            }
            QThread::usleep(random.bounded(kLongestDelayMicroseconds));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished(kHangMs));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            output += writer.readAllStandardOutput();
            const int reported = lastReportedStep(output, step);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly) || reported < 0, "the file is gone after a save");
            if (file.isOpen()) {
                QJsonParseError error;
                QJsonDocument::fromJson(file.readAll(), &error);
                QVERIFY2(error.error == QJsonParseError::NoError,
                    qPrintable(QStringLiteral("kill %1: torn file: %2").arg(kill).arg(error.errorString())));
            }
            const int found = SettingsSteps::stepOfFile(reader);
            QVERIFY2(found == reported || found == reported + 1,
                qPrintable(QStringLiteral("kill %1: file holds step %2, last save reported %3")
                               .arg(kill)
                               .arg(found)
                               .arg(reported)));
            QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList({ "settings.json.broken*" }).isEmpty());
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
