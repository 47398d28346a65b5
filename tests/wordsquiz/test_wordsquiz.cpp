// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The words quiz as the learner uses it, inside the main frame: right and wrong answers with
// their dialogs, the spoken word, the level bar and its tooltip, ten in a row, the run kept
// across subjects, NEXT, the speaker, words with blanks, small subjects and closing the quiz
// while a sound or a dialog is running.

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "content/Pictures.h"
#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

// Watches for modal dialogs while a handler runs: notes each one as it appears (with what the
// test wants to read from it at that moment) and closes it once `closeWhen` allows.
class ModalWatcher : public QObject {
public:
    struct Seen {
        QString name;
        QString message; // the dialog's message line
        bool photo = false;
        qint64 photoKey = 0;
        QString note; // whatever `onShow` wrote
    };

    ModalWatcher()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::tick);
        m_timer.start();
    }

    std::function<QString(QDialog*)> onShow; // runs once as each dialog appears
    std::function<bool(QDialog*)> closeWhen; // default: close at once
    QList<Seen> seen;

private:
    void tick()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog != m_current) {
            m_current = dialog;
            Seen s;
            s.name = dialog->objectName();
            for (const char* line : { "lblWordWas", "lblWordWasfrmMSGWRONG" })
                if (auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(line)))
                    s.message = label->text();
            if (auto* photo = dialog->findChild<QLabel*>(QStringLiteral("imgPICTURE"))) {
                s.photo = !photo->pixmap().isNull();
                s.photoKey = photo->pixmap().cacheKey();
            }
            if (onShow)
                s.note = onShow(dialog);
            seen << s;
            m_shownAt.restart();
        }
        // A dialog is never left open for long, whatever the condition says.
        if (!closeWhen || closeWhen(dialog) || m_shownAt.elapsed() > 3000)
            dialog->reject();
    }

    QTimer m_timer;
    QPointer<QDialog> m_current;
    QElapsedTimer m_shownAt;
};

picbtn* buttonNamed(QWidget* form, const QString& name)
{
    return form ? form->findChild<picbtn*>(name) : nullptr;
}

} // namespace

class TestWordsQuiz : public QObject {
    Q_OBJECT

    mdiPROGMAIN* m_frame = nullptr;
    RecordingSoundOutput* m_sound = nullptr;

    frmLESSWRDS* shownQuiz() const { return qobject_cast<frmLESSWRDS*>(m_frame->currentForm()); }

    frmLESSWRDS* openQuiz(const QString& tag)
    {
        SubjectTitle = QStringLiteral("Words - ") + tag;
        SubjectKey = tag.toUpper();
        m_frame->showForm(frmLESSWRDS::kFormId);
        return shownQuiz();
    }

    picbtn* targetButton(frmLESSWRDS* quiz)
    {
        const int index = quiz->model().targetButton();
        return buttonNamed(quiz, QStringLiteral("btnpPICWORD1(%1)").arg(index));
    }
    picbtn* wrongButton(frmLESSWRDS* quiz)
    {
        const int index = (quiz->model().targetButton() + 1) % WordsQuizModel::kButtonCount;
        return buttonNamed(quiz, QStringLiteral("btnpPICWORD1(%1)").arg(index));
    }

    static QWidget* bar(frmLESSWRDS* quiz) { return quiz->findChild<QWidget*>(QStringLiteral("shpLEVEL")); }
    static QString barTip(frmLESSWRDS* quiz)
    {
        return quiz->findChild<QWidget*>(QStringLiteral("picSCALE"))->toolTip();
    }
    static int barTop(int run) { return tw(-run * frmLESSWRDS::barStep()); }

    QStringList captionsOf(frmLESSWRDS* quiz)
    {
        QStringList captions;
        for (int i = 0; i < WordsQuizModel::kButtonCount; ++i)
            captions << buttonNamed(quiz, QStringLiteral("btnpPICWORD1(%1)").arg(i))->CAPTION();
        return captions;
    }

