// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures-and-words game as the learner meets it inside the main frame: the photo and the
// stars, letters that disable themselves, the "BUTTON" effect on a right letter but not on the
// winning one, the danger meter, the right-answer dialog with the word spoken while it is up,
// the wrong-answer dialog on the tenth wrong letter, the New-word and speaker buttons, and the
// game closed while a sound or a dialog is running.

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QTimer>

#include "content/ResourceStore.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

picbtn* button(QWidget* form, const QString& name)
{
    return form->findChild<picbtn*>(name);
}

picbtn* letterButton(QWidget* form, QChar letter)
{
    return button(form, QStringLiteral("btnpLETTERS(%1)").arg(letter.unicode() - u'A'));
}

// A picture-word list in the data format: one word a line, CR LF after each.
QByteArray wordList(const QStringList& words)
{
    QByteArray data;
    for (const QString& word : words)
        data += word.toLatin1() + "\r\n";
    return data;
}

// What a modal dialog showed when it came up.
struct SeenDialog {
    QString name;
    QString message;
    bool centrePhotoShown = false;
    bool sidePhotosShown = false;
    QImage centrePhoto;
    QStringList soundsWhileUp; // sounds played between its showing and its closing
};

// Watches for modal dialogs, notes what each showed, runs `whileUp` and closes it with OK.
class DialogWatcher : public QObject {
public:
    explicit DialogWatcher(RecordingSoundOutput* sound) : m_sound(sound)
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogWatcher::poll);
        m_poll.start(5);
    }

    QList<SeenDialog> seen;
    std::function<void(QDialog*)> whileUp; // by default waits until a word has been spoken

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        SeenDialog note;
        note.name = dialog->objectName();
        note.message = labelText(dialog, note.name == "frmMSGWRONG" ? "lblWordWasfrmMSGWRONG" : "lblWordWas");
        auto* centre = dialog->findChild<QLabel*>("imgPICTURE");
        note.centrePhotoShown = centre && centre->isVisible();
        if (centre)
            note.centrePhoto = asImage(centre->pixmap());
        auto* left = dialog->findChild<QLabel*>("imgPICTUREA");
        auto* right = dialog->findChild<QLabel*>("imgPICTUREB");
        note.sidePhotosShown = left && right && (left->isVisible() || right->isVisible());
        const qsizetype before = m_sound->played.size();
        QPointer<QDialog> guard(dialog);
        if (whileUp)
            whileUp(dialog);
        else
            QTest::qWait(400); // longer than the 200 ms after which a word may be spoken
        note.soundsWhileUp = m_sound->played.mid(before);
        seen << note;
        if (guard)
            clickControl(guard->findChild<picbtn*>("btnpOK"));
    }

    RecordingSoundOutput* m_sound;
    QTimer m_poll;
    QPointer<QDialog> m_last;
};

} // namespace

class TestPicAndWords : public FrameTest {
    Q_OBJECT

private:

    // Opens the game from the frame, as the main menu does, with `words` as the picture-word
    // list of the British set.
    frmLESSPCWD* open(const QStringList& words)
    {
        ResourceStore::setOverride(QStringLiteral("DATA"), QStringLiteral("ENG_PICANDWORDS"), wordList(words));
        WordVariant = QStringLiteral("ENGLISH");
        m_frame->showForm(frmLESSPCWD::kFormId);
        return qobject_cast<frmLESSPCWD*>(m_frame->currentForm());
    }

    void clickLetters(QWidget* form, const QString& letters)
    {
        for (QChar letter : letters)
            clickControl(letterButton(form, letter));
    }

    static int coverTop(QWidget* form) { return form->findChild<QWidget*>("shpLEVEL")->y(); }
    static int meterInside(QWidget* form) { return form->findChild<QWidget*>("shpLEVEL")->parentWidget()->height(); }
    static QColor meterColour(QWidget* form)
    {
        return form->findChild<QFrame*>("picSCALE")->palette().color(QPalette::Window);
    }
    static bool allLettersEnabled(QWidget* form)
    {
        for (int i = 0; i < 26; ++i)
            if (!button(form, QStringLiteral("btnpLETTERS(%1)").arg(i))->buttonEnabled())
                return false;
        return true;
    }

private slots:
    void initTestCase() { initialiseSharedState(); }

