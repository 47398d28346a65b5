// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The language dialog: where its frames stand, what OK, Close and the close box keep, store and
// reload, and the Korean interface in every window that shows its texts.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/frmLANGUAGE.h"
#include "language/modPELLAROLANG.h"
#include "shell/RunOptions.h"
#include "shell/Startup.h"
#include "shell/frmMAINMENU.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

QString stored(const QString& name)
{
    return SettingsStore->StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), name, QStringLiteral("<none>"));
}

// Sets up a stored choice without changing WordVariant or HelpLanguage; call initialiseSharedState
// afterwards to bring those into line.
void store(const QString& name, const QString& value)
{
    QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), name, value));
}

// Converts at 15 twips to a pixel, the ratio at 96 dots per inch: a control at pixel (107, 78)
// gives (1605, 1170). The position is relative to the parent widget.
QPoint twipsAt(QWidget* w)
{
    return w->pos() * 15;
}

} // namespace

class TestLanguageDialog : public FrameTest {
    Q_OBJECT
public:
    TestLanguageDialog() : FrameTest(true) {}
private:

    // Asks the frame anew on each call and gives null when the current form is not the main menu,
    // so callers need the menu to be showing.
    frmMAINMENU* menu() const { return qobject_cast<frmMAINMENU*>(m_frame->currentForm()); }

private slots:
    void init()
    {
        // The order matters: the shared state is read from the fresh configuration, and the base
        // class's init runs last, once the settings and language are in place. It has to be called
        // by hand because this slot hides it.
        useFreshConfig();
        initialiseSharedState();
        FrameTest::init();
    }

