// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The four feedback dialogs: what each does while it is created, its design state, the
// blinking headline, the play-again answer, and how each closes.

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "content/ResourceStore.h"
#include "controls/FocusRing.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "dialogs/frmMSGCRECT.h"
#include "dialogs/frmMSGCRT10.h"
#include "dialogs/frmMSGPLYAG.h"
#include "dialogs/frmMSGWRONG.h"
#include "language/modPELLAROLANG.h"
#include "shell/Startup.h"
#include "support/TestSupport.h"

namespace {

// Lets one data table drive the same test over several dialog classes.
enum class Kind { Correct, TenInARow, Wrong, PlayAgainQuestion };

// The result is a raw pointer. A test either runs the dialog to its end, which destroys it, or
// calls deleteLater() on it.
FeedbackDialog* create(Kind kind, QWidget* owner = nullptr)
{
    switch (kind) {
    case Kind::Correct:
        return new frmMSGCRECT(owner);
    case Kind::TenInARow:
        return new frmMSGCRT10(owner);
    case Kind::Wrong:
        return new frmMSGWRONG(owner);
    case Kind::PlayAgainQuestion:
        return new frmMSGPLYAG(owner);
    }
    // The switch covers each value of the enum; this return is for a value outside it.
    return nullptr;
}

// Finds a dialog by object name because the sound callback runs inside its constructor, before
// create() has returned a pointer. The result is null when no window has that name.
QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Both halves are needed: Qt fills the widget from its palette only with the auto-fill flag on,
// and the brush must hold a picture, not just a colour.
bool hasBackground(QWidget* w)
{
    return w->autoFillBackground() && !w->palette().brush(QPalette::Window).texture().isNull();
}

// Runs `whileShown` once the dialog's modal run has started, then runs the dialog; returns
// whether the dialog was destroyed when its run ended.
bool runModal(FeedbackDialog* dialog, std::function<void(FeedbackDialog*)> whileShown)
{
    // The dialog may be deleted by the time exec() returns, so afterwards only this guard may be
    // read, never the raw pointer.
    QPointer<FeedbackDialog> guard(dialog);
    // Queued before exec(), this fires once the dialog's own event loop is running. With the
    // dialog as context, the timer is dropped if the dialog dies first.
    QTimer::singleShot(0, dialog, [guard, whileShown] {
        if (guard)
            whileShown(guard);
    });
    // A dialog that does not close would hang the test: give it a way out.
    QTimer::singleShot(5000, dialog, [guard] {
        if (guard)
            guard->done(QDialog::Rejected);
    });
    dialog->exec();
    return guard.isNull();
}

// A failed check in here returns only from this helper; the test that called it is marked as
// failed but carries on. The visibility check means it has to be called during the modal run.
void clickButton(QWidget* dialog, const QString& name)
{
    auto* button = dialog->findChild<picbtn*>(name);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    clickControl(button);
}

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlue(0x00, 0x00, 0xFF);

} // namespace

// Lets the enum be stored in a QVariant, which the data columns need. The macro has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(Kind)

class TestFeedbackDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function.
    void initTestCase() { initialiseSharedState(); }

    // Runs after each row, failed ones too, so that no override or sound recorder from one row is
    // still in place for the next.
    void cleanup()
    {
        ResourceStore::clearOverrides();
        setSoundOutput(nullptr);
    }

    // Each dialog plays its effect while it is being created, before it is visible, at its
    // place among the creation steps.
    void creationSteps_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("effects");
        // These two columns describe the moment the effect plays. All three sounding dialogs have
        // their caption by then, but only the wrong-answer dialog already has its background.
        QTest::addColumn<bool>("captionBeforeEffect");
        QTest::addColumn<bool>("backgroundBeforeEffect");
        QTest::newRow("right") << Kind::Correct << "frmMSGCRECT" << QStringList { "AUDIO/WIN" } << true << false;
        QTest::newRow("ten") << Kind::TenInARow << "frmMSGCRT10" << QStringList { "AUDIO/BELLHIGH" } << true << false;
        QTest::newRow("wrong") << Kind::Wrong << "frmMSGWRONG" << QStringList { "AUDIO/LOOSE" } << true << true;
        // This dialog plays nothing, so the callback never runs and the last two values of the row
        // are not used.
        QTest::newRow("play again") << Kind::PlayAgainQuestion << "frmMSGPLYAG" << QStringList {} << true << true;
    }
    void creationSteps()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, effects);
        QFETCH(bool, captionBeforeEffect);
        QFETCH(bool, backgroundBeforeEffect);

        RecordingSoundOutput* sound = installRecordingSound();
        // Counts the callbacks that reached their end. A failed check inside the lambda leaves
        // only the lambda, and a callback that never runs checks nothing, so the count is compared
        // as well.
        int checked = 0;
        sound->duringPlay = [&](const QString&) {
            QWidget* dialog = topLevel(name);
            QVERIFY(dialog);
            QVERIFY(!dialog->isVisible());
            auto* ok = dialog->findChild<picbtn*>(QStringLiteral("btnpOK"));
            QVERIFY(ok);
            QCOMPARE(!ok->CAPTION().isEmpty(), captionBeforeEffect);
            QCOMPARE(hasBackground(dialog), backgroundBeforeEffect);
            // Only dialogs with a blinking headline have this timer. It must still be stopped
            // while the effect plays and be running once the constructor is done.
            if (auto* timer = dialog->findChild<QTimer*>(QStringLiteral("tmrANIM")))
                QVERIFY(!timer->isActive());
            ++checked;
        };
        FeedbackDialog* dialog = create(kind);
        QCOMPARE(sound->played, effects);
        // One effect means one full pass through the callback, so "right" expects 1 and "play
        // again" expects 0.
        QCOMPARE(checked, effects.size());
        QVERIFY(!dialog->isVisible());
        QVERIFY(hasBackground(dialog));
        if (auto* timer = dialog->findChild<QTimer*>(QStringLiteral("tmrANIM"))) {
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 1000);
        }
        // This dialog was never run, so no close has destroyed it and the test must do so itself.
        dialog->deleteLater();
    }

    // Title, size, close box and the captions from the interface texts.
    void window_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("closeBox");
        // The two lists run in parallel: the caption at index i belongs to the button at index i,
        // so btnpYES goes with YesPlease and btnpNO with NoThankyou.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<int>>("captions");
        const QList<int> ok { int(TextId::Ok) };
        QTest::newRow("right") << Kind::Correct << QSize(513, 249) << false << QStringList { "btnpOK" } << ok;
        QTest::newRow("ten") << Kind::TenInARow << QSize(507, 243) << true << QStringList { "btnpOK" } << ok;
        QTest::newRow("wrong") << Kind::Wrong << QSize(513, 250) << false << QStringList { "btnpOK" } << ok;
        QTest::newRow("play again") << Kind::PlayAgainQuestion << QSize(513, 199) << false
                                    << QStringList { "btnpYES", "btnpNO" }
                                    << QList<int> { int(TextId::YesPlease), int(TextId::NoThankyou) };
    }
    void window()
    {
        QFETCH(Kind, kind);
        QFETCH(QSize, size);
        QFETCH(bool, closeBox);
        QFETCH(QStringList, buttons);
        QFETCH(QList<int>, captions);
        // Creating a dialog can play its effect, so the recorder has to be in place before
        // create().
        installRecordingSound();
        FeedbackDialog* dialog = create(kind);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pellaro"));
        QCOMPARE(dialog->size(), size);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(dialog->maximumSize(), size);
        QCOMPARE(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), closeBox);
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("shpWINDOW")));
        for (int i = 0; i < buttons.size(); ++i) {
            auto* button = dialog->findChild<picbtn*>(buttons[i]);
            QVERIFY(button);
            QCOMPARE(button->CAPTION(), InterfaceText(captions[i]));
            QVERIFY(!button->PictureNormal().isNull()); // skinned with "BTN"
        }
        dialog->deleteLater();
    }

    // What a caller sees before setting anything: the design placeholders, the centre photo
    // shown and the pair hidden.
    void designState()
    {
        installRecordingSound();
        auto* right = new frmMSGCRECT;
        QCOMPARE(findControl<PLabel>(right, "lblWordWas")->text(), QStringLiteral(" Word Was"));
        QCOMPARE(findControl<PLabel>(right, "lblCORRECT")->text(), QStringLiteral("You are correct !"));
        QCOMPARE(findControl<PLabel>(right, "lblCORRECT")->color(), kWhite);
        // The dialog has not been shown, so isVisible() would be false for all its children.
        // isHidden() tells apart a child that was hidden on purpose from one that will appear with
        // the dialog.
        QVERIFY(!findControl<QLabel>(right, "imgPICTURE")->isHidden());
        QVERIFY(findControl<QLabel>(right, "imgPICTURE")->hasScaledContents());
        QCOMPARE(findControl<QLabel>(right, "imgPICTURE")->size(), QSize(85, 67));

        auto* wrong = new frmMSGWRONG;
        QCOMPARE(findControl<PLabel>(wrong, "lblWordWasfrmMSGWRONG")->text(), QStringLiteral(" Word was"));
        QCOMPARE(findControl<PLabel>(wrong, "lblWRONG")->text(), QStringLiteral("Sorry that is wrong"));
        QVERIFY(!findControl<QLabel>(wrong, "imgPICTURE")->isHidden());
        QVERIFY(findControl<QLabel>(wrong, "imgPICTUREA")->isHidden());
        QVERIFY(findControl<QLabel>(wrong, "imgPICTUREB")->isHidden());

        auto* ten = new frmMSGCRT10;
        QCOMPARE(findControl<PLabel>(ten, "lblCORRECT")->text(), QStringLiteral("Well Done!"));
        QCOMPARE(findControl<PLabel>(ten, "lblWordWas")->text(),
            QStringLiteral("You have found 10 correct answers in a row."));
        QCOMPARE(findControl<PLabel>(ten, "Label1")->text(), QStringLiteral("Keep learning with your English ."));

        // What the caller sets is what shows.
        QPixmap photo(300, 225);
        // The photo is larger than its 85 by 67 label, which is why scaled contents were checked
        // above.
        photo.fill(Qt::red);
        right->setPhoto(photo);
        // The ampersand must come back as it was given, not be dropped or doubled.
        right->setMessage(QStringLiteral("You found Ice cream & Jet"));
        QCOMPARE(findControl<PLabel>(right, "lblWordWas")->text(), QStringLiteral("You found Ice cream & Jet"));
        // runModal() is true only when the dialog is gone, so these three runs check the OK
        // buttons and also clean up.
        QVERIFY(runModal(right, [](FeedbackDialog* d) { clickButton(d, QStringLiteral("btnpOK")); }));
        QVERIFY(runModal(wrong, [](FeedbackDialog* d) { clickButton(d, QStringLiteral("btnpOK")); }));
        QVERIFY(runModal(ten, [](FeedbackDialog* d) { clickButton(d, QStringLiteral("btnpOK")); }));
    }

    // The headline turns blue in the second second, white again in the third, for as long
    // as the dialog is open, modal run included.
    void blink_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("right") << Kind::Correct;
        QTest::newRow("ten") << Kind::TenInARow;
    }
    void blink()
    {
        QFETCH(Kind, kind);
        installRecordingSound();
        FeedbackDialog* dialog = create(kind);
        auto* headline = dialog->findChild<PLabel*>(QStringLiteral("lblCORRECT"));
        QVERIFY(headline);
        // Starts with the colour set at creation, so the list holds the first state as well as the
        // changes.
        QList<QColor> seen { headline->color() };
        const bool closed = runModal(dialog, [&](FeedbackDialog* d) {
            // Polls every 50 ms while the headline changes once a second, so no colour is missed.
            // As a child of the dialog, the timer cannot outlive the headline it reads.
            auto* timer = new QTimer(d);
            connect(timer, &QTimer::timeout, d, [&seen, headline, d] {
                if (headline->color() != seen.last())
                    seen << headline->color();
                // The fourth entry comes with the third change, about 3 seconds in, well before
                // the 5 second way out in runModal().
                if (seen.size() == 4)
                    d->done(QDialog::Accepted);
            });
            timer->start(50);
        });
        QVERIFY(closed);
        // The list belongs to the test, so it can still be read after the dialog and its headline
        // have been destroyed.
        QCOMPARE(seen, (QList<QColor> { kWhite, kBlue, kWhite, kBlue }));
    }

    // The play-again answer: true from creation, Yes keeps it, No makes it false; a close
    // request or Escape answers like No.
    void playAgain_data()
    {
        // The action is either "close", "escape" or the object name of the button to click.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << "btnpYES" << true;
        QTest::newRow("no") << "btnpNO" << false;
        QTest::newRow("close request") << "close" << false;
        QTest::newRow("escape") << "escape" << false;
    }
    void playAgain()
    {
        QFETCH(QString, action);
        QFETCH(bool, expected);
        RecordingSoundOutput* sound = installRecordingSound();
        // Set to false first, so the check after construction passes only if the constructor
        // itself sets it to true.
        PlayAgain = false;
        auto* dialog = new frmMSGPLYAG;
        QVERIFY(PlayAgain);
        // For "yes" the flag starts the run as false and must end true; for the other rows it
        // starts true and must end false.
        PlayAgain = !expected; // the dialog's answer must set it, not leave it
        const bool closed = runModal(dialog, [action](FeedbackDialog* d) {
            if (action == QLatin1String("close"))
                d->close();
            else if (action == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                clickButton(d, action);
        });
        QVERIFY(closed);
        QCOMPARE(PlayAgain, expected);
        // Covers the whole life of the dialog: neither creating it nor answering it may play an
        // effect.
        QVERIFY(sound->played.isEmpty());
    }

    // After No has closed the dialog, a second click that was already on its way changes nothing.
    void playAgainLateClick()
    {
        installRecordingSound();
        auto* dialog = new frmMSGPLYAG;
        runModal(dialog, [](FeedbackDialog* d) {
            // The Yes button is looked up first, because the click on No already ends the dialog.
            auto* yes = d->findChild<picbtn*>(QStringLiteral("btnpYES"));
            clickButton(d, QStringLiteral("btnpNO"));
            if (yes)
                clickControl(yes);
        });
        // Creation sets the flag to true and Yes would do so again, so false here means that No
        // was taken and the later click was ignored.
        QCOMPARE(PlayAgain, false);
    }

    // The window manager's close request and Escape close the three OK dialogs like OK.
    void closeRequestActsLikeOk_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("escape");
        QTest::newRow("right, close") << Kind::Correct << false;
        QTest::newRow("right, escape") << Kind::Correct << true;
        QTest::newRow("ten, close") << Kind::TenInARow << false;
        QTest::newRow("wrong, close") << Kind::Wrong << false;
        QTest::newRow("wrong, escape") << Kind::Wrong << true;
    }
    void closeRequestActsLikeOk()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, escape);
        installRecordingSound();
        FeedbackDialog* dialog = create(kind);
        // Accepted is 1 and Rejected is 0, so -1 shows that the signal never came. The forced exit
        // in runModal() would give 0 and fail too.
        int result = -1;
        // The result is caught from the signal because the dialog can no longer be asked once its
        // run has destroyed it.
        connect(dialog, &QDialog::finished, this, [&result](int r) { result = r; });
        const bool closed = runModal(dialog, [escape](FeedbackDialog* d) {
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        });
        QVERIFY(closed);
        // A plain QDialog answers Escape and a close request with Rejected, so these dialogs have
        // to turn both into Accepted themselves.
        QCOMPARE(result, int(QDialog::Accepted));
    }

    // Whatever opened it, a mouse click included, a dialog opens with the keyboard focus on its
    // default button, without a focus ring: Enter answers at once.
    void enterAnswersAtOnce_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("button");
        QTest::newRow("right") << Kind::Correct << "btnpOK";
        QTest::newRow("ten") << Kind::TenInARow << "btnpOK";
        QTest::newRow("wrong") << Kind::Wrong << "btnpOK";
        QTest::newRow("play again") << Kind::PlayAgainQuestion << "btnpYES";
    }
    void enterAnswersAtOnce()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, button);
        installRecordingSound();
        // The ring is switched off beforehand, so a ring seen at opening can only come from the
        // dialog.
        FocusRing::setShown(false);
        FeedbackDialog* dialog = create(kind);
        // Done after create(), because the play-again constructor sets the flag to true. From
        // false, only the Enter key on Yes can make the last check pass.
        PlayAgain = false;
        QString focused;
        // Starts as true so that the test fails if the callback never runs.
        bool ringAtOpen = true;
        const bool closed = runModal(dialog, [&focused, &ringAtOpen](FeedbackDialog* d) {
            ringAtOpen = FocusRing::isShown();
            QWidget* focus = d->focusWidget();
            // The keyboard focus sits on a widget inside the button, so the name to compare is
            // that of its parent. "none" stands for no focus or no parent.
            focused = focus && focus->parentWidget() ? focus->parentWidget()->objectName() : QString("none");
            if (focus)
                QTest::keyClick(focus, Qt::Key_Return);
        });
        QCOMPARE(focused, button);
        QVERIFY(closed);
        QVERIFY(!ringAtOpen);
        if (kind == Kind::PlayAgainQuestion)
            QVERIFY(PlayAgain);
    }

    // The owner going away while the dialog runs (the frame closing everything) ends the run
    // without a crash.
    void ownerDestroyedDuringRun()
    {
        installRecordingSound();
        auto* owner = new QWidget;
        owner->show();
        auto* dialog = new frmMSGCRECT(owner);
        // Without this parent link, deleting the owner would leave the dialog alive and the test
        // would prove nothing.
        QCOMPARE(dialog->parentWidget(), owner);
        // Deleting the owner deletes the dialog inside its own exec(). The guard in runModal()
        // then reads null, which gives true, and the pending 5 second timer goes with the dialog.
        QVERIFY(runModal(dialog, [owner](FeedbackDialog*) { delete owner; }));
    }
};

#include "test_feedbackdialogs.moc"
PELLARO_TEST_MAIN(TestFeedbackDialogs)
