// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the accessibility tree: Enter, Space and letter keys do what a click does
// (same sounds in the same order, same state afterwards), Escape in every window, Tab in
// reading order over picture buttons and match-pairs cards, arrows between neighbours, M and
// Ctrl+M for the sound, the focus ring only for keyboard users, and every picture button a named
// button with a press action.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QTimer>

#include "content/Sounds.h"
#include "controls/FocusRing.h"
#include "controls/FormKit.h"
#include "controls/GifView.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/PairCard.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/KeyboardControl.h"
#include "shell/RunOptions.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

// What a learner sees of a form: every label's text and every button's enabled state.
QStringList snapshot(QWidget* form)
{
    QStringList seen;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && label->objectName() != QLatin1String("lblWORDS"))
            seen << label->objectName() + '=' + label->text();
    for (picbtn* button : form->findChildren<picbtn*>())
        seen << button->objectName() + (button->buttonEnabled() ? "+" : "-");
    for (GifView* view : form->findChildren<GifView*>())
        seen << view->objectName() + '=' + view->locationPath();
    return seen;
}

void key(QWidget* target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(target, Qt::Key(k), mods);
}

// The control that has the focus: a card, or the picture button whose face has it.
QString focusedName(QWidget* window)
{
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (qobject_cast<PairCard*>(focus))
        return focus->objectName();
    return focus && focus->parentWidget() ? focus->parentWidget()->objectName() : QString();
}

// The widget that takes the focus for `control`: a picture button's face, a card itself.
QWidget* focusTaker(QWidget* control)
{
    auto* button = qobject_cast<picbtn*>(control);
    return button ? button->faceWidget() : control;
}

} // namespace

class TestKeyboard : public FrameTest {
    Q_OBJECT

