// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Work held until a widget's first paint: it runs once, after that paint, and not at all for a
// widget destroyed before it was painted.

#include "controls/FirstFrame.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QPointer>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkCyan);
    }
};

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint()
    {
        CountingWidget widget;
        widget.resize(200, 100);
        int runs = 0;
        int paintsWhenRun = -1;
        afterFirstPaint(&widget, [&] {
            ++runs;
            paintsWhenRun = widget.paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0); // not shown, not painted
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun >= 1);
        widget.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void droppedWithAWidgetNeverPainted()
    {
        int runs = 0;
        auto* widget = new CountingWidget;
        afterFirstPaint(widget, [&] { ++runs; });
        delete widget;
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        afterFirstPaint(nullptr, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    // A widget deleted once it has painted, perhaps before the job's turn of the loop: the job
    // runs at most once, and never on a deleted widget's behalf after it is gone.
    void widgetDeletedBeforeTheJobRuns()
    {
        int runs = 0;
        auto* widget = new CountingWidget;
        widget->resize(100, 100);
        afterFirstPaint(widget, [&] { ++runs; });
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        delete widget; // between the paint and the turn of the loop that would run the job
        QTest::qWait(50);
        QVERIFY(runs <= 1);
    }
};

PELLARO_TEST_MAIN(TestFirstPaint)
#include "test_first_paint.moc"
