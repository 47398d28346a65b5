// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// A sixth activity, added the way docs/architecture.md ("Adding an activity") describes: a lesson
// module of its own (sample/) and one row of the activity table. The menu shows it, opens it on
// a click and gets it back on Close; the frame unloads it in its place; nothing in the shell
// knows it.

#include "activities/ActivityTable.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"
#include "tests/activity/sample/frmLESSSAMPLE.h"

class TestAddedActivity : public QObject {
    Q_OBJECT
    mdiPROGMAIN* m_frame = nullptr;

    ChildForm* shown() const { return m_frame->currentForm(); }

private slots:
    void initTestCase()
    {
        // The free middle of the menu, below the pairs and between the left and right columns.
        const Activity sample = activityOf<frmLESSSAMPLE>(
            MenuEntry { "btnpSAMPLE", QRect(4275, 4425, 1500, 1125), "lblSAMPLE", QRect(3975, 5685, 2235, 345),
                "ALPHABET", TextId::About, QPoint(3600, 4200) },
            6);
        QVERIFY(addActivity(sample));
        // An id the table has already is not added twice, and the program's own rows stay.
        QVERIFY(!addActivity(sample));
        QVERIFY(!addActivity(activityOf<frmLESSWRDS>(std::nullopt, 0)));
        QCOMPARE(findActivity(frmLESSSAMPLE::kFormId)->unloadPlace, 6);
        QCOMPARE(findActivity(frmLESSWRDS::kFormId)->unloadPlace, 4);
        installRecordingSound();
        m_frame = startTestFrame(true);
    }
    void cleanupTestCase() { endTestFrame(m_frame); }

    void menuShowsSixActivities()
    {
        ChildForm* menu = shown();
        QCOMPARE(menu->objectName(), QString("frmMAINMENU"));
        for (const char* name :
            { "btnpALPHABET", "btnpWORDS", "btnpPAIRS", "btnpPICANDWORDS", "btnpWRITEALONG", "btnpSAMPLE" }) {
            auto* button = findControl<picbtn>(menu, QString::fromLatin1(name));
            QVERIFY2(button && button->isVisible(), name);
        }
        auto* caption = findControl<QLabel>(menu, "lblSAMPLE");
        QVERIFY(caption);
        QCOMPARE(caption->text(), InterfaceText(TextId::About));
        QCOMPARE(findControl<picbtn>(menu, "btnpSAMPLE")->ToolTip(), InterfaceText(TextId::About));
        // Six blue frames; the added one is numbered by its place, left to right.
        QVERIFY(findControl<QWidget>(menu, "shpShape2(5)"));
        QCOMPARE(findControl<QWidget>(menu, "shpShape2(3)")->geometry(), twRect(3600, 4200, 2985, 1950));
        QCOMPARE(findControl<QWidget>(menu, "shpShape2(0)")->geometry(), twRect(315, 1980, 2985, 1950));
    }

    void menuOpensItAndCloseComesBack()
    {
        clickControl(findControl<picbtn>(shown(), "btnpSAMPLE"));
        QTRY_COMPARE(shown()->objectName(), QString("frmLESSSAMPLE"));
        QCOMPARE(labelText(shown(), "lblSAMPLE"), QString("Sample"));
        clickControl(findControl<picbtn>(shown(), "btnpEXIT"));
        QTRY_COMPARE(shown()->objectName(), QString("frmMAINMENU"));
        // The program's own activities open as before.
        clickControl(findControl<picbtn>(shown(), "btnpPAIRS"));
        QTRY_COMPARE(shown()->objectName(), QString("frmLESSPAIR"));
        showChildForm(kMainMenuForm);
        QTRY_COMPARE(shown()->objectName(), QString("frmMAINMENU"));
    }

    void frameUnloadsItInItsPlace()
    {
        const QStringList order = mdiPROGMAIN::unloadOrder();
        QCOMPARE(order.count("frmLESSSAMPLE"), 1);
        QCOMPARE(order.indexOf("frmLESSSAMPLE"), order.indexOf("frmLESSWRIT") + 1);
        QCOMPARE(order.first(), QString("frmABOUTPELLARO"));
        QCOMPARE(order.last(), QString("frmTOOLTIP"));
    }
};

PELLARO_TEST_MAIN(TestAddedActivity)
#include "test_added_activity.moc"