    // Answers right `count` times, closing every dialog at once.
    void answerRight(int count)
    {
        ModalWatcher watcher;
        for (int i = 0; i < count; ++i)
            clickControl(targetButton(shownQuiz()));
    }

private slots:
    void initTestCase()
    {
        initialiseSharedState();
        mdiPROGMAIN::setProgramEnd([](int) {});
        m_frame = new mdiPROGMAIN();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    void init()
    {
        Random::seed(4242);
        WordVariant = QStringLiteral("AMERICAN");
        m_sound = installRecordingSound();
        Session.wordsQuizRun = 0;
    }
    void cleanup()
    {
        ResourceStore::clearOverrides();
        m_frame->closeForm();
    }
    void cleanupTestCase() { delete m_frame; }

    // The opening: title, prompt, count, tooltips, an empty bar, five different words with the
    // right one among them, the photo of the word, and no sound.
    void opening()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        QVERIFY(quiz);
        for (const char* title : { "lblWORDS(0)", "lblWORDS(1)" })
            QCOMPARE(quiz->findChild<QLabel*>(title)->text(), QString("Words - Animals"));
        QCOMPARE(quiz->findChild<QLabel*>("lblWORDSCLICK")->text(), InterfaceText(TextId::WordPrompt));
        QCOMPARE(buttonNamed(quiz, "btnpNEXT")->CAPTION(), InterfaceText(TextId::GoNext));
        QCOMPARE(buttonNamed(quiz, "btnpEXIT")->CAPTION(), InterfaceText(TextId::Close));
        QCOMPARE(buttonNamed(quiz, "btnpHELP")->ToolTip(), InterfaceText(TextId::PictureHelpTip));
        auto* count = quiz->findChild<QLabel*>("lbl1Of9frmLESSWRDS");
        QCOMPARE(count->text(), QStringLiteral("%1 of 31").arg(quiz->model().TargetIndex()));
        QCOMPARE(count->toolTip(), InterfaceText(TextId::PictureCountTip));
        QCOMPARE(barTip(quiz), QString("0/10"));
        QCOMPARE(bar(quiz)->y(), 0);
        // At rest the bar shows a dark frame and, at the top of its inside, a star over the
        // white cover.
        auto* scale = quiz->findChild<QFrame*>("picSCALE");
        QCOMPARE(scale->geometry(), twRect(585, 3465, 480, 1545));
        auto* star = scale->findChild<QWidget*>("meterSymbol");
        QVERIFY(star && star->isVisible());
        QVERIFY(scale->contentsRect().contains(star->geometry()));
        QVERIFY(star->geometry().bottom() < scale->height() / 2);
        const QImage meter = asImage(scale->grab());
        QCOMPARE(meter.pixelColor(0, meter.height() / 2), QColor(0x1A, 0x2A, 0x5A));
        QCOMPARE(meter.pixelColor(meter.width() / 2, meter.height() * 3 / 4), QColor(Qt::white));
        QVERIFY(meter.pixelColor(star->geometry().center()) != QColor(Qt::white));

        const QStringList captions = captionsOf(quiz);
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 5);
        QVERIFY(captions.contains(quiz->model().TargetWord()));
        auto* photo = quiz->findChild<QLabel*>("picMAINWINDOW");
        const auto expected = resourcePicture("CUSTOM", WordResourceName(quiz->model().TargetWord()));
        QVERIFY(expected);
        QCOMPARE(photo->pixmap().toImage(), expected->toImage());
        QCOMPARE(photo->size(), QSize(300, 225));
        QVERIFY(m_sound->played.isEmpty());
    }

    // A right answer: the right-answer dialog with the photo and "You found " + the word, the
    // word spoken while it is open, then the bar one step up and a new question.
    void rightAnswer()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Fruit"));
        const QString word = quiz->model().TargetWord();
        const int index = quiz->model().TargetIndex();
        const qint64 photoKey = quiz->findChild<QLabel*>("picMAINWINDOW")->pixmap().cacheKey();
        const QString spoken = QStringLiteral("WORDS/") + WordResourceName(word);

        ModalWatcher watcher;
        watcher.onShow = [&](QDialog*) { return m_sound->played.join(','); };
        watcher.closeWhen = [&](QDialog*) { return m_sound->played.contains(spoken); };
        clickControl(targetButton(quiz));

        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].name, QString("frmMSGCRECT"));
        QCOMPARE(watcher.seen[0].message, QStringLiteral("You found ") + word);
        QVERIFY(watcher.seen[0].photo);
        QCOMPARE(watcher.seen[0].photoKey, photoKey);
        // The win effect as the dialog is made, the word once it is open.
        QCOMPARE(watcher.seen[0].note, QString("AUDIO/WIN"));
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/WIN", spoken }));

        QCOMPARE(shownQuiz(), quiz);
        QCOMPARE(barTip(quiz), QString("1/10"));
        QCOMPARE(bar(quiz)->y(), barTop(1));
        QVERIFY(bar(quiz)->y() < 0);
        QVERIFY(quiz->model().TargetIndex() != index);
        QVERIFY(captionsOf(quiz).contains(quiz->model().TargetWord()));
    }

    // The right-answer dialog closed before the word was spoken: the found word is said once
    // it has closed, never the word of the next question.
    void rightDialogClosedAtOnce()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Vegetables"));
        const QString spoken = QStringLiteral("WORDS/") + WordResourceName(quiz->model().TargetWord());
        ModalWatcher watcher;
        watcher.onShow = [&](QDialog*) { return m_sound->played.join(','); };
        clickControl(targetButton(quiz));
        QCOMPARE(watcher.seen.value(0).note, QString("AUDIO/WIN")); // closed before the word
        QTest::qWait(400);
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/WIN", spoken }));
        QCOMPARE(barTip(quiz), QString("1/10"));
    }

    // A wrong answer empties the bar (tooltip 0/10) and keeps the photo and the buttons.
    void wrongAnswer()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Transport"));
        answerRight(2);
        QCOMPARE(barTip(quiz), QString("2/10"));
        const int index = quiz->model().TargetIndex();
        const QStringList captions = captionsOf(quiz);
        const qint64 photoKey = quiz->findChild<QLabel*>("picMAINWINDOW")->pixmap().cacheKey();
        m_sound->played.clear();

        ModalWatcher watcher;
        watcher.onShow = [&](QDialog*) { return barTip(quiz) + QLatin1Char(' ') + QString::number(bar(quiz)->y()); };
        clickControl(wrongButton(quiz));

        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].name, QString("frmMSGWRONG"));
        QCOMPARE(watcher.seen[0].message, QString("You have not found the correct one"));
        QCOMPARE(watcher.seen[0].photoKey, photoKey);
        QCOMPARE(watcher.seen[0].note, QString("0/10 0")); // emptied before the dialog shows
        QCOMPARE(m_sound->played, QStringList { "AUDIO/LOOSE" });
        QCOMPARE(barTip(quiz), QString("0/10"));
        QCOMPARE(bar(quiz)->y(), 0);
        QCOMPARE(quiz->model().TargetIndex(), index);
        QCOMPARE(captionsOf(quiz), captions);
        QCOMPARE(quiz->findChild<QLabel*>("picMAINWINDOW")->pixmap().cacheKey(), photoKey);
    }

    // The tenth right answer in a row: the ten-in-a-row dialog after the right-answer dialog,
    // the bar full while it is open, then empty at 0/10 with a new question.
    void tenInARow()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        answerRight(9);
        QCOMPARE(barTip(quiz), QString("9/10"));
        QCOMPARE(bar(quiz)->y(), barTop(9));
        const int index = quiz->model().TargetIndex();
        m_sound->played.clear();

        ModalWatcher watcher;
        watcher.onShow = [&](QDialog*) { return barTip(quiz) + QLatin1Char(' ') + QString::number(bar(quiz)->y()); };
        watcher.closeWhen = [&](QDialog* dialog) {
            return dialog->objectName() != "frmMSGCRECT" || m_sound->played.size() >= 2;
        };
        clickControl(targetButton(quiz));

        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[0].name, QString("frmMSGCRECT"));
        QCOMPARE(watcher.seen[1].name, QString("frmMSGCRT10"));
        QCOMPARE(watcher.seen[1].note, QStringLiteral("10/10 %1").arg(barTop(10)));
        QCOMPARE(m_sound->played.size(), 3);
        QCOMPARE(m_sound->played.last(), QString("AUDIO/BELLHIGH"));
        QCOMPARE(barTip(quiz), QString("0/10"));
        QCOMPARE(bar(quiz)->y(), 0);
        QVERIFY(quiz->model().TargetIndex() != index);
    }

    // Three right answers, Close, and the quiz for another subject: 3/10 and a bar three steps
    // high; the ten-in-a-row dialog comes with the seventh right answer after that.
    void runKeptAcrossSubjects()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        answerRight(3);
        clickControl(buttonNamed(quiz, "btnpEXIT"));
        QVERIFY(m_frame->currentForm());
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDM"));

        quiz = openQuiz(QStringLiteral("Pets"));
        QCOMPARE(quiz->findChild<QLabel*>("lblWORDS(1)")->text(), QString("Words - Pets"));
        QCOMPARE(quiz->model().SubjectWordCount(), 10);
        QCOMPARE(barTip(quiz), QString("3/10"));
        QCOMPARE(bar(quiz)->y(), barTop(3));

        ModalWatcher watcher;
        for (int i = 0; i < 6; ++i)
            clickControl(targetButton(quiz));
        QCOMPARE(barTip(quiz), QString("9/10"));
        for (const auto& s : watcher.seen)
            QCOMPARE(s.name, QString("frmMSGCRECT"));
        clickControl(targetButton(quiz));
        QCOMPARE(watcher.seen.last().name, QString("frmMSGCRT10"));
        QCOMPARE(barTip(quiz), QString("0/10"));
    }

    // The count stands where the alphabet lesson's does: at its designed place (3600, 90 twips)
    // on the photo, or further left only as far as a long count needs to end 90 twips inside
    // the photo's right edge; never out over the photo's middle, whatever count went before.
    void counterPlace()
    {
        for (const char* subject : { "Musical", "Animals" }) {
            frmLESSWRDS* quiz = openQuiz(QString::fromLatin1(subject));
            auto* count = quiz->findChild<QLabel*>("lbl1Of9frmLESSWRDS");
            auto* photo = quiz->findChild<QLabel*>("picMAINWINDOW");
            QCOMPARE(count->parentWidget(), photo);
            for (int i = 0; i < 40; ++i) {
                const QString shown = count->text();
                QCOMPARE(count->y(), 6);
                QVERIFY2(count->x() + count->width() <= photo->width() - 6, qPrintable(shown));
                QVERIFY2(count->x() == 240 || count->x() + count->width() == photo->width() - 6,
                    qPrintable(shown + QString(" %1 %2 %3").arg(count->x()).arg(count->width()).arg(photo->width())));
                QVERIFY2(count->x() >= 200, qPrintable(shown));
                clickControl(buttonNamed(quiz, "btnpNEXT"));
            }
        }
    }

    // NEXT never asks the same word twice in a row and leaves the run alone.
    void nextNeverRepeats()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Musical"));
        answerRight(1);
        QSet<int> asked;
        for (int i = 0; i < 150; ++i) {
            const int before = quiz->model().TargetIndex();
            clickControl(buttonNamed(quiz, "btnpNEXT"));
            QVERIFY(quiz->model().TargetIndex() != before);
            asked << quiz->model().TargetIndex();
            QCOMPARE(quiz->findChild<QLabel*>("lbl1Of9frmLESSWRDS")->text(),
                QStringLiteral("%1 of 9").arg(quiz->model().TargetIndex()));
        }
        QCOMPARE(asked.size(), 9); // the last word of the list too
        QCOMPARE(barTip(quiz), QString("1/10"));
    }

    // The speaker says the word on show, and says nothing else.
    void speakerSaysTheWord()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Sports"));
        const int index = quiz->model().TargetIndex();
        clickControl(buttonNamed(quiz, "btnpHELP"));
        QCOMPARE(m_sound->played, QStringList { "WORDS/" + WordResourceName(quiz->model().TargetWord()) });
        QCOMPARE(quiz->model().TargetIndex(), index);
    }

    // A word with a blank shows with its blank on its button and in the dialog, while its photo
    // and its recording are found under the name without it.
    void wordsWithBlanks_data()
    {
        QTest::addColumn<QString>("wordSet");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("word");
        QTest::newRow("Black shoe") << "AMERICAN"
                                    << "Colors"
                                    << "Black shoe";
        QTest::newRow("Kiwi fruit") << "ENGLISH"
                                    << "Fruit"
                                    << "Kiwi fruit";
    }
    void wordsWithBlanks()
    {
        QFETCH(QString, wordSet);
        QFETCH(QString, tag);
        QFETCH(QString, word);
        WordVariant = wordSet;
        frmLESSWRDS* quiz = openQuiz(tag);
        QVERIFY(quiz->model().words().contains(word));
        for (int i = 0; i < 2000 && quiz->model().TargetWord() != word; ++i)
            clickControl(buttonNamed(quiz, "btnpNEXT"));
        QCOMPARE(quiz->model().TargetWord(), word);
        QCOMPARE(targetButton(quiz)->CAPTION(), word);

        const QString name = WordResourceName(word);
        QVERIFY(!name.contains(' '));
        const auto expected = resourcePicture("CUSTOM", name);
        QVERIFY(expected);
        QCOMPARE(quiz->findChild<QLabel*>("picMAINWINDOW")->pixmap().toImage(), expected->toImage());

        clickControl(buttonNamed(quiz, "btnpHELP"));
        QCOMPARE(m_sound->played.last(), "WORDS/" + name);

        ModalWatcher watcher;
        watcher.closeWhen = [&](QDialog*) { return m_sound->played.count("WORDS/" + name) == 2; };
        clickControl(targetButton(quiz));
        QCOMPARE(watcher.seen.value(0).message, "You found " + word);
        QCOMPARE(m_sound->played.count("WORDS/" + name), 2);
    }

    // Subject data of fewer than five words (and none at all): the buttons that can be filled
    // are, the others are left out; answers and NEXT still work and nothing hangs.
    void smallSubjectData_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("no words") << QStringList {};
        QTest::newRow("one word") << QStringList { "Cat" };
        QTest::newRow("three words") << QStringList { "Cat", "Dog", "Black shoe" };
    }
    void smallSubjectData()
    {
        QFETCH(QStringList, words);
        QByteArray data = "ANIMALS\r\n31\r\nBear\r\nPETS\r\n" + QByteArray::number(words.size()) + "\r\n";
        for (const QString& word : words)
            data += word.toLatin1() + "\r\n";
        data += "SPORTS\r\n1\r\nGolf\r\n";
        data += '\0';
        for (const char* set : { "ENG_WRDS", "US_WRDS" })
            ResourceStore::setOverride("DATA", set, data);

        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Pets"));
        QCOMPARE(quiz->model().SubjectWordCount(), int(words.size()));
        int shown = 0;
        for (int i = 0; i < WordsQuizModel::kButtonCount; ++i) {
            picbtn* button = buttonNamed(quiz, QStringLiteral("btnpPICWORD1(%1)").arg(i));
            if (button->isVisibleTo(quiz)) {
                ++shown;
                QVERIFY(words.contains(button->CAPTION()));
            }
        }
        QCOMPARE(shown, int(words.size()));

        clickControl(buttonNamed(quiz, "btnpNEXT"));
        clickControl(buttonNamed(quiz, "btnpHELP"));
        if (words.isEmpty()) {
            QVERIFY(m_sound->played.isEmpty());
            QCOMPARE(barTip(quiz), QString("0/10"));
            return;
        }
        ModalWatcher watcher;
        clickControl(targetButton(quiz));
        QCOMPARE(watcher.seen.value(0).name, QString("frmMSGCRECT"));
        QCOMPARE(barTip(quiz), QString("1/10"));
        QVERIFY(captionsOf(quiz).contains(quiz->model().TargetWord()));
    }

    // Close from outside (the frame's request) and the Close button both return to the menu.
    void closeReturnsToWordsMenu()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("General"));
        QPointer<frmLESSWRDS> guard(quiz);
        clickControl(buttonNamed(quiz, "btnpEXIT"));
        QVERIFY(quiz->isClosed());
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDM"));

        quiz = openQuiz(QStringLiteral("General"));
        quiz->close();
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDM"));
    }

    // The quiz closed while its handler waits on a sound or a dialog: the handler stops, no
    // dialog is left behind, nothing crashes, and the run stays as the answers left it.
    void closedDuringAnswer_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("runBefore");
        QTest::addColumn<int>("runAfter");
        QTest::newRow("during the win effect") << "AUDIO/WIN" << 0 << 0;
        QTest::newRow("during the spoken word") << "WORDS" << 0 << 0;
        QTest::newRow("during the ten-in-a-row bell") << "AUDIO/BELLHIGH" << 9 << 0;
        QTest::newRow("during the wrong effect") << "AUDIO/LOOSE" << 4 << 0;
        QTest::newRow("while the right dialog is open") << "frmMSGCRECT" << 2 << 2;
        QTest::newRow("while the ten-in-a-row dialog is open") << "frmMSGCRT10" << 9 << 0;
        QTest::newRow("while the wrong dialog is open") << "frmMSGWRONG" << 4 << 0;
    }
    void closedDuringAnswer()
    {
        QFETCH(QString, when);
        QFETCH(int, runBefore);
        QFETCH(int, runAfter);
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        answerRight(runBefore);
        QPointer<frmLESSWRDS> guard(quiz);
        const bool wrong = when.contains("LOOSE") || when.contains("WRONG");

        m_sound->duringPlay = [&](const QString& sound) {
            if (sound.startsWith(when) && guard && !guard->isClosed())
                m_frame->showForm(frmLESSWRDM::kFormId);
        };
        ModalWatcher watcher;
        watcher.onShow = [&](QDialog* dialog) {
            if (dialog->objectName() == when)
                m_frame->showForm(frmLESSWRDM::kFormId);
            return QString();
        };
        // The right-answer dialog stays open until the word has been spoken.
        watcher.closeWhen = [&](QDialog* dialog) {
            return dialog->objectName() != "frmMSGCRECT" || !guard || guard->isClosed()
                || m_sound->played.filter("WORDS/").size() > 0;
        };
        clickControl(wrong ? wrongButton(quiz) : targetButton(quiz));
        QTest::qWait(300); // any timer of the closed quiz would fire now
        m_sound->duringPlay = nullptr;

        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDM"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Session.wordsQuizRun, runAfter);
        QTRY_VERIFY(!guard); // the closed quiz is deleted once its handler has returned
    }

    // Close clicked just after a word button: the quiz goes back to the words menu and makes
    // no dialog; nothing of it sounds.
    void closedJustAfterAnswer_data()
    {
        QTest::addColumn<bool>("wrong");
        QTest::newRow("right word") << false;
        QTest::newRow("wrong word") << true;
    }
    void closedJustAfterAnswer()
    {
        QFETCH(bool, wrong);
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        QPointer<frmLESSWRDS> guard(quiz);
        ModalWatcher watcher;
        QStringList shown;
        watcher.onShow = [&](QDialog* dialog) {
            shown << dialog->objectName();
            return QString();
        };
        m_sound->played.clear();
        clickControlLater(buttonNamed(quiz, "btnpEXIT"));
        clickControl(wrong ? wrongButton(quiz) : targetButton(quiz));
        QTest::qWait(300);
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDM"));
        QVERIFY(shown.isEmpty());
        QVERIFY(m_sound->played.isEmpty());
        QTRY_VERIFY(!guard);
    }

    // A double click on the right word is one answer, not two.
    void answerWhileAnswering()
    {
        frmLESSWRDS* quiz = openQuiz(QStringLiteral("Animals"));
        picbtn* target = targetButton(quiz);
        // A second click arrives while the effect plays; it is handled once the sound has ended.
        m_sound->duringPlay = [&](const QString& sound) {
            if (sound == "AUDIO/WIN")
                QTimer::singleShot(0, target, [target] { clickControl(target); });
        };
        ModalWatcher watcher;
        clickControl(target);
        m_sound->duringPlay = nullptr;
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(barTip(quiz), QString("1/10"));
    }
};

PELLARO_TEST_MAIN(TestWordsQuiz)
#include "test_wordsquiz.moc"
