// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The write-along lesson: which files its two views show, what is spoken, restarting an
// animation, and a missing or broken Animations folder.

#include <QDir>
#include <QFile>
#include <QMovie>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "controls/GifView.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

// Drives the write-along lesson through the main frame as a user would: each lesson test opens the
// form, clicks its buttons by control name, then reads back the paths its two views were given and
// the sounds recorded in m_sound. The folder test starts a copy of this same executable as a child
// process, which runs one test function in a folder with missing or broken animations. The last
// test uses a GifView alone, with no form around it.
class TestWriteAlong : public FrameTest {
    Q_OBJECT
private:

    // Gives null when the frame's current form is of another type, so a lesson that failed to open
    // shows up as a null pointer.
    frmLESSWRIT* open()
    {
        m_frame->showForm(frmLESSWRIT::kFormId);
        return qobject_cast<frmLESSWRIT*>(m_frame->currentForm());
    }

private slots:
    // Qt Test runs this before every test function and data row, so no row depends on what an
    // earlier one clicked. It hides the base class's init, which therefore has to be called here
    // by hand.
    void init()
    {
        initialiseSharedState();
        FrameTest::init();
    }

    void openingShowsAAndSpeaksIt()
    {
        frmLESSWRIT* form = open();
        QVERIFY(form);
        QVERIFY(form->capitalView()->locationPath().endsWith("/Animations/A ucase chr.gif"));
        QVERIFY(form->smallView()->locationPath().endsWith("/Animations/a lcase chr.gif"));
        // The whole list is compared, so a second sound on opening would fail as well as a wrong
        // one.
        QCOMPARE(m_sound->played, QStringList { "LETTERS/A" });
        QVERIFY(form->capitalView()->movie()); // the delivered file is a readable GIF
        QCOMPARE(findControl<picbtn>(form, "btnpEXIT")->CAPTION(), QString("Close"));
        QCOMPARE(findControl<picbtn>(form, "btnpPicbtn5")->CAPTION(), QString("Click to play animation"));
    }