    // Opening: texts, skins, the photo of the word, its stars with spaces as spaces, the
    // meter covered and the letter tiles in their two rows.
    void opening()
    {
        frmLESSPCWD* form = open({ "Knife and Fork" });
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(m_sound->played.isEmpty());
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("***** *** ****"));
        QCOMPARE(form->findChild<QWidget*>("lblWORDHIDDEN")->toolTip(), InterfaceText(TextId::FillSpacesPrompt));
        QCOMPARE(labelText(form, "lblTOPLAY"), InterfaceText(TextId::LetterPlayTip));
        QCOMPARE(labelText(form, "lblPicturesAndWords(1)"), QStringLiteral("Pictures and Words"));
        QCOMPARE(button(form, "btnpEXIT")->CAPTION(), InterfaceText(TextId::Close));
        QCOMPARE(button(form, "btnpNEW")->CAPTION(), InterfaceText(TextId::NextPicturesTip));
        QCOMPARE(button(form, "btnpBtnHELP")->ToolTip(), InterfaceText(TextId::PictureHelpTip));
        QVERIFY(!button(form, "btnpBtnHELP")->PictureNormal().isNull());
        QVERIFY(!button(form, "btnpNEW")->PictureNormal().isNull());

        auto* photo = form->findChild<QLabel*>("picMAIN");
        QCOMPARE(asImage(photo->pixmap()), photoOf("KNIFEANDFORK"));
        QCOMPARE(photo->size(), QSize(300, 225));
        QCOMPARE(coverTop(form), -1);
        QCOMPARE(meterColour(form), QColor(0xF9, 0xF5, 0x71));
        auto* cover = form->findChild<PShape*>("shpLEVEL");
        QCOMPARE(cover->fillColor(), QColor(Qt::black));
        // Wider than the meter's inside on both sides, and as high.
        QVERIFY(cover->x() < 0);
        QVERIFY(cover->geometry().right() >= cover->parentWidget()->width());
        QVERIFY(cover->height() >= meterInside(form));
        // At rest the meter shows a dark frame and, at the bottom of its inside, a warning face
        // over the black cover.
        auto* scale = form->findChild<QFrame*>("picSCALE");
        QCOMPARE(scale->geometry(), twRect(990, 4050, 480, 1545));
        auto* face = scale->findChild<QWidget*>("meterSymbol");
        QVERIFY(face && face->isVisible());
        QVERIFY(scale->contentsRect().contains(face->geometry()));
        QVERIFY(face->y() > scale->height() / 2);
        const QImage meter = asImage(scale->grab());
        QCOMPARE(meter.pixelColor(0, meter.height() / 2), QColor(0x1A, 0x2A, 0x5A));
        QCOMPARE(meter.pixelColor(meter.width() / 2, meter.height() / 4), QColor(Qt::black));
        QVERIFY(meter.pixelColor(face->geometry().center()) != QColor(Qt::black));

