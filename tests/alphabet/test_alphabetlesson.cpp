// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet lesson's rules without a window: letters of the buttons, paging with wrap-round,
// the counter and the spoken word.

#include "lessons/alphabet/AlphabetLesson.h"
#include "support/TestSupport.h"

class TestAlphabetLesson : public QObject {
    Q_OBJECT

private slots:
    void letters()
    {
        QCOMPARE(AlphabetLesson::letterAt(0), QStringLiteral("A"));
        QCOMPARE(AlphabetLesson::letterAt(13), QStringLiteral("N"));
        QCOMPARE(AlphabetLesson::letterAt(25), QStringLiteral("Z"));
        QVERIFY(AlphabetLesson::letterAt(-1).isEmpty());
        QVERIFY(AlphabetLesson::letterAt(26).isEmpty());
    }

    void openingAndChoice()
    {
        AlphabetLesson lesson;
        lesson.chooseLetter(QStringLiteral("Q"));
        lesson.next(3);
        lesson.open();
        QCOMPARE(lesson.CurrentLetter(), QStringLiteral("A"));
        QCOMPARE(lesson.CurrentPage(), 1);
        lesson.next(5);
        lesson.next(5);
        lesson.chooseLetter(QStringLiteral("A")); // the letter on show starts again at word 1
        QCOMPARE(lesson.CurrentPage(), 1);
    }

    // Starting page, count, steps ("n" next, "b" back) and the page reached.
    void paging_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("page");
        QTest::newRow("next") << 1 << 5 << "n" << 2;
        QTest::newRow("next on the last wraps to 1") << 5 << 5 << "n" << 1;
        QTest::newRow("back on 1 wraps to the last") << 1 << 5 << "b" << 5;
        QTest::newRow("back") << 4 << 5 << "b" << 3;
        QTest::newRow("round the whole letter") << 1 << 13 << "nnnnnnnnnnnnn" << 1;
        QTest::newRow("back round the whole letter") << 1 << 13 << "bbbbbbbbbbbbb" << 1;
        QTest::newRow("one word, next") << 1 << 1 << "n" << 1;
        QTest::newRow("one word, back") << 1 << 1 << "b" << 1;
        // A page beyond a smaller count read meanwhile comes back into range.
        QTest::newRow("page beyond count, next") << 9 << 3 << "n" << 1;
        QTest::newRow("page beyond count, back") << 9 << 3 << "b" << 3;
        // A letter whose count could not be read (0) keeps page 1.
        QTest::newRow("no count, next") << 1 << 0 << "n" << 1;
        QTest::newRow("no count, back") << 1 << 0 << "b" << 1;
    }
    void paging()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, steps);
        QFETCH(int, page);
        AlphabetLesson lesson;
        lesson.chooseLetter(QStringLiteral("B"));
        for (int i = 1; i < start; ++i)
            lesson.next(qMax(count, start));
        QCOMPARE(lesson.CurrentPage(), start);
        for (QChar step : steps)
            step == u'n' ? lesson.next(count) : lesson.back(count);
        QCOMPARE(lesson.CurrentPage(), page);
    }

    void texts()
    {
        QCOMPARE(AlphabetLesson::counterText(3, 13), QStringLiteral("3 of 13"));
        QCOMPARE(AlphabetLesson::counterText(1, 5), QStringLiteral("1 of 5"));
        QCOMPARE(AlphabetLesson::spokenWord(QStringLiteral("X"), QStringLiteral(" ray")), QStringLiteral("X ray"));
        QCOMPARE(
            AlphabetLesson::spokenWord(QStringLiteral("A"), QStringLiteral("irplane")), QStringLiteral("Airplane"));
    }
};

#include "test_alphabetlesson.moc"
PELLARO_TEST_MAIN(TestAlphabetLesson)
