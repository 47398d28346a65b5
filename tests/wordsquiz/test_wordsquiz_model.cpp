// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The words quiz's draws and run, without widgets: every word of a subject is asked and none
// twice in a row, the wrong words are distinct words other than the one asked, the right word
// stands on any button, and small subjects fill what they can.

#include <QHash>
#include <QSet>

#include "content/WordData.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "lessons/wordsquiz/WordsQuizModel.h"
#include "shell/Startup.h"
#include "support/TestSupport.h"

namespace {

const char* const kSubjects[] = { "ANIMALS", "COLORS", "FRUIT", "GENERAL", "MUSICAL", "NATURAL", "PETS", "SPORTS",
    "TRANSPORT", "VEGETABLES" };

// What a question must always satisfy.
void checkQuestion(const WordsQuizModel& model)
{
    const int count = model.SubjectWordCount();
    QVERIFY(model.TargetIndex() >= 1 && model.TargetIndex() <= count);
    QCOMPARE(model.TargetWord(), model.words().at(model.TargetIndex() - 1));
    const auto& buttons = model.buttonWords();
    const int filled = qMin(count, int(WordsQuizModel::kButtonCount));
    QSet<QString> seen;
    for (int i = 0; i < WordsQuizModel::kButtonCount; ++i) {
        if (i >= filled) {
            QVERIFY2(buttons[i].isEmpty(), qPrintable(buttons[i]));
            continue;
        }
        QVERIFY(!buttons[i].isEmpty());
        QVERIFY2(model.words().contains(buttons[i]), qPrintable(buttons[i]));
        QVERIFY2(!seen.contains(buttons[i]), qPrintable(buttons[i]));
        seen << buttons[i];
        QCOMPARE(model.isRight(buttons[i]), i == model.targetButton());
    }
    QVERIFY(model.targetButton() >= 0 && model.targetButton() < filled);
    QCOMPARE(buttons[model.targetButton()], model.TargetWord());
}

} // namespace

class TestWordsQuizModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSharedState(); }

    void levelStep_data()
    {
        QTest::addColumn<int>("innerHeight");
        QTest::addColumn<int>("step");
        QTest::newRow("the bar's own height: a half rounds to even, down") << 1485 << 148;
        QTest::newRow("a half rounds to even, up") << 1475 << 148;
        QTest::newRow("below a half") << 1484 << 148;
        QTest::newRow("above a half") << 1486 << 149;
        QTest::newRow("whole") << 1500 << 150;
        QTest::newRow("empty") << 0 << 0;
    }
    void levelStep()
    {
        QFETCH(int, innerHeight);
        QFETCH(int, step);
        QCOMPARE(LevelStep(innerHeight), step);
    }

    // Over many seeded draws, in both word sets: every word of every subject is asked, about
    // equally often (no word twice as often, none never), never the same word twice in a row;
    // the right word stands on each of the five buttons; every other word shows up as a wrong
    // choice.
    void drawsCoverEverySubjectEvenly_data()
    {
        QTest::addColumn<QString>("wordSet");
        QTest::addColumn<QString>("subject");
        for (const char* set : { "ENGLISH", "AMERICAN" })
            for (const char* subject : kSubjects)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(set, subject))) << set << subject;
    }
    void drawsCoverEverySubjectEvenly()
    {
        QFETCH(QString, wordSet);
        QFETCH(QString, subject);
        Random::seed(20240611);
        WordsQuizModel model;
        model.loadSubject(subject, WordDataText(wordSet, QStringLiteral("WRDS")));
        const int count = model.SubjectWordCount();
        QVERIFY(count >= 9);

        const int questions = count * 400;
        QHash<int, int> asked;
        QHash<QString, int> shownWrong;
        int onButton[WordsQuizModel::kButtonCount] = {};
        model.firstQuestion();
        for (int q = 0; q < questions; ++q) {
            if (q > 0) {
                const int before = model.TargetIndex();
                model.NextQuestion();
                QVERIFY(model.TargetIndex() != before);
            }
            checkQuestion(model);
            if (QTest::currentTestFailed())
                return;
            ++asked[model.TargetIndex()];
            ++onButton[model.targetButton()];
            for (int b = 0; b < WordsQuizModel::kButtonCount; ++b)
                if (b != model.targetButton())
                    ++shownWrong[model.buttonWords()[b]];
        }
        const double perWord = double(questions) / count;
        for (int index = 1; index <= count; ++index)
            QVERIFY2(asked.value(index) > perWord * 0.8 && asked.value(index) < perWord * 1.2,
                qPrintable(QStringLiteral("word %1 asked %2 times, expected about %3")
                               .arg(index)
                               .arg(asked.value(index))
                               .arg(perWord)));
        const double perButton = double(questions) / WordsQuizModel::kButtonCount;
        for (int b = 0; b < WordsQuizModel::kButtonCount; ++b)
            QVERIFY2(onButton[b] > perButton * 0.85 && onButton[b] < perButton * 1.15,
                qPrintable(QStringLiteral("button %1 held the word %2 times").arg(b).arg(onButton[b])));
        for (const QString& word : model.words())
            QVERIFY2(shownWrong.value(word) > 0, qPrintable(word + " never shown as a wrong choice"));
    }

    // The first question of an opening may be any word, the last one included.
    void firstQuestionIsAnyWord()
    {
        Random::seed(7);
        WordsQuizModel model;
        model.setWords({ "Cat", "Dog", "Fish", "Horse", "Rabbit", "Parrot", "Turtle" });
        QSet<int> first;
        for (int i = 0; i < 500; ++i) {
            model.firstQuestion();
            first << model.TargetIndex();
        }
        QCOMPARE(first.size(), 7);
    }

    // Subjects of fewer than five words fill as many buttons as they have words and never
    // hang; the right word is always among them.
    void smallSubjects_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one word") << QStringList { "Cat" };
        QTest::newRow("two words") << QStringList { "Cat", "Black shoe" };
        QTest::newRow("three words") << QStringList { "Cat", "Dog", "Fish" };
        QTest::newRow("four words") << QStringList { "Cat", "Dog", "Fish", "Horse" };
        QTest::newRow("five words") << QStringList { "Cat", "Dog", "Fish", "Horse", "Rabbit" };
        QTest::newRow("six words") << QStringList { "Cat", "Dog", "Fish", "Horse", "Rabbit", "Parrot" };
    }
    void smallSubjects()
    {
        QFETCH(QStringList, words);
        Random::seed(99);
        WordsQuizModel model;
        model.setWords(words);
        model.firstQuestion();
        QSet<int> asked;
        QSet<int> targetButtons;
        for (int q = 0; q < 400; ++q) {
            const int before = model.TargetIndex();
            if (q > 0)
                model.NextQuestion();
            if (words.size() > 1 && q > 0)
                QVERIFY(model.TargetIndex() != before);
            checkQuestion(model);
            if (QTest::currentTestFailed())
                return;
            asked << model.TargetIndex();
            targetButtons << model.targetButton();
        }
        QCOMPARE(asked.size(), int(words.size()));
        QCOMPARE(targetButtons.size(), qMin(int(words.size()), int(WordsQuizModel::kButtonCount)));
    }

    // A subject without words (missing data) asks nothing and fills nothing.
    void emptySubjectAsksNothing()
    {
        WordsQuizModel model;
        model.loadSubject(
            QStringLiteral("NO SUCH SUBJECT"), WordDataText(QStringLiteral("AMERICAN"), QStringLiteral("WRDS")));
        model.firstQuestion();
        model.NextQuestion();
        QCOMPARE(model.TargetIndex(), 0);
        QVERIFY(model.TargetWord().isEmpty());
        QCOMPARE(model.targetButton(), -1);
        for (const QString& caption : model.buttonWords())
            QVERIFY(caption.isEmpty());
        QVERIFY(!model.isRight(QString()));
    }

    // A word listed twice is never offered twice, nor as a wrong choice beside itself.
    void repeatedWordIsOfferedOnce()
    {
        Random::seed(3);
        WordsQuizModel model;
        model.setWords({ "Cat", "Dog", "Cat", "Fish", "Horse", "Rabbit", "Parrot" });
        model.firstQuestion();
        for (int q = 0; q < 300; ++q) {
            model.NextQuestion();
            int right = 0;
            QSet<QString> captions;
            for (const QString& caption : model.buttonWords()) {
                right += model.isRight(caption) ? 1 : 0;
                captions << caption;
            }
            QCOMPARE(right, 1);
            QCOMPARE(captions.size(), int(WordsQuizModel::kButtonCount));
        }
    }

    // The run counts right answers up to ten; a quiz made with an earlier quiz's run goes on
    // from it.
    void runIsSharedAndCapped()
    {
        WordsQuizModel model;
        QCOMPARE(model.addRightAnswer(), 1);
        QCOMPARE(model.addRightAnswer(), 2);
        WordsQuizModel other(model.CorrectRun());
        QCOMPARE(other.CorrectRun(), 2);
        for (int i = 0; i < 12; ++i)
            other.addRightAnswer();
        QCOMPARE(other.CorrectRun(), WordsQuizModel::kRunLength);
        other.resetRun();
        QCOMPARE(other.CorrectRun(), 0);
    }
};

PELLARO_TEST_MAIN(TestWordsQuizModel)
#include "test_wordsquiz_model.moc"
