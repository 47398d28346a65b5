// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The 104 write-along files beside the program: present, GIFs, no larger than the visible
// window of a view, animations with more than one frame that play once, at one pen speed.

#include <QDir>
#include <QImageReader>
#include <QMovie>

#include "support/TestSupport.h"

class TestAnimationsContent : public QObject {
    Q_OBJECT
private slots:
    void everyFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("animated");
        for (char c = 'A'; c <= 'Z'; ++c) {
            const QString capital(QChar::fromLatin1(c)), small = capital.toLower();
            QTest::newRow(qPrintable(capital + " ucase chr")) << capital + " ucase chr.gif" << false;
            QTest::newRow(qPrintable(small + " lcase chr")) << small + " lcase chr.gif" << false;
            QTest::newRow(qPrintable(capital + " - Ucase")) << capital + " - Ucase.gif" << true;
            QTest::newRow(qPrintable(small + " - lcase")) << small + " - lcase.gif" << true;
        }
    }
    void everyFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, animated);
        const QString path = QCoreApplication::applicationDirPath() + "/Animations/" + file;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("gif"));
        QVERIFY(reader.size().width() <= 169);
        QVERIFY(reader.size().height() <= 175);
        QMovie movie(path);
        QVERIFY(movie.isValid());
        if (animated) {
            QVERIFY(movie.frameCount() > 1);
            QCOMPARE(movie.loopCount(), 0); // plays once, ending on the finished letter
        }
    }

    // The pen moves at one speed, so a short letter is written quickly and a long one takes
    // its time; every animation still shows its start and its finished letter for a while.
    void playTimeFollowsTheLetter()
    {
        auto playTime = [](const QString& file) {
            QMovie movie(QCoreApplication::applicationDirPath() + "/Animations/" + file);
            int total = 0;
            for (int i = 0; i < movie.frameCount() && movie.jumpToFrame(i); ++i)
                total += movie.nextFrameDelay();
            return total;
        };
        const int i = playTime("i - lcase.gif"), l = playTime("l - lcase.gif");
        const int w = playTime("W - Ucase.gif"), b = playTime("B - Ucase.gif");
        const QByteArray times = QStringLiteral("i %1, l %2, W %3, B %4 ms").arg(i).arg(l).arg(w).arg(b).toLatin1();
        QVERIFY2(i > 4000 && l > 4000, times);
        QVERIFY2(w < 8000 && b < 8000, times);
        QVERIFY2(w > i + 2000 && b > l + 2000, times);
    }

    void nothingElseInTheFolder()
    {
        QDir dir(QCoreApplication::applicationDirPath() + "/Animations");
        QCOMPARE(dir.entryList(QStringList { "*.gif" }, QDir::Files).size(), 104);
    }
};

PELLARO_TEST_MAIN(TestAnimationsContent)
#include "test_animations_content.moc"
