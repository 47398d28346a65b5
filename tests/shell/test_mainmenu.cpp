// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu, the About box and the main frame: texts in both languages, hover colours,
// the activity buttons, the links handed to the opener, and closing the frame with a lesson,
// a dialog and a sound still running.

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "content/Pictures.h"
#include "content/Sounds.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/FormCatalogue.h"
#include "shell/Startup.h"
#include "shell/frmABOUTPELLARO.h"
#include "shell/frmMAINMENU.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

// One call exactly as the opener received it. Both strings are kept unchanged, so a test can tell
// a link sent with the operation "OPEN" from one sent with an empty operation.
struct LinkCall {
    QString target;
    QString operation;
};

// The store takes ownership of the opener through a unique_ptr, while the list stays with the
// test. Only a raw pointer to the list is kept, so the list must be alive whenever open() runs.
class RecordingLinkOpener : public LinkOpener {
public:
    explicit RecordingLinkOpener(QList<LinkCall>* calls) : m_calls(calls) { }
    void open(const QString& target, const QString& operation) override { *m_calls << LinkCall { target, operation }; }

private:
    QList<LinkCall>* m_calls;
};

// A lesson stand-in: treats the frame's close request like its close button, which goes back
// to the main menu, as the lessons do.
class FakeLesson : public ChildForm {
public:
    explicit FakeLesson(QWidget* frame) : ChildForm(frame, QStringLiteral("frmLESSALPH"), 10020, 8235) { }
    // Read after the close to check that the frame asks the lesson only once. This works because
    // the form is deleted later from the event loop, not during the close itself.
    int closeRequests = 0;

protected:
    // The menu is asked for before the event is accepted, at a moment when the frame itself is
    // closing. The frame has to ignore that request, or currentForm() would hold a new menu after
    // the close.
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        showChildForm(kMainMenuForm);
        event->accept();
    }
};

// Notes the name of every window it watches as the window is hidden.
class HideRecorder : public QObject {
public:
    explicit HideRecorder(QStringList* hidden) : m_hidden(hidden) { }
    // Returning false passes the event on, so watching a window does not change how it hides. The
    // name is read at the moment of hiding, so a window needs its object name before that.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            *m_hidden << watched->objectName();
        return false;
    }

private:
    QStringList* m_hidden;
};

QPoint centre(QWidget* w)
{
    return w->rect().center();
}

} // namespace

// Each test works on a frame built by init() and taken down by cleanup(). The program end is
// replaced by a function that only notes its code, so closing the frame returns to the test and
// the frame object can still be examined. Only realEndingInsideNestedLoops() lets a program really
// end, and it uses a separate process for that.
class TestMainMenu : public QObject {
    Q_OBJECT
private:
    // Gets one entry for each time the frame ends the program. Comparing it with a list holding a
    // single 0 therefore checks the code and also that the end came exactly once.
    QList<int> m_exitCodes;
    std::unique_ptr<mdiPROGMAIN> m_frame;

    // Null when the frame shows no form or a form of another class. It asks the frame on each call
    // because the menu object can be replaced; tests that need the old menu across a close hold it
    // in a QPointer.
    frmMAINMENU* shownMenu() { return qobject_cast<frmMAINMENU*>(m_frame->currentForm()); }

    // Changes the stored setting only. A menu already on screen needs RefreshText() to follow it,
    // while a form created afterwards picks it up by itself.
    void storeHelp(const QString& help)
    {
        SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), QStringLiteral("HELP"), help);
    }

    // Pixels of the caption as the menu draws it: how many are yellow and how many are a dark
    // blue edge (neither occurs in the cream background or in plain black text).
    QPair<int, int> captionInk(PLabel* label)
    {
        // The menu is grabbed, not the label, so the picture includes the background behind the
        // text. The label's geometry is in its parent's coordinates, so this works for labels that
        // are direct children of the menu.
        const QImage image = shownMenu()->grab(label->geometry()).toImage();
        int yellow = 0, edge = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts once at most, with yellow tested first. Pure yellow (255, 255, 0)
                // is yellow; (20, 20, 80) is edge, as 80 is above 20 + 20 and below 140; a
                // smoothed grey such as (100, 100, 100) is neither, as its blue does not exceed
                // its red.
                if (c.red() > 200 && c.green() > 200 && c.blue() < 80)
                    ++yellow;
                else if (c.blue() > c.red() + 20 && c.blue() < 140 && c.green() < 90)
                    ++edge;
            }
        return { yellow, edge };
    }