        for (int i = 0; i < 26; ++i) {
            picbtn* tile = button(form, QStringLiteral("btnpLETTERS(%1)").arg(i));
            QVERIFY(tile);
            QCOMPARE(tile->Tag(), QString(QChar(u'A' + i)));
            QVERIFY(tile->buttonEnabled());
            QCOMPARE(tile->y(), i < 13 ? tw(6795) : tw(7470));
        }
        QCOMPARE(letterButton(form, 'A')->x(), tw(495));
        QCOMPARE(letterButton(form, 'Z')->x(), tw(8955));
    }

    // A right letter reveals every place, plays "BUTTON", leaves the meter covered; a wrong one
    // is silent and uncovers one tenth. Each clicked letter stays disabled.
    void letters()
    {
        frmLESSPCWD* form = open({ "Ice Cream" });
        clickControl(letterButton(form, 'C'));
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("*c* C****"));
        QCOMPARE(m_sound->played, QStringList { "AUDIO/BUTTON" });
        QVERIFY(!letterButton(form, 'C')->buttonEnabled());
        QCOMPARE(coverTop(form), 0);
        QCOMPARE(meterColour(form), QColor(0x00, 0xFF, 0x00));

        m_sound->played.clear();
        clickControl(letterButton(form, 'Z'));
        QVERIFY(m_sound->played.isEmpty());
        QVERIFY(!letterButton(form, 'Z')->buttonEnabled());
        QCOMPARE(form->game().WrongGuesses(), 1);
        QCOMPARE(coverTop(form), qRound(meterInside(form) / 10.0));
        QCOMPARE(meterColour(form), QColor(0x00, 0xFF, 0x00));

        // A disabled letter takes no click.
        clickControl(letterButton(form, 'Z'));
        QCOMPARE(form->game().WrongGuesses(), 1);
    }

    // The letter that completes the word opens the right-answer dialog at once, without the
    // "BUTTON" effect and without moving the meter; the word is spoken while the dialog is up;
    // a new word follows.
    void win()
    {
        frmLESSPCWD* form = open({ "Ice Cream", "Ice Cream" });
        clickLetters(form, "QICERA");
        const int coverBefore = coverTop(form);
        QCOMPARE(form->game().WrongGuesses(), 1);
        m_sound->played.clear();
        DialogWatcher watcher(m_sound);
        int coverWhileUp = 0;
        QString wordWhileUp;
        watcher.whileUp = [&](QDialog*) {
            coverWhileUp = coverTop(form);
            wordWhileUp = labelText(form, "lblWORDHIDDEN");
            QTest::qWait(400);
        };
        clickControl(letterButton(form, 'M'));
        QCOMPARE(watcher.seen.size(), 1);
        const SeenDialog& dialog = watcher.seen.first();
        QCOMPARE(dialog.name, QStringLiteral("frmMSGCRECT"));
        QCOMPARE(dialog.message, QStringLiteral("The word was Ice Cream"));
        QCOMPARE(dialog.centrePhoto, photoOf("ICECREAM"));
        QCOMPARE(dialog.soundsWhileUp, QStringList { "WORDS/ICECREAM" });
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/WIN", "WORDS/ICECREAM" }));
        QCOMPARE(coverWhileUp, coverBefore);
        QCOMPARE(wordWhileUp, QStringLiteral("Ice Cream"));
        // The new word: stars again, every letter enabled, the meter covered.
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("*** *****"));
        QVERIFY(allLettersEnabled(form));
        QCOMPARE(form->game().WrongGuesses(), 0);
        QCOMPARE(coverTop(form), -1);
    }

    // Closing the right-answer dialog before the timer fires: the next word's stars are shown
    // when it does, and nothing is heard.
    void dialogClosedBeforeTheWord()
    {
        frmLESSPCWD* form = open({ "Zoo" });
        DialogWatcher watcher(m_sound);
        watcher.whileUp = [](QDialog*) {};
        m_sound->played.clear();
        clickLetters(form, "ZO");
        QCOMPARE(watcher.seen.size(), 1);
        QTest::qWait(400);
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/BUTTON", "AUDIO/WIN" }));
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("***"));
    }

    // The tenth wrong letter loses, even with one letter missing: the wrong-answer dialog shows
    // the word and its photo, nothing is spoken, and the next word starts with no wrong letter.
    // On the way the meter uncovers one tenth per wrong letter in the colours of its table.
    void tenthWrongLetterLoses()
    {
        frmLESSPCWD* form = open({ "Ice Cream", "Ice Cream" });
        clickLetters(form, "ICERA");
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("Ice Crea*"));
        const QList<QRgb> colours { 0x00FF00, 0xABEF50, 0xECEC53, 0xF9F571, 0xEDD152, 0xEEBB51, 0xF98146, 0xF85947,
            0xFF0000 };
        const QString wrong = QStringLiteral("BDFGHJKLNO");
        for (int i = 0; i < 9; ++i) {
            clickControl(letterButton(form, wrong.at(i)));
            QCOMPARE(coverTop(form), qRound((i + 1) * meterInside(form) / 10.0));
            QCOMPARE(meterColour(form).rgb() & 0xFFFFFF, colours[i]);
        }
        m_sound->played.clear();
        DialogWatcher watcher(m_sound);
        clickControl(letterButton(form, wrong.at(9)));
        QCOMPARE(watcher.seen.size(), 1);
        const SeenDialog& dialog = watcher.seen.first();
        QCOMPARE(dialog.name, QStringLiteral("frmMSGWRONG"));
        QCOMPARE(dialog.message, QStringLiteral("The word was Ice Cream"));
        QVERIFY(dialog.centrePhotoShown);
        QVERIFY(!dialog.sidePhotosShown);
        QCOMPARE(dialog.centrePhoto, photoOf("ICECREAM"));
        QCOMPARE(m_sound->played, QStringList { "AUDIO/LOOSE" });
        QCOMPARE(form->game().WrongGuesses(), 0);
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("*** *****"));
        QVERIFY(allLettersEnabled(form));
        QCOMPARE(coverTop(form), -1);
        // The colour is hidden under the cover, not reset.
        QCOMPARE(meterColour(form), QColor(0xFF, 0x00, 0x00));
    }

    // New word: no dialog, no sound, a different word of the cycle, letters enabled again and
    // the meter covered; the abandoned word stays in the cycle's record.
    void newWordButton()
    {
        frmLESSPCWD* form = open({ "Apple", "Bear", "Cat" });
        const QString first = form->game().CurrentWord();
        clickLetters(form, "QZ");
        m_sound->played.clear();
        DialogWatcher watcher(m_sound);
        clickControl(button(form, "btnpNEW"));
        QTest::qWait(50);
        QVERIFY(watcher.seen.isEmpty());
        QVERIFY(m_sound->played.isEmpty());
        QVERIFY(form->game().CurrentWord() != first);
        QCOMPARE(int(form->game().UsedWordNumbers().size()), 2);
        QVERIFY(allLettersEnabled(form));
        QCOMPARE(form->game().WrongGuesses(), 0);
        QCOMPARE(coverTop(form), -1);
    }

    // Reopening the game starts a new cycle.
    void reopeningStartsANewCycle()
    {
        frmLESSPCWD* form = open({ "Apple", "Bear", "Cat" });
        clickControl(button(form, "btnpNEW"));
        QCOMPARE(int(form->game().UsedWordNumbers().size()), 2);
        clickControl(button(form, "btnpEXIT"));
        QCOMPARE(m_frame->currentForm()->objectName(), QStringLiteral("frmMAINMENU"));
        form = open({ "Apple", "Bear", "Cat" });
        QCOMPARE(int(form->game().UsedWordNumbers().size()), 1);
    }

    void speaker()
    {
        frmLESSPCWD* form = open({ "Knife and Fork" });
        clickControl(button(form, "btnpBtnHELP"));
        QCOMPARE(m_sound->played, QStringList { "WORDS/KNIFEANDFORK" });
    }

    // A letter clicked while the "BUTTON" effect plays is handled after it, in turn.
    void letterDuringEffect()
    {
        frmLESSPCWD* form = open({ "Zoo", "Zoo" });
        DialogWatcher watcher(m_sound);
        bool clicked = false;
        m_sound->duringPlay = [&](const QString& played) {
            if (played == "AUDIO/BUTTON" && !clicked) {
                clicked = true;
                clickControlLater(letterButton(form, 'O'));
            }
        };
        clickControl(letterButton(form, 'Z'));
        QTRY_COMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().message, QStringLiteral("The word was Zoo"));
        QCOMPARE(m_sound->played.mid(0, 3), (QStringList { "AUDIO/BUTTON", "AUDIO/WIN", "WORDS/ZOO" }));
        QCOMPARE(labelText(form, "lblWORDHIDDEN"), QStringLiteral("***"));
    }

    // Close clicked while a sound plays, and the frame closing while a dialog is up: the game
    // goes, the handler stops, nothing follows.
    void closedDuringSoundOrDialog()
    {
        frmLESSPCWD* form = open({ "Zoo" });
        QPointer<frmLESSPCWD> guard(form);
        m_sound->duringPlay = [&](const QString& played) {
            if (played == "AUDIO/BUTTON")
                clickControlLater(button(form, "btnpEXIT"));
        };
        clickControl(letterButton(form, 'Z'));
        QVERIFY(form->isClosed());
        QCOMPARE(m_frame->currentForm()->objectName(), QStringLiteral("frmMAINMENU"));
        QCOMPARE(m_sound->played, QStringList { "AUDIO/BUTTON" });
        QTRY_VERIFY(guard.isNull());

        m_sound->duringPlay = nullptr;
        form = open({ "Zoo" });
        guard = form;
        DialogWatcher watcher(m_sound);
        watcher.whileUp = [&](QDialog*) { m_frame->close(); };
        clickLetters(form, "ZO");
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY(form->isClosed());
        QTest::qWait(300); // the timer of a closed game speaks nothing
        QVERIFY(!m_sound->played.contains("WORDS/ZOO"));
        QTRY_VERIFY(guard.isNull());
    }
};

PELLARO_TEST_MAIN(TestPicAndWords)
#include "test_picandwords.moc"
