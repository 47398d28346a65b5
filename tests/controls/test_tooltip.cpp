// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared tooltip window: its timeline as driven by a picture button, its placement and
// size, the screen-edge clamp, and what closes it. Timings are checked with lower bounds
// (timers never fire early) and generous upper bounds, so a loaded machine does not fail them.

#include "ButtonRig.h"
#include "controls/frmTOOLTIP.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

bool tipVisible()
{
    return frmTOOLTIP::instance() && frmTOOLTIP::instance()->isVisible();
}

QTimer* tipTimer(const char* name)
{
    return frmTOOLTIP::instance() ? frmTOOLTIP::instance()->findChild<QTimer*>(name) : nullptr;
}

} // namespace

class TestTooltip : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        frmTOOLTIP::DestroyTip();
        QTRY_VERIFY(!frmTOOLTIP::instance());
    }

    void hoverTimeline()
    {
        ButtonRig rig;
        rig.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        rig.button->SetToolTip(QStringLiteral("Close the program"));
        QVERIFY(frmTOOLTIP::instance()); // attached and given its text, not shown
        QVERIFY(!tipVisible());
        QCOMPARE(frmTOOLTIP::Text(), QStringLiteral("Close the program"));

        QElapsedTimer clock;
        clock.start();
        rig.moveTo(10, 5);
        QVERIFY(!tipVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        const qint64 shownAt = clock.elapsed();
        QVERIFY2(shownAt >= 550, qPrintable(QString::number(shownAt)));
        QCOMPARE(frmTOOLTIP::ParentWindow(), rig.button);
        QCOMPARE(QApplication::activeWindow(), &rig.form); // shown without taking the focus

        // Placed at the pointer's x, 19 pixels below it, 6 pixels larger than its text.
        const QPoint pointer = QCursor::pos();
        frmTOOLTIP* tip = frmTOOLTIP::instance();
        auto* label = tip->findChild<QLabel*>("lblTIP");
        QCOMPARE(tip->pos(), pointer + QPoint(0, 19));
        QCOMPARE(label->pos(), QPoint(3, 3));
        QCOMPARE(tip->size(), label->size() + QSize(6, 6));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pointSizeF(), 8.25);

        // Hidden about 4 s later, and it stays hidden while the pointer rests on the button.
        QTRY_VERIFY_WITH_TIMEOUT(!tipVisible(), 15000);
        const qint64 hiddenAfter = clock.elapsed() - shownAt;
        QVERIFY2(hiddenAfter >= 3400, qPrintable(QString::number(hiddenAfter)));
        QVERIFY(frmTOOLTIP::instance());
        QTest::qWait(700);
        QVERIFY(frmTOOLTIP::instance());
        QVERIFY(!tipVisible());

        // Leaving the button closes the window within a watch tick or so.
        rig.moveOff();
        QTRY_VERIFY_WITH_TIMEOUT(!frmTOOLTIP::instance(), 2000);
    }

    void leavingClosesAShownTip()
    {
        ButtonRig rig;
        rig.button->SetToolTip(QStringLiteral("Next"));
        rig.moveTo(10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        rig.moveOff();
        QTRY_VERIFY_WITH_TIMEOUT(!frmTOOLTIP::instance(), 2000);
    }

    void pressDestroysAndClickKeepsItAwayUntilReentry()
    {
        ButtonRig rig;
        rig.button->SetToolTip(QStringLiteral("Next"));
        rig.moveTo(10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        rig.press(10, 5);
        QVERIFY(!frmTOOLTIP::instance());
        rig.release(10, 5);
        rig.moveTo(12, 6);
        rig.moveTo(14, 6);
        QTest::qWait(900);
        QVERIFY(!frmTOOLTIP::instance());
        rig.moveOff();
        rig.moveTo(10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
    }

    void textChangeRestartsDisplayTime()
    {
        ButtonRig rig;
        rig.button->SetToolTip(QStringLiteral("First"));
        rig.moveTo(10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        QTest::qWait(2000);
        QElapsedTimer sinceChange;
        sinceChange.start();
        frmTOOLTIP::SetText(QStringLiteral("Second, longer text"));
        QVERIFY(tipVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tipVisible(), 15000);
        // Restarted, the tip stays about 4000 ms after the change (a coarse timer may fire 5 %
        // early); not restarted, it would go after the 2000 ms the first text had left.
        QVERIFY2(sinceChange.elapsed() >= 3000, qPrintable(QString::number(sinceChange.elapsed())));
    }

    void showTipDoesNothingWithoutTextOrWhenVisible()
    {
        ButtonRig rig;
        rig.moveTo(10, 5);
        frmTOOLTIP::CreateTip(rig.button);
        frmTOOLTIP::SetText(QString());
        frmTOOLTIP::ShowTip();
        QVERIFY(!tipTimer("tmrSTART")->isActive());
        QTest::qWait(800);
        QVERIFY(!tipVisible());

        frmTOOLTIP::SetText(QStringLiteral("Tip"));
        frmTOOLTIP::ShowTip();
        QVERIFY(tipTimer("tmrSTART")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        QVERIFY(!tipTimer("tmrSTART")->isActive());
        frmTOOLTIP::ShowTip();
        QVERIFY(!tipTimer("tmrSTART")->isActive());
    }

    // Near the screen's right and bottom edges the tip is moved to end at them, and it stays on
    // the screen while the watch re-places it during the show delay and after it is shown.
    void keptOnTheScreenAtEveryPlacement_data()
    {
        QTest::addColumn<QPoint>("fromCorner");
        QTest::addColumn<bool>("clampRight");
        QTest::addColumn<bool>("clampBottom");
        QTest::newRow("bottom-right corner") << QPoint(5, 5) << true << true;
        QTest::newRow("right edge") << QPoint(5, 300) << true << false;
        QTest::newRow("bottom edge") << QPoint(400, 3) << false << true;
    }
    void keptOnTheScreenAtEveryPlacement()
    {
        QFETCH(QPoint, fromCorner);
        QFETCH(bool, clampRight);
        QFETCH(bool, clampBottom);
        QWidget cover(nullptr, Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        cover.setGeometry(screen);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        const QPoint pointer = screen.bottomRight() - fromCorner;
        QCursor::setPos(pointer);
        frmTOOLTIP::CreateTip(&cover);
        frmTOOLTIP::SetText(QStringLiteral("Exit the Program, a tip near the edge of the screen"));
        frmTOOLTIP* tip = frmTOOLTIP::instance();
        const auto checkPlace = [&] {
            const QRect g = tip->geometry();
            QVERIFY2(screen.contains(g),
                qPrintable(QStringLiteral("tip at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
            QCOMPARE(g.right() == screen.right(), clampRight);
            QCOMPARE(g.bottom() == screen.bottom(), clampBottom);
            if (!clampRight)
                QCOMPARE(g.left(), pointer.x());
            if (!clampBottom)
                QCOMPARE(g.top(), pointer.y() + 19);
        };
        checkPlace(); // placed with its text
        frmTOOLTIP::ShowTip();
        checkPlace();
        // The watch re-places the waiting tip every 100 ms until the show delay ends.
        QTest::qWait(frmTOOLTIP::kWatchIntervalMs * 4);
        QVERIFY(frmTOOLTIP::instance() == tip);
        checkPlace();
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
        checkPlace();
        QTest::qWait(frmTOOLTIP::kWatchIntervalMs * 3);
        QVERIFY(tip->isVisible());
        checkPlace();
        frmTOOLTIP::DestroyTip();
    }

    void pointerOntoTheTipClosesIt_data()
    {
        QTest::addColumn<bool>("onText");
        QTest::newRow("border") << false;
        QTest::newRow("text") << true;
    }
    void pointerOntoTheTipClosesIt()
    {
        QFETCH(bool, onText);
        ButtonRig rig;
        rig.button->SetToolTip(QStringLiteral("Tip"));
        rig.moveTo(10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(tipVisible(), 5000);
        // The closed window deletes itself once events run, which the move may already let.
        QPointer<frmTOOLTIP> tip = frmTOOLTIP::instance();
        const QPoint target = onText ? tip->findChild<QLabel*>("lblTIP")->geometry().center() : QPoint(1, 1);
        QTest::mouseMove(tip->windowHandle(), target);
        QVERIFY(!frmTOOLTIP::instance());
        QVERIFY(!tip || !tip->isVisible());
    }

    void parentGoneClosesTheTip()
    {
        auto* parent = new QWidget;
        parent->show();
        frmTOOLTIP::CreateTip(parent);
        frmTOOLTIP::SetText(QStringLiteral("Tip"));
        delete parent;
        QTRY_VERIFY_WITH_TIMEOUT(!frmTOOLTIP::instance(), 2000);
    }

    void marginMovesTheText()
    {
        frmTOOLTIP::SetText(QStringLiteral("Tip"));
        QCOMPARE(frmTOOLTIP::Margin(), 3);
        frmTOOLTIP::SetMargin(5);
        QCOMPARE(frmTOOLTIP::instance()->findChild<QLabel*>("lblTIP")->pos(), QPoint(5, 5));
        frmTOOLTIP::PlaceTip();
        QCOMPARE(frmTOOLTIP::instance()->size(),
            frmTOOLTIP::instance()->findChild<QLabel*>("lblTIP")->size() + QSize(10, 10));
        frmTOOLTIP::DestroyTip();
        frmTOOLTIP::SetText(QStringLiteral("Tip"));
        QCOMPARE(frmTOOLTIP::Margin(), 3); // loading sets it again
        frmTOOLTIP::DestroyTip();
    }
};

PELLARO_TEST_MAIN(TestTooltip)
#include "test_tooltip.moc"