private slots:
    void init()
    {
        useFreshConfig();
        initialiseSharedState();
        installRecordingSound();
        m_exitCodes.clear();
        // Installed before the frame exists, so no close during a test can stop the test process.
        mdiPROGMAIN::setProgramEnd([this](int code) { m_exitCodes << code; });
        m_frame = std::make_unique<mdiPROGMAIN>();
        m_frame->load();
        // A failed check in init() makes Qt Test skip the test function, so the tests can use
        // m_frame without checking it first.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        // What waits for the first frame (the icon, the highlighted faces) follows it at once.
        QTRY_VERIFY(!m_frame->windowIcon().isNull());
    }
    void cleanup()
    {
        m_frame.reset();
        // Carries out pending deleteLater() requests at once, without waiting for an event loop,
        // so forms closed by this test are gone before the recorded end is taken away and the next
        // test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiPROGMAIN::setProgramEnd(nullptr);
    }

    void frameHasFixedSizeAndShowsTheMenu()
    {
        QCOMPARE(m_frame->windowTitle(), QString("Pellaro"));
        QCOMPARE(m_frame->size(), QSize(670, 560));
        // A minimum and a maximum equal to the size leave no room for resizing, and the missing
        // maximise button closes the other way to change it.
        QCOMPARE(m_frame->minimumSize(), QSize(670, 560));
        QCOMPARE(m_frame->maximumSize(), QSize(670, 560));
        QVERIFY(!(m_frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_frame->windowIcon().isNull());
        QVERIFY(shownMenu());
        // The menu fills the frame from its top left corner, so a point has the same coordinates
        // in both. The background check in dressing() depends on this when it samples a grab of
        // the frame.
        QCOMPARE(shownMenu()->geometry(), QRect(0, 0, 670, 560));
        QVERIFY(shownMenu()->isVisible());
    }

    void menuTexts_data()
    {
        QTest::addColumn<QString>("help");
        // The order must match the name lists in menuTexts(), which pairs them by index:
        // captions[2] belongs to lblMATCHINGPAIR and btnpPAIRS.
        QTest::addColumn<QStringList>("captions"); // alphabet, words, pairs, pictures, writing
        QTest::addColumn<QStringList>("buttons"); // about, exit, language
        QTest::newRow("English") << "ENGLISH"
                                 << QStringList { "Learn the Alphabet", "Learn Great Words", "Find a Matching Pair",
                                        "Pictures And Words", "Help To Write Letters" }
                                 << QStringList { "About", "Exit the Program", "Language" };
        QTest::newRow("Korean") << "KOREAN"
                                << QStringList { "알파벳", "주제별 단어", "같은 그림 찾기", "단어 완성하기",
                                       "알파벳 쓰기" }
                                << QStringList { "프로그램 정보", "나가기", "언어타입" };
    }
    void menuTexts()
    {
        QFETCH(QString, help);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, buttons);
        storeHelp(help);
        // Switches the language of the menu already on screen. The case of a menu shown after the
        // setting changed is covered by freshMenuUsesStoredLanguage().
        shownMenu()->RefreshText();
        const QStringList labels { "lblALPHABET", "lblLEARNWORDS", "lblMATCHINGPAIR", "lblPICTSWORDS",
            "lblWRITELETTER" };
        const QStringList activityButtons { "btnpALPHABET", "btnpWORDS", "btnpPAIRS", "btnpPICANDWORDS",
            "btnpWRITEALONG" };
        for (int i = 0; i < labels.size(); ++i) {
            auto* label = findControl<PLabel>(shownMenu(), labels[i]);
            auto* button = findControl<picbtn>(shownMenu(), activityButtons[i]);
            QVERIFY(label && button);
            QCOMPARE(label->text(), captions[i]);
            QCOMPARE(button->ToolTip(), captions[i]);
            // Sized to its text, which fits, and centred under its button.
            QCOMPARE(label->size(), label->sizeHint());
            // Label widths vary with text and font, and integer centres round down, so a small
            // difference is allowed: under a button centred at x = 100 the label's centre may lie
            // from 94 to 106.
            QVERIFY(qAbs(label->geometry().center().x() - button->geometry().center().x()) <= 6);
            QVERIFY(shownMenu()->rect().contains(label->geometry()));
        }
        const QStringList textButtons { "btnpABOUT", "btnpCLOSEPROGRAM", "btnpLANGUAGE" };
        for (int i = 0; i < textButtons.size(); ++i) {
            auto* button = findControl<picbtn>(shownMenu(), textButtons[i]);
            QVERIFY(button);
            QCOMPARE(button->CAPTION(), buttons[i]);
            QCOMPARE(button->ToolTip(), buttons[i]);
        }
    }

    void freshMenuUsesStoredLanguage()
    {
        storeHelp(QStringLiteral("KOREAN"));
        // RefreshText() is left out on purpose, since showing the menu by its form id has to be
        // enough. shownMenu() is asked again afterwards because the frame may then hold another
        // object.
        m_frame->showForm(kMainMenuForm);
        QCOMPARE(findControl<PLabel>(shownMenu(), "lblALPHABET")->text(), QString("알파벳"));
    }

    void dressing()
    {
        const QStringList shapes { "shpShape2(0)", "shpShape2(4)", "shpShape3(0)", "shpShape3(4)" };
        for (const QString& name : shapes)
            QVERIFY2(findControl<PShape>(shownMenu(), name), qPrintable(name));
        // Both shapes measure 2985 by 1950 in twRect's units, and the second lies 45 further right
        // and 45 further down (360 - 315 and 2025 - 1980).
        QCOMPARE(findControl<PShape>(shownMenu(), "shpShape2(0)")->geometry(), twRect(315, 1980, 2985, 1950));
        QCOMPARE(findControl<PShape>(shownMenu(), "shpShape3(0)")->geometry(), twRect(360, 2025, 2985, 1950));
        QVERIFY(findControl<PLine>(shownMenu(), "lneLine1"));
        // The menu shows its own background picture where no control covers it.
        const QImage shown = m_frame->grab().toImage();
        const QImage background = resourcePicture("DIALOG", "MAIN")->toImage();
        // Each point is read at the same coordinates in the frame and in the picture, so the
        // picture must be drawn unscaled from the corner. If a control is moved over one of these
        // points, choose another point.
        for (const QPoint at : { QPoint(335, 300), QPoint(100, 60), QPoint(600, 20) })
            QCOMPARE(shown.pixelColor(at), background.pixelColor(at));
        for (const char* name : { "btnpABOUT", "btnpLANGUAGE", "btnpCLOSEPROGRAM" })
            QCOMPARE(findControl<picbtn>(shownMenu(), name)->PictureNormal().size(), QSize(140, 39));
        for (const char* name : { "btnpALPHABET", "btnpWORDS", "btnpPAIRS", "btnpPICANDWORDS", "btnpWRITEALONG" }) {
            auto* button = findControl<picbtn>(shownMenu(), name);
            QCOMPARE(button->PictureNormal().size(), QSize(100, 75));
            QCOMPARE(button->PictureHLight().size(), QSize(100, 75));
            // Equal sizes would also hold if both states used one picture, and then hovering would
            // change nothing. The pixmaps are converted to images because images can be compared
            // pixel by pixel.
            QVERIFY(button->PictureNormal().toImage() != button->PictureHLight().toImage());
        }
    }

    void hoverColours_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("alphabet") << "btnpALPHABET"
                                  << "lblALPHABET";
        QTest::newRow("words") << "btnpWORDS"
                               << "lblLEARNWORDS";
        QTest::newRow("pairs") << "btnpPAIRS"
                               << "lblMATCHINGPAIR";
        QTest::newRow("pictures and words") << "btnpPICANDWORDS"
                                            << "lblPICTSWORDS";
        QTest::newRow("write-along") << "btnpWRITEALONG"
                                     << "lblWRITELETTER";
    }
    void hoverColours()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        auto* b = findControl<picbtn>(shownMenu(), button);
        auto* l = findControl<PLabel>(shownMenu(), label);
        QVERIFY(b && l);
        QCOMPARE(l->color(), QColor(Qt::black));
        QCOMPARE(captionInk(l), qMakePair(0, 0)); // plain black at rest: neither yellow nor edged
        QTest::mouseMove(b, centre(b));
        // Polls while events are handled, because the colour changes only after the button has
        // noticed the pointer.
        QTRY_COMPARE(l->color(), QColor(0xFF, 0xFF, 0x00));
        // The yellow caption is edged in a dark colour, so it reads on the cream background.
        const QPair<int, int> ink = captionInk(l);
        // The limit of 30 keeps a caption that was barely painted from passing. The edge must
        // exceed half the yellow count: with 100 yellow pixels at least 51 edge pixels are needed.
        QVERIFY2(ink.first > 30 && ink.second > ink.first / 2,
            qPrintable(QStringLiteral("%1 yellow, %2 dark edge pixels").arg(ink.first).arg(ink.second)));
        // Moving within the button must not end the highlight, so the colour is compared directly
        // instead of being waited for.
        QTest::mouseMove(b, centre(b) + QPoint(5, 3));
        QCOMPARE(l->color(), QColor(0xFF, 0xFF, 0x00));
        // Moves the pointer to a corner of the menu, outside the button, which counts as leaving
        // it. That corner has to stay free of buttons.
        QTest::mouseMove(shownMenu(), QPoint(5, 5));
        QTRY_COMPARE(l->color(), QColor(Qt::black));
        QCOMPARE(captionInk(l), qMakePair(0, 0));
        // The other captions never changed.
        for (PLabel* other : shownMenu()->findChildren<PLabel*>())
            QCOMPARE(other->color(), QColor(Qt::black));
    }

    void activityButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<FormId>("form");
        QTest::newRow("alphabet") << "btnpALPHABET" << frmLESSALPH::kFormId;
        QTest::newRow("words") << "btnpWORDS" << frmLESSWRDM::kFormId;
        QTest::newRow("pairs") << "btnpPAIRS" << frmLESSPAIR::kFormId;
        QTest::newRow("pictures and words") << "btnpPICANDWORDS" << frmLESSPCWD::kFormId;
        QTest::newRow("write-along") << "btnpWRITEALONG" << frmLESSWRIT::kFormId;
    }
    void activityButtons()
    {
        QFETCH(QString, button);
        QFETCH(FormId, form);
        // A successful click replaces the menu and deletes it later, so a plain pointer would
        // dangle in the checks below; the QPointer turns null instead.
        QPointer<frmMAINMENU> menu = shownMenu();
        auto* b = findControl<picbtn>(menu, button);
        QVERIFY(b);
        // Creates the form once only to learn its object name, and whether there is such a form at
        // all, since null means there is none. It is destroyed before the click so that it cannot
        // be mistaken for the form the frame opens.
        std::unique_ptr<ChildForm> probe(createChildForm(form, m_frame.get()));
        const QString formName = probe ? probe->objectName() : QString();
        probe.reset();
        clickOn(b);
        if (formName.isEmpty()) {
            // No such activity yet: the menu stays.
            QCOMPARE(m_frame->currentForm(), menu.data());
            QVERIFY(!menu->isClosed());
            QSKIP("activity not part of the program yet");
        }
        QVERIFY(m_frame->currentForm());
        QCOMPARE(m_frame->currentForm()->objectName(), formName);
        // Two states are accepted right after the click: the menu is already deleted, or it is
        // closed and waiting for deletion. The next check runs the event loop until it is really
        // gone.
        QVERIFY(!menu || menu->isClosed());
        QTRY_VERIFY(!menu);
    }

    void aboutTexts()
    {
        frmABOUTPELLARO about(shownMenu());
        QCOMPARE(about.windowTitle(), QString("About"));
        // The box is built from the menu but its parent is the frame, so its lifetime is not tied
        // to a menu that may be replaced.
        QCOMPARE(about.parentWidget(), m_frame.get());
        QCOMPARE(about.size(), QSize(668, 463));
        QCOMPARE(findControl<PLabel>(&about, "lblVersion1_0")->text(), QString("Version: 2.005.001"));
        QCOMPARE(findControl<PLabel>(&about, "lblTHANKYOU")->text(),
            QString("A big thank you to all involved at the websites contents above. With out their "
                    "brilliant talent and inspiration this program could not be made.  "));
        QCOMPARE(findControl<PLabel>(&about, "Label6")->text(), QString("Pellaro"));
        QCOMPARE(findControl<PLabel>(&about, "Label1")->text(), QString("View Website"));
        QCOMPARE(findControl<PLabel>(&about, "Label1")->toolTip(), frmABOUTPELLARO::webAddress());
        QCOMPARE(findControl<PLabel>(&about, "lblEMAIL")->toolTip(), QString(PELLARO_SUPPORT_MAIL));
        // The program's maker, whatever the build was configured with.
        QCOMPARE(
            findControl<PLabel>(&about, "lblCOPYRIGHT")->text(), QString("Copyright \u00A9 Quorvel Software Dev."));
        QCOMPARE(findControl<picbtn>(&about, "btnpOK")->CAPTION(), QString("OK"));
        QCOMPARE(findControl<picbtn>(&about, "btnpOK")->PictureNormal().size(), QSize(140, 39));
        // Both links show the program's own hand pointer, not the system's.
        const QPixmap hand = handCursor().pixmap();
        for (const char* link : { "Label1", "lblEMAIL" }) {
            const QCursor cursor = findControl<PLabel>(&about, link)->cursor();
            // A cursor made from a pixmap reports BitmapCursor, while the system's hand would
            // report PointingHandCursor. The picture is compared afterwards to tell this hand from
            // other bitmap cursors.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().toImage(), hand.toImage());
        }
        // Six credits, none cut off by the window's edge, and every label inside the window.
        for (int i = 0; i < 6; ++i) {
            auto* credit = findControl<PLabel>(&about, QStringLiteral("lblCREDIT(%1)").arg(i));
            QVERIFY(credit);
            QCOMPARE(credit->text(), frmABOUTPELLARO::creditNames().at(i));
        }
        for (PLabel* label : about.findChildren<PLabel*>())
            QVERIFY2(about.rect().contains(label->geometry()), qPrintable(label->objectName()));
        QVERIFY(!findControl<QLabel>(&about, "imgNPLOGO")->pixmap().isNull());
    }

    void aboutTextsInKorean()
    {
        storeHelp(QStringLiteral("KOREAN"));
        frmABOUTPELLARO about(shownMenu());
        QCOMPARE(findControl<picbtn>(&about, "btnpOK")->CAPTION(), QString("확인"));
    }

    void aboutLinks()
    {
        QList<LinkCall> calls;
        // The box sends its links through the shared SettingsStore, so an opener placed there
        // receives both clicks and no browser or mail program is started.
        SettingsStore->setLinkOpener(std::make_unique<RecordingLinkOpener>(&calls));
        frmABOUTPELLARO about(shownMenu());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        clickOn(findControl<PLabel>(&about, "Label1"));
        clickOn(findControl<PLabel>(&about, "lblEMAIL"));
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].target, QString(PELLARO_WEB_HOST "/pellaro/"));
        QVERIFY(calls[0].target.startsWith("www."));
        QVERIFY(calls[0].target.endsWith("/pellaro/"));
        QCOMPARE(calls[0].operation, QString("OPEN"));
        QCOMPARE(calls[1].target, QString("mailto:" PELLARO_SUPPORT_MAIL));
        QCOMPARE(calls[1].operation, QString());
    }

    void aboutOpensModalFromMenuAndOkCloses()
    {
        QPointer<QDialog> seen;
        bool opened = false;
        // The click on About does not return while the modal box is open. The checks are therefore
        // queued first and run inside the box's own event loop.
        QTimer::singleShot(0, this, [&] {
            seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            opened = true;
            QVERIFY(seen);
            QCOMPARE(seen->objectName(), QString("frmABOUTPELLARO"));
            auto* ok = seen->findChild<picbtn*>("btnpOK");
            // Closes the box, which ends its modal loop and lets the click on About below return.
            clickOn(ok);
        });
        auto* about = findControl<picbtn>(shownMenu(), "btnpABOUT");
        clickOn(about);
        // Shows that the queued function ran. A failed QVERIFY inside the lambda leaves only the
        // lambda, so the test itself carries on to this point.
        QVERIFY(opened);
        QVERIFY(!seen); // destroyed when it closed
        QVERIFY(shownMenu() && !shownMenu()->isClosed());
        QVERIFY(m_exitCodes.isEmpty());
    }

    void exitButtonEndsProgram()
    {
        QPointer<frmMAINMENU> menu = shownMenu();
        auto* exit = findControl<picbtn>(menu, "btnpCLOSEPROGRAM");
        clickOn(exit);
        // The recorded end returns to the frame instead of stopping the process, so the state left
        // behind can be checked: frame hidden, no current form, menu closed or already deleted.
        QCOMPARE(m_exitCodes, QList<int> { 0 });
        QVERIFY(!m_frame->isVisible());
        QVERIFY(!m_frame->currentForm());
        QVERIFY(!menu || menu->isClosed());
    }

    void closeWithLessonAndDialogOpen()
    {
        auto* lesson = new FakeLesson(m_frame.get());
        // Separates closed from destroyed: the pointer must still be set just after the dialog
        // returns and become null only once the event loop has run.
        QPointer<FakeLesson> watch = lesson;
        m_frame->showForm(lesson);
        QCOMPARE(m_frame->currentForm(), lesson);

        // A feedback dialog of the lesson runs its modal loop while the frame closes.
        QDialog dialog(m_frame.get());
        dialog.setObjectName(QStringLiteral("frmMSGCRECT"));
        // Fires inside exec(), so the frame closes with the dialog's loop still on the call stack.
        // That exec() returns at all shows that the close ended the dialog. The dialog is a local
        // object, so the frame may close it but must not delete it.
        QTimer::singleShot(0, this, [&] { m_frame->close(); });
        const int result = dialog.exec();

        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_exitCodes, QList<int> { 0 });
        QVERIFY(watch);
        QCOMPARE(watch->closeRequests, 1);
        QVERIFY(watch->isClosed());
        // The lesson's way back to the menu opened nothing while the frame was closing.
        QVERIFY(!m_frame->currentForm());
        QVERIFY(!m_frame->isVisible());
        QTRY_VERIFY(!watch);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        // A second close request does not end the program twice.
        m_frame->close();
        QCOMPARE(m_exitCodes, QList<int> { 0 });
    }

    void closeUnloadsWindowsInOrder()
    {
        // Windows open in a different order from the one they are unloaded in.
        QStringList hidden;
        // Declared before the windows, so it is destroyed after them and is still there for hide
        // events sent while they are deleted.
        HideRecorder recorder(&hidden);
        std::vector<std::unique_ptr<QWidget>> windows;
        for (const char* name : { "frmTOOLTIP", "frmMSGWRONG", "frmLANGUAGE", "frmABOUTPELLARO" }) {
            // The tooltip has no parent and the dialogs belong to the frame, so the close has to
            // reach both kinds. The vector deletes the dialogs before cleanup() destroys their
            // parent, so none is deleted twice.
            QWidget* window =
                QString(name) == "frmTOOLTIP" ? new QWidget(nullptr, Qt::ToolTip) : new QDialog(m_frame.get());
            window->setObjectName(name);
            window->installEventFilter(&recorder);
            window->show();
            windows.emplace_back(window);
        }
        m_frame->close();
        QCOMPARE(hidden, (QStringList { "frmABOUTPELLARO", "frmLANGUAGE", "frmMSGWRONG", "frmTOOLTIP" }));
        QCOMPARE(m_exitCodes, QList<int> { 0 });
    }

    void closeWhileSoundPlaysAndAboutOpen()
    {
        QPointer<frmMAINMENU> menu = shownMenu();
        auto* recorder = installRecordingSound();
        QPointer<QDialog> about;
        // Runs while the sound counts as playing. At the close the stack holds the menu's click,
        // the About box's modal loop, the timer, EffectClick() and this function, and all of them
        // have to unwind cleanly.
        recorder->duringPlay = [&](const QString&) {
            about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            m_frame->close();
        };
        // Queued before the box opens, because the next line blocks until the box is closed; the
        // timer then fires in the box's loop.
        QTimer::singleShot(0, this, [&] { EffectClick(); });
        runAboutDialogFromMenu();
        QCOMPARE(m_exitCodes, QList<int> { 0 });
        QVERIFY(recorder->played.size() == 1);
        QVERIFY(about.isNull()); // the About box closed and was destroyed by its opener
        QVERIFY(!menu || menu->isClosed());
    }

    // The program's own ending, in a process of its own: it ends at once with code 0 from inside
    // a sound played in a modal dialog's loop, and the setting saved before is on disk.
    void realEndingInsideNestedLoops()
    {
        QTemporaryDir config;
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the child process at a folder of its own, so its settings file can be read
        // afterwards and the user's real settings are left alone.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(FRAME_EXIT_PROBE), {});
        // A process stuck in one of its nested loops fails here after 30 seconds instead of
        // holding up the whole test run.
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        // Exit code 0 alone would also fit a probe that stopped before it ever closed the frame,
        // so its output has to confirm how far it came.
        QVERIFY(output.contains("closing"));
        QVERIFY2(!output.contains("returned"), qPrintable(output));
        QFile settings(config.path() + QStringLiteral("/Pellaro/settings.json"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("KOREAN"));
    }

private:
    // Blocks for as long as the About box is open. Whatever should happen during that time has to
    // be queued before the call.
    void runAboutDialogFromMenu()
    {
        auto* button = findControl<picbtn>(shownMenu(), "btnpABOUT");
        clickOn(button);
    }
};

PELLARO_TEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
