// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the write-along Animations folder is found: the installed data folder reached from the
// program's folder when it holds one, else the program's own folder (the build tree).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "content/DataFolder.h"
#include "support/TestSupport.h"

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void installedDataFolderFirstThenProgramFolder_data()
    {
        QTest::addColumn<QString>("installedAnimations"); // "" none, "dir" a folder, "file" a file
        QTest::addColumn<bool>("programAnimations");
        QTest::addColumn<bool>("findsInstalled");
        QTest::newRow("installed layout") << "dir" << false << true;
        QTest::newRow("installed layout wins over the program folder") << "dir" << true << true;
        QTest::newRow("build tree: animations beside the program") << "" << true << false;
        QTest::newRow("neither: the program folder") << "" << false << false;
        QTest::newRow("Animations in the data folder is a file") << "file" << true << false;
    }
    void installedDataFolderFirstThenProgramFolder()
    {
        QFETCH(QString, installedAnimations);
        QFETCH(bool, programAnimations);
        QFETCH(bool, findsInstalled);
        QTemporaryDir root;
        const QString program = root.filePath("usr/lib/x86_64-linux-gnu/pellaro");
        const QString installed = installedDataFolder(program);
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(installed));
        if (programAnimations)
            QVERIFY(QDir().mkpath(program + "/Animations"));
        if (installedAnimations == "dir")
            QVERIFY(QDir().mkpath(installed + "/Animations"));
        if (installedAnimations == "file") {
            QFile file(installed + "/Animations");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(dataFolderFor(program), findsInstalled ? installed : program);
    }

    // Run from the build tree, the running program finds the animations copied beside it.
    void buildTreeFindsTheAnimationsBesideTheProgram()
    {
        QCOMPARE(dataFolder(), QCoreApplication::applicationDirPath());
        QVERIFY(QFileInfo(dataFolder() + "/Animations/A - Ucase.gif").isFile());
    }
};

PELLARO_TEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