    void framesStandAtTheRunTimeChoice_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QPoint>("wordsFrame");
        QTest::addColumn<QPoint>("helpFrame");
        // The x value tells the two choices of a row apart, 1605 on the left and 4995 on the
        // right; the y value tells the word row from the help row.
        QTest::newRow("British, Korean") << "ENGLISH"
                                         << "KOREAN" << QPoint(1605, 1170) << QPoint(1605, 4620);
        QTest::newRow("American, English") << "AMERICAN"
                                           << "ENGLISH" << QPoint(4995, 1170) << QPoint(4995, 4620);
        // The design places lie 30 twips left of and above the left-hand choice, so a frame that
        // was never moved can be told from one placed on a flag.
        QTest::newRow("other values keep the design places") << ""
                                                             << "KLINGON" << QPoint(1575, 1140) << QPoint(1575, 4590);
    }
    void framesStandAtTheRunTimeChoice()
    {
        QFETCH(QString, words);
        QFETCH(QString, help);
        QFETCH(QPoint, wordsFrame);
        QFETCH(QPoint, helpFrame);
        // Both values are set before the dialog is built, since the constructor takes the frame
        // places and the saved copies from them.
        WordVariant = words;
        HelpLanguage = help;
        frmLANGUAGE dialog(m_frame);
        // Twips are rounded to whole pixels, so allow one pixel (15 twips).
        QVERIFY((twipsAt(findControl<PShape>(&dialog, "shpLANGSEL")) - wordsFrame).manhattanLength() <= 30);
        // The limit of 30 is one pixel in x plus one in y. A frame left at its design place would
        // be 30 + 30 = 60 twips off the left-hand choice and fail.
        QVERIFY((twipsAt(findControl<PShape>(&dialog, "shpHELPSEL")) - helpFrame).manhattanLength() <= 30);
        // The saved copies are what Close puts back, so they must hold the opening values
        // unchanged, even one that matches no flag.
        QCOMPARE(dialog.SavedWordVariant(), words);
        QCOMPARE(dialog.SavedHelpLanguage(), help);
    }

    void okStoresBothAndTurnsTheMenuKoreanAtOnce()
    {
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        clickOn(findControl<picbtn>(&dialog, "btnpENGLISH"));
        clickOn(findControl<picbtn>(&dialog, "btnpKOREAN"));
        // A click on a flag changes the run-time value at once, before OK; storing and reloading
        // the texts wait for OK.
        QCOMPARE(WordVariant, QString("ENGLISH"));
        QCOMPARE(HelpLanguage, QString("KOREAN"));
        // The dialog's own texts stay in the stored language until OK.
        QCOMPARE(findControl<picbtn>(&dialog, "btnpOK")->CAPTION(), QString("OK"));
        QCOMPARE(
            findControl<PLabel>(&dialog, "lblHELPTYPE")->toolTip(), QString("Click below to choose you type of help"));
        // Checked before OK is clicked, so the stored value found afterwards can only come from
        // OK.
        QCOMPARE(stored("HELP"), QString("<none>"));
        clickOn(findControl<picbtn>(&dialog, "btnpOK"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stored("LANGUAGE"), QString("ENGLISH"));
        QCOMPARE(stored("HELP"), QString("KOREAN"));
        // The menu was already open, so its labels must have been set again in place.
        QCOMPARE(findControl<PLabel>(menu(), "lblALPHABET")->text(), QString("알파벳"));
        QCOMPARE(findControl<picbtn>(menu(), "btnpLANGUAGE")->CAPTION(), QString("언어타입"));
        QVERIFY(menu()->isVisible());
    }

    void closeRestoresAndStoresNothing()
    {
        store("LANGUAGE", "ENGLISH");
        store("HELP", "ENGLISH");
        // Reads the values just stored into WordVariant and HelpLanguage, so the dialog opens with
        // them as the values to restore.
        initialiseSharedState();
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        clickOn(findControl<picbtn>(&dialog, "btnpAMERICAN"));
        clickOn(findControl<picbtn>(&dialog, "btnpKOREAN"));
        // Makes sure the click took effect; otherwise the restore below would pass without having
        // anything to undo.
        QCOMPARE(WordVariant, QString("AMERICAN"));
        clickOn(findControl<picbtn>(&dialog, "btnpCANCEL"));
        QCOMPARE(WordVariant, QString("ENGLISH"));
        QCOMPARE(HelpLanguage, QString("ENGLISH"));
        QCOMPARE(stored("LANGUAGE"), QString("ENGLISH"));
        QCOMPARE(stored("HELP"), QString("ENGLISH"));
        // Index 16 is the OK text. It is still English, so the Korean flag left no Korean list
        // behind.
        QCOMPARE(InterfaceTexts.split('|').value(16), QString("OK"));
    }

    // Escape and the close box act as Close: the values the dialog opened with come back and
    // nothing is stored, so a changed word set is not kept for the run.
    void closeBoxAndEscapeRestore_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("escape") << true;
    }
    void closeBoxAndEscapeRestore()
    {
        QFETCH(bool, escape);
        // Copied before the dialog exists, to compare the whole list afterwards and not just one
        // text.
        const QString textsBefore = InterfaceTexts;
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        clickOn(findControl<picbtn>(&dialog, "btnpENGLISH"));
        clickOn(findControl<picbtn>(&dialog, "btnpKOREAN"));
        QCOMPARE(WordVariant, QString("ENGLISH"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // With nothing stored the run starts with AMERICAN and ENGLISH, so these are the values
        // the dialog opened with.
        QCOMPARE(WordVariant, QString("AMERICAN"));
        QCOMPARE(HelpLanguage, QString("ENGLISH"));
        QCOMPARE(stored("LANGUAGE"), QString("<none>"));
        QCOMPARE(stored("HELP"), QString("<none>"));
        QCOMPARE(InterfaceTexts, textsBefore);
        QCOMPARE(findControl<PLabel>(menu(), "lblALPHABET")->text(), QString("Learn the Alphabet"));
    }

    // A save that fails (here the settings folder is a file) is not silent: the dialog stays
    // open with a line in the interface language, which is the one just chosen because the
    // choice holds for the run; the same line goes to the standard error stream. Close then
    // keeps the choice, as the line says.
    void aFailedSaveKeepsTheDialogOpenAndSaysSo_data()
    {
        QTest::addColumn<bool>("korean");
        QTest::addColumn<QString>("line");
        QTest::newRow("English help") << false << "Your choice could not be saved; it holds until Pellaro is closed.";
        QTest::newRow("Korean help") << true << "선택한 내용을 저장하지 못했어요. Pellaro를 닫을 때까지만 적용돼요.";
    }
    void aFailedSaveKeepsTheDialogOpenAndSaysSo()
    {
        QFETCH(bool, korean);
        QFETCH(QString, line);
        const QString settings = SettingsStore->settingsFile();
        // Three steps put a file where the settings folder belongs: remove the folder with its
        // contents, make sure its parent exists, then create a file under the folder's name. The
        // settings file then has no folder to be written into.
        QDir(QFileInfo(settings).absolutePath()).removeRecursively();
        QDir().mkpath(QFileInfo(QFileInfo(settings).absolutePath()).absolutePath());
        QFile blocker(QFileInfo(settings).absolutePath());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // the folder's place is taken by a file
        blocker.close();
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        auto* notice = findControl<PLabel>(&dialog, "lblSAVEFAILED");
        QVERIFY(!notice->isVisible());
        clickOn(findControl<picbtn>(&dialog, "btnpENGLISH"));
        // Both rows click a help flag, though English is already chosen in one of them, so they
        // take the same path to OK.
        clickOn(findControl<picbtn>(&dialog, korean ? "btnpKOREAN" : "btnpENGHELP"));

        QTemporaryFile errors;
        // The temporary file must be open before its handle can stand in for standard error.
        QVERIFY(errors.open());
        // Flushing first sends text already buffered to the real stream, not into the file. The
        // duplicate keeps the real stream reachable while descriptor 2 points elsewhere.
        std::fflush(stderr);
        const int savedStderr = ::dup(2);
        ::dup2(errors.handle(), 2);
        // No check stands between redirecting and restoring, because a failing one would return
        // early and leave standard error pointing at the temporary file.
        clickOn(findControl<picbtn>(&dialog, "btnpOK"));
        // Pushes out what the click wrote while descriptor 2 still leads to the file; after the
        // switch back it would miss it.
        std::fflush(stderr);
        ::dup2(savedStderr, 2);
        ::close(savedStderr);

        QVERIFY(dialog.isVisible());
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), line);
        // The notice has to end above the OK button, so that the line does not cover it.
        QVERIFY(notice->geometry().bottom() < findControl<picbtn>(&dialog, "btnpOK")->geometry().top());
        // The redirected descriptor shares its file position with this handle, so writing has
        // moved it to the end; reading must start again from 0.
        errors.seek(0);
        QVERIFY2(QString::fromLocal8Bit(errors.readAll()).contains(line), "the line is not on stderr");
        QCOMPARE(stored("LANGUAGE"), QString("<none>"));
        // The menu follows the chosen language although nothing was stored, because after a failed
        // save the texts use the run-time value.
        QCOMPARE(findControl<PLabel>(menu(), "lblALPHABET")->text(), korean ? QString("알파벳") : "Learn the Alphabet");

        clickOn(findControl<picbtn>(&dialog, "btnpCANCEL"));
        QVERIFY(!dialog.isVisible());
        // After a failed save Close does not put the opening values back, unlike in the tests
        // above. The word set started as AMERICAN, so ENGLISH shows that the new choice was kept.
        QCOMPARE(WordVariant, QString("ENGLISH"));
        QCOMPARE(HelpLanguage, korean ? QString("KOREAN") : "ENGLISH");
        // Frees the folder's name again by removing the blocking file.
        QFile::remove(QFileInfo(settings).absolutePath());
    }

    // The dialog opens centred on the frame, as the About box does.
    void opensCentredOnTheFrame()
    {
        // The dialog is not shown here, so its place must already be set when the constructor
        // returns.
        frmLANGUAGE dialog(m_frame);
        QCOMPARE(dialog.geometry().center(), m_frame->geometry().center());
    }

    void clickingTheChosenFlagAgainChangesNothing()
    {
        // Set before the dialog is built, so the frame stands on the American flag from the start
        // and the click below picks the same choice again.
        WordVariant = "AMERICAN";
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        auto* frame = findControl<PShape>(&dialog, "shpLANGSEL");
        const QPoint before = frame->pos();
        clickOn(findControl<picbtn>(&dialog, "btnpAMERICAN"));
        QCOMPARE(frame->pos(), before);
        QCOMPARE(WordVariant, QString("AMERICAN"));
    }

    void aRestartReadsTheStoredChoice()
    {
        {
            // The inner block destroys the dialog before the restart is imitated, so nothing it
            // holds can carry the choice over.
            frmLANGUAGE dialog(m_frame);
            dialog.show();
            clickOn(findControl<picbtn>(&dialog, "btnpENGLISH"));
            clickOn(findControl<picbtn>(&dialog, "btnpKOREAN"));
            clickOn(findControl<picbtn>(&dialog, "btnpOK"));
        }
        // Both values are set to the opposite of what was stored. If the start-up step did not
        // read the store, the checks below would find these instead.
        WordVariant = "AMERICAN";
        HelpLanguage = "ENGLISH";
        initialiseSharedState(); // what a new run does at start-up
        QCOMPARE(WordVariant, QString("ENGLISH"));
        QCOMPARE(HelpLanguage, QString("KOREAN"));
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
    }

    // A school's "lockLanguage": the dialog opened from the menu shows the choices, but the flags
    // change nothing and OK stores nothing. Without the key the flags work as designed.
    void lockedByTheSchool_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("locked") << true;
        QTest::newRow("not locked") << false;
    }
    void lockedByTheSchool()
    {
        QFETCH(bool, locked);
        // Set before the menu button is clicked, as the dialog gets its lock when it is opened
        // from there.
        currentRunOptions().lockLanguage = locked;
        const QString words = WordVariant;
        // Picks the flag that is not the current choice, so an unlocked click must change
        // WordVariant and a locked one visibly does not.
        const QString other = words == "ENGLISH" ? "btnpAMERICAN" : "btnpENGLISH";
        bool seen = false;
        // The click on the menu button does not return while the modal dialog is open. The timer
        // is therefore set first and fires inside the dialog's own event loop; the locals it
        // captures by reference are still alive then.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<frmLANGUAGE*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stays false if no language dialog came up or if its lock differs from the row, so
            // one check after the click covers both.
            seen = dialog->choicesLocked() == locked;
            clickOn(findControl<picbtn>(dialog, other));
            clickOn(findControl<picbtn>(dialog, "btnpKOREAN"));
            // OK also ends the modal dialog; without this click the test would wait in it.
            clickOn(findControl<picbtn>(dialog, "btnpOK"));
        });
        clickOn(findControl<picbtn>(menu(), "btnpLANGUAGE"));
        // The options are shared by the whole run, so they are reset before the first check: a
        // failing check returns at once and would leave the lock on for later tests.
        currentRunOptions() = RunOptions();
        QVERIFY(seen);
        // One comparison serves both rows: the word set must be unchanged when locked and changed
        // when not.
        QCOMPARE(WordVariant == words, locked);
        QCOMPARE(stored("HELP"), locked ? QString("<none>") : QString("KOREAN"));
        QCOMPARE(findControl<picbtn>(menu(), "btnpLANGUAGE")->CAPTION(), locked ? QString("Language") : QString("언어타입"));
    }

    void theMenuOpensTheDialog()
    {
        // Must be set before the click below, which blocks until the dialog is closed. Cancelling
        // from the timer is what lets it return.
        QTimer::singleShot(0, this, [] {
            if (auto* dialog = qobject_cast<frmLANGUAGE*>(QApplication::activeModalWidget()))
                clickOn(findControl<picbtn>(dialog, "btnpCANCEL"));
        });
        clickOn(findControl<picbtn>(menu(), "btnpLANGUAGE"));
        // Reached after the dialog has closed, so no modal window may be left and the menu must
        // still be showing.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(menu()->isVisible());
    }
};

PELLARO_TEST_MAIN(TestLanguageDialog)
#include "test_languagedialog.moc"