    void lettersAndPlayButtonsBuildTheirPaths_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("small");
        // Button indexes count from 0: 1 is B, 16 is Q and 25 is Z.
        QTest::newRow("B") << 1 << "B"
                           << "b";
        QTest::newRow("Q") << 16 << "Q"
                           << "q";
        QTest::newRow("Z, last button") << 25 << "Z"
                                        << "z";
    }
    void lettersAndPlayButtonsBuildTheirPaths()
    {
        QFETCH(int, button);
        QFETCH(QString, capital);
        QFETCH(QString, small);
        frmLESSWRIT* form = open();
        const QString folder = QCoreApplication::applicationDirPath() + "/Animations/";
        // Opening the form has already recorded LETTERS/A; without clearing, the comparison below
        // would see two entries.
        m_sound->played.clear();
        clickOn(findControl<picbtn>(form, QString("btnpLETTERS(%1)").arg(button)));
        QCOMPARE(form->capitalView()->locationPath(), folder + capital + " ucase chr.gif");
        QCOMPARE(form->smallView()->locationPath(), folder + small + " lcase chr.gif");
        QCOMPARE(m_sound->played, QStringList { "LETTERS/" + capital });

        m_sound->played.clear();
        clickOn(findControl<picbtn>(form, "btnpPicbtn5"));
        QCOMPARE(form->capitalView()->locationPath(), folder + capital + " - Ucase.gif");
        // The capital play button must leave the small view on its still picture; each view
        // changes to its animation only on its own button.
        QCOMPARE(form->smallView()->locationPath(), folder + small + " lcase chr.gif");
        clickOn(findControl<picbtn>(form, "btnpPicbtn6"));
        QCOMPARE(form->smallView()->locationPath(), folder + small + " - lcase.gif");
        QCOMPARE(form->capitalView()->locationPath(), folder + capital + " - Ucase.gif");
        QVERIFY(m_sound->played.isEmpty()); // the play buttons say nothing
    }

    void playingTwiceRestartsFromTheFirstFrame()
    {
        frmLESSWRIT* form = open();
        picbtn* play = findControl<picbtn>(form, "btnpPicbtn5");
        clickOn(play);
        QMovie* first = form->capitalView()->movie();
        QVERIFY(first);
        // Frame numbers start at 0, so this waits until at least the fourth frame shows. Only
        // after the movie has moved on does a frame number of 0 say anything about a restart.
        QTRY_VERIFY_WITH_TIMEOUT(form->capitalView()->movie()->currentFrameNumber() > 2, 5000);
        clickOn(play);
        // The movie is asked for again, since the second click may have put another QMovie in
        // place of the first.
        QVERIFY(form->capitalView()->movie());
        QCOMPARE(form->capitalView()->movie()->currentFrameNumber(), 0);
        QCOMPARE(form->capitalView()->movie()->state(), QMovie::Running);
    }

    void onlyTheSmallViewTakesInput()
    {
        frmLESSWRIT* form = open();
        QVERIFY(!findControl<QWidget>(form, "picBDRCAPS")->isEnabled());
        QVERIFY(findControl<QWidget>(form, "picBDRLOW")->isEnabled());
    }

    void closeGoesBackToTheMainMenu()
    {
        frmLESSWRIT* form = open();
        clickOn(findControl<picbtn>(form, "btnpEXIT"));
        QVERIFY(form->isClosed());
        QVERIFY(m_frame->currentForm());
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmMAINMENU"));
    }

    // The whole lesson run from a program folder whose Animations folder is missing, or holds a
    // file of random bytes: a copy of this test program runs formPlaysWithoutItsFiles there.
    void programFolderWithoutAnimations_data()
    {
        QTest::addColumn<bool>("brokenFile");
        QTest::newRow("no Animations folder") << false;
        QTest::newRow("a GIF of random bytes") << true;
    }
    void programFolderWithoutAnimations()
    {
        QFETCH(bool, brokenFile);
        QTemporaryDir dir;
        const QString self = QCoreApplication::applicationFilePath();
        const QString copy = dir.filePath(QFileInfo(self).fileName());
        QVERIFY(QFile::copy(self, copy));
        // The result is not checked, unlike that of the program's own copy: the catalogue's
        // English column serves as captions when the library cannot be used.
        QFile::copy(QCoreApplication::applicationDirPath() + "/libquortext.so", dir.filePath("libquortext.so"));
        if (brokenFile) {
            QDir(dir.path()).mkpath("Animations");
            // The file object lives only in this block, so its destructor flushes and closes the
            // file before the child starts.
            QFile gif(dir.filePath("Animations/A ucase chr.gif"));
            QVERIFY(gif.open(QIODevice::WriteOnly));
            // The fixed seed gives the same bytes on every run, so a failure can be repeated.
            QRandomGenerator gen(11);
            for (int i = 0; i < 2048; ++i)
                gif.putChar(char(gen.bounded(256)));
        }
        QProcess child;
        // Starts from the parent's environment so that the child keeps its display and library
        // settings, with one variable added.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PELLARO_IN_COPIED_FOLDER", "1");
        child.setProcessEnvironment(env);
        // The argument makes Qt Test run that function alone, so the child does not start further
        // children.
        child.start(copy, { "formPlaysWithoutItsFiles" });
        QVERIFY(child.waitForFinished(60000));
        // A skipped test also exits with 0, so the variable set above must match the one
        // formPlaysWithoutItsFiles reads, or the row would pass without testing the form.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }
    void formPlaysWithoutItsFiles()
    {
        if (qEnvironmentVariable("PELLARO_IN_COPIED_FOLDER") != "1")
            QSKIP("runs in a copy of the program, started by programFolderWithoutAnimations");
        frmLESSWRIT* form = open();
        QVERIFY(form);
        // Either outcome counts as empty: no movie at all, or a movie that never produced a
        // picture. The small view's file is absent in both rows, so there only no movie is
        // accepted.
        QVERIFY(!form->capitalView()->movie() || form->capitalView()->movie()->currentPixmap().isNull());
        QVERIFY(!form->smallView()->movie());
        m_sound->played.clear();
        clickOn(findControl<picbtn>(form, "btnpLETTERS(1)"));
        clickOn(findControl<picbtn>(form, "btnpPicbtn5"));
        clickOn(findControl<picbtn>(form, "btnpPicbtn6"));
        QVERIFY(form->smallView()->locationPath().endsWith("/Animations/b - lcase.gif"));
        QVERIFY(!form->smallView()->movie());
        // Three clicks but one sound: only the letter button speaks, even when no picture can be
        // shown.
        QCOMPARE(m_sound->played, QStringList { "LETTERS/B" });
        clickOn(findControl<picbtn>(form, "btnpEXIT"));
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmMAINMENU"));
    }

    // A missing file and a file of random bytes leave their view empty; the form goes on.
    void missingOrBrokenFilesLeaveTheViewEmpty()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Animations");
        QFile broken(dir.filePath("Animations/A ucase chr.gif"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QByteArray junk(4096, '\0');
        QRandomGenerator gen(3);
        for (char& c : junk)
            c = char(gen.bounded(256));
        // The valid signature lets the file pass for a GIF at first, so the failure comes later,
        // while decoding. The random file in programFolderWithoutAnimations has no such start.
        broken.write("GIF89a" + junk);
        broken.close();

        GifView view(nullptr, "view", QRect(0, 0, 191, 197));
        view.Navigate2(dir.filePath("Animations/A ucase chr.gif"));
        // Lets the event loop run, so a movie that did start has time to try its first frames.
        QTest::qWait(50);
        QVERIFY(!view.movie() || view.movie()->currentPixmap().isNull());
        // Going from the broken file to a missing one also shows that nothing of the earlier movie
        // or picture stays behind.
        view.Navigate2(dir.filePath("Animations/B ucase chr.gif"));
        QVERIFY(!view.movie());
        QVERIFY(view.pixmap().isNull());
        view.Navigate2(dir.filePath("no folder/A - Ucase.gif"));
        QVERIFY(!view.movie());
    }
};

PELLARO_TEST_MAIN(TestWriteAlong)
#include "test_writealong.moc"