    ChildForm* open(FormId id)
    {
        Random::seed(7);
        m_frame->showForm(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sound->played.clear();
        return m_frame->currentForm();
    }
    picbtn* button(const QString& name) { return findControl<picbtn>(m_frame->currentForm(), name); }

private slots:
    void initTestCase() { initialiseSharedState(); }
    void init()
    {
        FrameTest::init();
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        FocusRing::setShown(false);
    }

    // Enter, Space and the letter key give the sounds of a click, in its order, and leave the
    // form as the click does.
    void keyboardPressesLikeAClick_data()
    {
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("letterKey");
        QTest::newRow("alphabet B") << frmLESSALPH::kFormId << "btnpLETTERS(1)" << int(Qt::Key_B);
        QTest::newRow("alphabet Z") << frmLESSALPH::kFormId << "btnpLETTERS(25)" << int(Qt::Key_Z);
        QTest::newRow("write-along C") << frmLESSWRIT::kFormId << "btnpLETTERS(2)" << int(Qt::Key_C);
        QTest::newRow("pictures and words E") << frmLESSPCWD::kFormId << "btnpLETTERS(4)" << int(Qt::Key_E);
        QTest::newRow("pictures and words Q") << frmLESSPCWD::kFormId << "btnpLETTERS(16)" << int(Qt::Key_Q);
    }
    void keyboardPressesLikeAClick()
    {
        QFETCH(FormId, form);
        QFETCH(QString, tile);
        QFETCH(int, letterKey);
        const QStringList opened = snapshot(open(form));
        clickOn(button(tile));
        const QStringList clickSounds = m_sound->played;
        const QStringList clickState = snapshot(m_frame->currentForm());
        QVERIFY(clickState != opened);
        for (int k : { int(Qt::Key_Return), int(Qt::Key_Space), letterKey }) {
            open(form);
            picbtn* target = button(tile);
            target->faceWidget()->setFocus();
            key(k == letterKey ? m_frame->currentForm() : target->faceWidget(), k);
            QCOMPARE(m_sound->played, clickSounds);
            QCOMPARE(snapshot(m_frame->currentForm()), clickState);
        }
    }

    // A held key is one press; a disabled tile is not pressed by its letter.
    void autoRepeatAndDisabledTiles()
    {
        ChildForm* form = open(frmLESSPCWD::kFormId);
        picbtn* e = button("btnpLETTERS(4)");
        key(form, Qt::Key_E);
        QVERIFY(!e->buttonEnabled());
        const QStringList state = snapshot(form);
        m_sound->played.clear();
        key(form, Qt::Key_E);
        QCOMPARE(snapshot(form), state);
        QVERIFY(m_sound->played.isEmpty());
        picbtn* f = button("btnpLETTERS(5)");
        f->faceWidget()->setFocus();
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(f->faceWidget(), &repeat);
        QVERIFY(f->buttonEnabled());
    }

    // Escape presses the form's Close/EXIT button: every activity goes back to the main menu,
    // the quiz to the words menu.
    void escapeInEveryForm_data()
    {
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("after");
        QTest::newRow("alphabet") << frmLESSALPH::kFormId << "frmMAINMENU";
        QTest::newRow("words menu") << frmLESSWRDM::kFormId << "frmMAINMENU";
        QTest::newRow("words quiz") << frmLESSWRDS::kFormId << "frmLESSWRDM";
        QTest::newRow("pictures and words") << frmLESSPCWD::kFormId << "frmMAINMENU";
        QTest::newRow("pairs") << frmLESSPAIR::kFormId << "frmMAINMENU";
        QTest::newRow("write-along") << frmLESSWRIT::kFormId << "frmMAINMENU";
    }
    void escapeInEveryForm()
    {
        QFETCH(FormId, form);
        QFETCH(QString, after);
        SubjectKey = "ANIMALS";
        ChildForm* shown = open(form);
        key(shown, Qt::Key_Escape);
        QCOMPARE(m_frame->currentForm()->objectName(), after);
        QCOMPARE(m_programEnds, 0);
    }
    // On the main menu Escape does nothing, however often a child presses it: from a lesson, two
    // Escapes come back to the menu and stay there. Its Exit button, pressed with Enter, still
    // ends the program.
    void escapeOnTheMainMenuStays()
    {
        ChildForm* alphabet = open(frmLESSALPH::kFormId);
        key(alphabet, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ChildForm* menu = m_frame->currentForm();
        QCOMPARE(menu->objectName(), QString("frmMAINMENU"));
        for (int i = 0; i < 3; ++i)
            key(menu, Qt::Key_Escape);
        QCOMPARE(m_programEnds, 0);
        QCOMPARE(m_frame->currentForm(), menu);
        focusTaker(button("btnpCLOSEPROGRAM"))->setFocus();
        key(focusTaker(button("btnpCLOSEPROGRAM")), Qt::Key_Return);
        QCOMPARE(m_programEnds, 1);
    }

    // Escape in the dialogs the main menu opens: the About box closes, the Languages dialog
    // puts back what it opened with.
    void escapeInTheMenusDialogs()
    {
        open(kMainMenuForm);
        QString seen;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            seen = dialog ? dialog->objectName() : "none";
            if (dialog)
                key(dialog, Qt::Key_Escape);
        });
        clickOn(button("btnpABOUT"));
        QCOMPARE(seen, QString("frmABOUTPELLARO"));
        QVERIFY(!QApplication::activeModalWidget());

        const QString words = WordVariant;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            seen = dialog ? dialog->objectName() : "none";
            if (!dialog)
                return;
            clickOn(findControl<picbtn>(dialog, words == "ENGLISH" ? "btnpAMERICAN" : "btnpENGLISH"));
            key(dialog, Qt::Key_Escape);
        });
        clickOn(button("btnpLANGUAGE"));
        QCOMPARE(seen, QString("frmLANGUAGE"));
        QCOMPARE(WordVariant, words);
    }

    void tabFollowsReadingOrder()
    {
        ChildForm* menu = open(kMainMenuForm);
        const QStringList order { "btnpALPHABET", "btnpPAIRS", "btnpWORDS", "btnpPICANDWORDS", "btnpWRITEALONG",
            "btnpABOUT", "btnpLANGUAGE", "btnpCLOSEPROGRAM" };
        QStringList seen;
        for (int i = 0; i < order.size() + 1; ++i) {
            key(menu, Qt::Key_Tab);
            seen << focusedName(menu);
        }
        QCOMPARE(seen, order + QStringList { order.first() }); // round the window
        key(menu, Qt::Key_Backtab);
        QCOMPARE(focusedName(menu), order.last());
        QVERIFY(FocusRing::isShown());
    }

    // In the match-pairs game Tab goes from the buttons on to the cards, row by row; a card turned
    // with Enter (its photo shows, the click sounds) keeps the focus, and Tab goes on from it to
    // the cards that can still be turned, passing over it.
    void tabReachesTheCards()
    {
        ChildForm* pairs = open(frmLESSPAIR::kFormId);
        const QStringList order { "btnpEXIT", "btnpNEW", "picCARD(7)", "picCARD(1)", "picCARD(9)", "picCARD(3)",
            "picCARD(11)", "picCARD(10)", "picCARD(0)", "picCARD(6)", "picCARD(2)", "picCARD(8)", "picCARD(4)",
            "picCARD(5)" };
        QStringList seen;
        for (int i = 0; i < order.size() + 1; ++i) {
            key(pairs, Qt::Key_Tab);
            seen << focusedName(pairs);
        }
        QCOMPARE(seen, order + QStringList { order.first() });
        key(pairs, Qt::Key_Backtab);
        QCOMPARE(focusedName(pairs), order.last());

        key(pairs, Qt::Key_Tab);
        key(pairs, Qt::Key_Tab);
        key(pairs, Qt::Key_Tab);
        PairCard* turned = findControl<PairCard>(pairs, "picCARD(7)");
        QCOMPARE(focusedName(pairs), turned->objectName());
        key(turned, Qt::Key_Return);
        QVERIFY(turned->imgMATCH->isVisible());
        QVERIFY(!turned->cardEnabled());
        QCOMPARE(m_sound->played, QStringList { "AUDIO/CLICK" });
        QCOMPARE(focusedName(pairs), turned->objectName());
        key(pairs, Qt::Key_Tab);
        QCOMPARE(focusedName(pairs), QString("picCARD(1)"));
        key(pairs, Qt::Key_Backtab);
        QCOMPARE(focusedName(pairs), QString("btnpNEW"));
        seen.clear();
        for (int i = 0; i < order.size() - 1; ++i) {
            key(pairs, Qt::Key_Tab);
            seen << focusedName(pairs);
        }
        QCOMPARE(seen, order.mid(3) + order.mid(0, 2));
    }

    void arrowsMoveToNeighbours_data()
    {
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        QTest::newRow("grid right") << frmLESSALPH::kFormId << "btnpLETTERS(0)" << int(Qt::Key_Right)
                                    << "btnpLETTERS(1)";
        QTest::newRow("grid down") << frmLESSALPH::kFormId << "btnpLETTERS(3)" << int(Qt::Key_Down)
                                   << "btnpLETTERS(16)";
        QTest::newRow("grid up") << frmLESSALPH::kFormId << "btnpLETTERS(16)" << int(Qt::Key_Up) << "btnpLETTERS(3)";
        QTest::newRow("grid left") << frmLESSWRIT::kFormId << "btnpLETTERS(14)" << int(Qt::Key_Left)
                                   << "btnpLETTERS(13)";
        QTest::newRow("menu right") << kMainMenuForm << "btnpALPHABET" << int(Qt::Key_Right) << "btnpPAIRS";
        QTest::newRow("menu down") << kMainMenuForm << "btnpALPHABET" << int(Qt::Key_Down) << "btnpPICANDWORDS";
        QTest::newRow("menu bottom row") << kMainMenuForm << "btnpABOUT" << int(Qt::Key_Right) << "btnpLANGUAGE";
        QTest::newRow("subjects, animals right")
            << frmLESSWRDM::kFormId << "btnpPicword1(0)" << int(Qt::Key_Right) << "btnpPicword1(7)";
        QTest::newRow("subjects, pets right")
            << frmLESSWRDM::kFormId << "btnpPicword1(9)" << int(Qt::Key_Right) << "btnpPicword1(8)";
        QTest::newRow("cards right") << frmLESSPAIR::kFormId << "picCARD(10)" << int(Qt::Key_Right) << "picCARD(0)";
        QTest::newRow("cards down") << frmLESSPAIR::kFormId << "picCARD(1)" << int(Qt::Key_Down) << "picCARD(10)";
        QTest::newRow("cards up to a button") << frmLESSPAIR::kFormId << "picCARD(3)" << int(Qt::Key_Up) << "btnpNEW";
    }
    void arrowsMoveToNeighbours()
    {
        QFETCH(FormId, form);
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        ChildForm* shown = open(form);
        focusTaker(findControl<QWidget>(shown, from))->setFocus();
        key(shown, arrow);
        QCOMPARE(focusedName(shown), to);
    }

    // M switches the sound where M is no letter; Ctrl+M everywhere.
    void muteKeys()
    {
        ChildForm* menu = open(kMainMenuForm);
        key(menu, Qt::Key_M);
        QVERIFY(soundsMuted());
        key(menu, Qt::Key_M);
        QVERIFY(!soundsMuted());
        ChildForm* alphabet = open(frmLESSALPH::kFormId);
        key(alphabet, Qt::Key_M);
        QVERIFY(!soundsMuted());
        QCOMPARE(m_sound->played.value(0), QString("LETTERS/M"));
        key(alphabet, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(soundsMuted());
        m_sound->played.clear();
        key(alphabet, Qt::Key_D);
        QVERIFY(m_sound->played.isEmpty());
        QCOMPARE(labelText(alphabet, "lblTITLE1(0)"), QString("D"));
    }

    // While the sound is off, and only then, the crossed speaker shows in the frame's corner above
    // every form, with its tooltip and its name for a screen reader; clicking it switches the
    // sound back on.
    void muteMarkShowsTheState()
    {
        ChildForm* menu = open(kMainMenuForm);
        auto* mark = findControl<picbtn>(m_frame, "muteMark");
        QVERIFY(!mark->isVisible());
        key(menu, Qt::Key_M);
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->ToolTip(), QString("The sound is off. Click here to switch it on."));
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(mark);
        QCOMPARE(named->text(QAccessible::Name), QString("Sound off"));
        for (FormId id : { frmLESSALPH::kFormId, frmLESSPAIR::kFormId, frmLESSWRIT::kFormId }) {
            ChildForm* form = open(id);
            QVERIFY(mark->isVisible());
            // Nothing of the form covers it: the topmost widget at its centre is the mark's.
            QWidget* top = m_frame->childAt(mark->geometry().center());
            QVERIFY2(top && (top == mark || mark->isAncestorOf(top)), qPrintable(form->objectName()));
        }
        clickOn(mark);
        QVERIFY(!soundsMuted());
        QVERIFY(!mark->isVisible());
    }

    // In a school's kiosk with "mute", the sound stays off: M and the mark do nothing, and the
    // mark says so.
    void keptMuted()
    {
        currentRunOptions().keepMuted = true;
        restartFrame();
        ChildForm* menu = open(kMainMenuForm);
        QVERIFY(soundsMuted());
        auto* mark = findControl<picbtn>(m_frame, "muteMark");
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->ToolTip(), QString("The sound is off."));
        key(menu, Qt::Key_M);
        clickOn(mark);
        QVERIFY(soundsMuted());
        QVERIFY(mark->isVisible());
        currentRunOptions() = RunOptions();
        restartFrame();
        setSoundsMuted(false);
        key(open(kMainMenuForm), Qt::Key_M);
        key(m_frame->currentForm(), Qt::Key_M);
        QVERIFY(!soundsMuted()); // the next run's frame lets M switch again
    }

    // Ctrl+Alt+Q ends the program, in kiosk mode too.
    void quitChord()
    {
        currentRunOptions().kiosk = true;
        key(open(frmLESSALPH::kFormId), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_programEnds, 1);
    }

    // The ring is drawn around the focused face or card for a keyboard user only.
    void focusRingOnlyForTheKeyboard_data()
    {
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("name");
        QTest::newRow("picture button") << kMainMenuForm << "btnpABOUT";
        QTest::newRow("card") << frmLESSPAIR::kFormId << "picCARD(10)";
    }
    void focusRingOnlyForTheKeyboard()
    {
        QFETCH(FormId, form);
        QFETCH(QString, name);
        ChildForm* shown = open(form);
        QWidget* control = findControl<QWidget>(shown, name);
        const QImage plain = control->grab().toImage();
        focusTaker(control)->setFocus();
        QCOMPARE(control->grab().toImage(), plain); // focus from a click or the program: no ring
        key(shown, Qt::Key_Right);
        key(shown, Qt::Key_Left);
        QCOMPARE(focusedName(shown), name);
        QVERIFY(control->grab().toImage() != plain);
        QTest::mousePress(shown, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(shown, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(control->grab().toImage(), plain);
    }

    // Every picture button of the main menu and of the letter forms: a named button with a
    // press action that does what a click does.
    void accessibilityTree()
    {
        ChildForm* menu = open(kMainMenuForm);
        const QList<std::pair<QString, QString>> named { { "btnpALPHABET", "Learn the Alphabet" },
            { "btnpWORDS", "Learn Great Words" }, { "btnpPAIRS", "Find a Matching Pair" },
            { "btnpPICANDWORDS", "Pictures And Words" }, { "btnpWRITEALONG", "Help To Write Letters" },
            { "btnpABOUT", "About" }, { "btnpLANGUAGE", "Language" }, { "btnpCLOSEPROGRAM", "Exit the Program" } };
        QAccessibleInterface* form = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(form);
        int buttonsInTree = 0;
        for (int i = 0; i < form->childCount(); ++i)
            if (form->child(i) && form->child(i)->role() == QAccessible::Button)
                ++buttonsInTree;
        QCOMPARE(buttonsInTree, named.size());
        for (const auto& [name, text] : named) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button(name));
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), text);
            QVERIFY(iface->actionInterface());
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            QCOMPARE(iface->childCount(), 0);
            // The face, which takes the focus, answers as the same button.
            QCOMPARE(QAccessible::queryAccessibleInterface(button(name)->faceWidget())->text(QAccessible::Name), text);
        }
        picbtn* about = button("btnpABOUT");
        about->faceWidget()->setFocus();
        QVERIFY(QAccessible::queryAccessibleInterface(about)->state().focused);

        QAccessible::queryAccessibleInterface(button("btnpALPHABET"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The press runs once the call has returned, so a dialog it opens never holds the caller.
        QTRY_COMPARE(m_frame->currentForm()->objectName(), QString("frmLESSALPH"));
        ChildForm* alphabet = m_frame->currentForm();
        QCOMPARE(
            QAccessible::queryAccessibleInterface(button("btnpLETTERS(2)"))->text(QAccessible::Name), QString("C"));
        QCOMPARE(findControl<QLabel>(alphabet, "picMAINWINDOW")->accessibleName(), QString("Airplane"));
        m_sound->played.clear();
        QAccessible::queryAccessibleInterface(button("btnpLETTERS(2)"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_sound->played.value(0), QString("LETTERS/C"));

        // A disabled button says so and cannot be pressed.
        ChildForm* game = open(frmLESSPCWD::kFormId);
        picbtn* tile = button("btnpLETTERS(0)");
        tile->setButtonEnabled(false);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tile);
        QVERIFY(iface->state().disabled);
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
        const QStringList before = snapshot(game);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(snapshot(game), before);
    }
};

PELLARO_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
