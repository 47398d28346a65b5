// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The match-pairs game as the learner meets it inside the main frame: the fixed grid, cards
// turned with the "CLICK" effect by a click, Enter, Space or a screen reader's press, the
// wrong-answer dialog naming and showing the lower-numbered card first, the right-answer dialog
// with the word spoken while it is up, found pairs framed in yellow, the play-again question
// after the sixth pair only, the New-deal button, and the game closed while a sound or a dialog
// is running.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "content/Pictures.h"
#include "content/ResourceStore.h"
#include "content/WordData.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/pairs/PairCard.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

const QColor kFaceDownBlue(0x28, 0x70, 0xDB);
const QColor kFoundYellow(0xFF, 0xFF, 0x00);

// Letter data of one letter with exactly six words: every deal holds these six.
const QStringList kSixWords { "Kangaroo", "Key", "Kitten", "Kiwi Fruit", "Knife and Fork", "Koala" };

QByteArray letterData(const QString& letter, const QStringList& words)
{
    QByteArray data = letter.toLatin1() + "\r\n" + QByteArray::number(words.size()) + "\r\n";
    for (const QString& word : words)
        data += word.toLatin1() + "\r\nOne.\r\nTwo.\r\nThree.\r\n";
    return data + QByteArray(1, '\0');
}

picbtn* button(QWidget* form, const QString& name)
{
    return form->findChild<picbtn*>(name);
}

PairCard* card(QWidget* form, int index)
{
    return form->findChild<PairCard*>(QStringLiteral("picCARD(%1)").arg(index));
}

QImage labelImage(QWidget* dialog, const QString& name)
{
    auto* label = dialog->findChild<QLabel*>(name);
    return label ? asImage(label->pixmap()) : QImage();
}

bool labelShown(QWidget* dialog, const QString& name)
{
    auto* label = dialog->findChild<QLabel*>(name);
    return label && label->isVisible();
}

// What a modal dialog showed when it came up.
struct SeenDialog {
    QString name;
    QString message;
    bool centreShown = false, leftShown = false, rightShown = false;
    QImage centre, left, right;
    QStringList soundsWhileUp;
};

// Watches for modal dialogs, notes what each showed, waits long enough for the word to be
// spoken and answers it: OK, or Yes / No (`playAgain`) for the play-again question.
class DialogWatcher : public QObject {
public:
    explicit DialogWatcher(RecordingSoundOutput* sound) : m_sound(sound)
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogWatcher::poll);
        m_poll.start(5);
    }

    QList<SeenDialog> seen;
    bool playAgain = true;
    std::function<void(QDialog*)> whileUp;

    QStringList names() const
    {
        QStringList result;
        for (const SeenDialog& dialog : seen)
            result << dialog.name;
        return result;
    }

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
        note.centreShown = labelShown(dialog, "imgPICTURE");
        note.leftShown = labelShown(dialog, "imgPICTUREA");
        note.rightShown = labelShown(dialog, "imgPICTUREB");
        note.centre = labelImage(dialog, "imgPICTURE");
        note.left = labelImage(dialog, "imgPICTUREA");
        note.right = labelImage(dialog, "imgPICTUREB");
        const qsizetype before = m_sound->played.size();
        QPointer<QDialog> guard(dialog);
        if (whileUp)
            whileUp(dialog);
        else
            QTest::qWait(300); // longer than the 200 ms after which the word is spoken
        note.soundsWhileUp = m_sound->played.mid(before);
        seen << note;
        if (!guard)
            return;
        const char* answer = note.name == "frmMSGPLYAG" ? (playAgain ? "btnpYES" : "btnpNO") : "btnpOK";
        clickControl(guard->findChild<picbtn*>(answer));
    }

    RecordingSoundOutput* m_sound;
    QTimer m_poll;
    QPointer<QDialog> m_last;
};

} // namespace

class TestPairs : public FrameTest {
    Q_OBJECT

private:

    // Opens the game from the frame, as the main menu does, dealing from the six words.
    frmLESSPAIR* open()
    {
        ResourceStore::setOverride(QStringLiteral("DATA"), QStringLiteral("ENG_INF"), letterData("K", kSixWords));
        WordVariant = QStringLiteral("ENGLISH");
        m_frame->showForm(frmLESSPAIR::kFormId);
        return qobject_cast<frmLESSPAIR*>(m_frame->currentForm());
    }

    static int cardOf(frmLESSPAIR* form, const QString& word, int notThis = -1)
    {
        for (int i = 0; i < PairsGame::kCardCount; ++i)
            if (i != notThis && form->game().cardAt(i).word == word)
                return i;
        return -1;
    }

    static void checkFaceDown(frmLESSPAIR* form, int index)
    {
        PairCard* c = card(form, index);
        QVERIFY(!c->imgMATCH->isVisible());
        QVERIFY(c->cardEnabled());
        QCOMPARE(c->colour(), kFaceDownBlue);
    }

    // Finds the pair of `word`: the right-answer dialog comes and is answered.
    void findPair(frmLESSPAIR* form, const QString& word)
    {
        const int first = cardOf(form, word);
        clickControl(card(form, first));
        clickControl(card(form, cardOf(form, word, first)));
    }

private slots:
    void initTestCase() { initialiseSharedState(); }

    // Opening: texts, the fixed grid, every card face down in blue with the hand pointer and its
    // tooltip.
    void opening()
    {
        frmLESSPAIR* form = open();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(m_sound->played.isEmpty());
        QCOMPARE(labelText(form, "lblMatchPairs"), QStringLiteral("Match Pairs"));
        QCOMPARE(labelText(form, "lblMATCH"), QStringLiteral("Match Pairs"));
        QCOMPARE(labelText(form, "lblCLICKCARDS"), InterfaceText(TextId::PairsPrompt));
        QCOMPARE(button(form, "btnpEXIT")->CAPTION(), InterfaceText(TextId::Close));
        QCOMPARE(button(form, "btnpNEW")->CAPTION(), InterfaceText(TextId::NextPicturesTip));
        QVERIFY(!button(form, "btnpNEW")->PictureNormal().isNull());

        const int grid[3][4] = { { 7, 1, 9, 3 }, { 11, 10, 0, 6 }, { 2, 8, 4, 5 } };
        const int lefts[4] = { 675, 2835, 4995, 7155 };
        const int tops[3] = { 2250, 4140, 6030 };
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                QCOMPARE(card(form, grid[row][column])->geometry(), twRect(lefts[column], tops[row], 2085, 1815));
        for (int i = 0; i < PairsGame::kCardCount; ++i) {
            PairCard* c = card(form, i);
            checkFaceDown(form, i);
            QCOMPARE(c->toolTip(), InterfaceText(TextId::SeePictureTip));
            QCOMPARE(c->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(c->cursor().hotSpot(), QPoint(6, 0));
        }
    }

    // Each card, when it is turned, shows the photo of its word, keeping its proportions: as
    // large as the area inside the border allows, centred in it.
    void photoWhenTurned()
    {
        frmLESSPAIR* form = open();
        DialogWatcher watcher(m_sound);
        for (int i = 0; i < PairsGame::kCardCount; ++i) {
            PairCard* c = card(form, i);
            const bool turns = c->cardEnabled();
            clickControl(c);
            if (turns && form->game().TurnClicks() == 1)
                QVERIFY(c->imgMATCH->isVisible()); // the first card of a turn stays up
            QCOMPARE(asImage(c->imgMATCH->pixmap()), photoOf(form->game().cardAt(i).word));
            const QRect area = twRect(45, 45, 1950, 1680), shown = c->imgMATCH->geometry();
            const QSize photo = c->imgMATCH->pixmap().size();
            QVERIFY(area.contains(shown));
            QVERIFY(shown.width() == area.width() || shown.height() == area.height());
            QVERIFY(qAbs(shown.width() * photo.height() - shown.height() * photo.width()) <= photo.width());
            QVERIFY((shown.center() - area.center()).manhattanLength() <= 1);
        }
    }

    // A face-down card shows the patterned back picture, a turned card its colour around the
    // photo, and a card turned back shows the back again.
    void cardBacks()
    {
        frmLESSPAIR* form = open();
        const std::optional<QPixmap> back = facePicture("CARD_BACK");
        QVERIFY(back);
        QCOMPARE(back->size(), card(form, 0)->size());
        const QRect inside = QRect(QPoint(0, 0), back->size()).adjusted(6, 6, -6, -6); // within the rounded rim
        const QImage backImage = asImage(*back).copy(inside);
        const auto shows = [](PairCard* c) { return asImage(c->grab()).copy(QRect(QPoint(0, 0), c->size())); };
        for (int i = 0; i < PairsGame::kCardCount; ++i)
            QCOMPARE(shows(card(form, i)).copy(inside), backImage);

        const int knife = cardOf(form, "Knife and Fork"), kiwi = cardOf(form, "Kiwi Fruit");
        DialogWatcher watcher(m_sound);
        clickControl(card(form, knife));
        const QImage turned = shows(card(form, knife));
        QCOMPARE(turned.pixelColor(1, 1), kFaceDownBlue);
        // A 4:3 photo on the taller card: the card's colour above and below it, not a stretched photo.
        const QRect photoPlace = card(form, knife)->imgMATCH->geometry();
        QVERIFY(photoPlace.top() > twRect(45, 45, 1950, 1680).top());
        QCOMPARE(turned.pixelColor(photoPlace.center().x(), photoPlace.top() - 1), kFaceDownBlue);
        QCOMPARE(turned.pixelColor(photoPlace.center().x(), photoPlace.bottom() + 1), kFaceDownBlue);
        QVERIFY(turned.copy(inside) != backImage);
        clickControl(card(form, kiwi)); // no pair: both are turned back
        QCOMPARE(watcher.names(), QStringList { "frmMSGWRONG" });
        QCOMPARE(shows(card(form, knife)).copy(inside), backImage);
        QCOMPARE(shows(card(form, kiwi)).copy(inside), backImage);
    }

    // Two different cards, clicked or turned with Enter or Space on the focused card: "CLICK"
    // for each, then the wrong-answer dialog naming and showing the lower-numbered card first
    // whatever the order, words with their spaces; afterwards both are face down again.
    void mismatch_data()
    {
        QTest::addColumn<bool>("higherFirst");
        QTest::addColumn<int>("turnKey"); // 0: a click
        QTest::newRow("lower clicked first") << false << 0;
        QTest::newRow("higher clicked first") << true << 0;
        QTest::newRow("lower first, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("higher first, Space") << true << int(Qt::Key_Space);
    }
    void mismatch()
    {
        QFETCH(bool, higherFirst);
        QFETCH(int, turnKey);
        frmLESSPAIR* form = open();
        const int knife = cardOf(form, "Knife and Fork"), kiwi = cardOf(form, "Kiwi Fruit");
        const int low = qMin(knife, kiwi), high = qMax(knife, kiwi);
        const QString lowWord = form->game().cardAt(low).word, highWord = form->game().cardAt(high).word;
        const auto turn = [turnKey](PairCard* c) {
            if (!turnKey) {
                clickControl(c);
                return;
            }
            c->setFocus();
            QTest::keyClick(c, Qt::Key(turnKey));
        };
        DialogWatcher watcher(m_sound);
        turn(card(form, higherFirst ? high : low));
        QVERIFY(card(form, higherFirst ? high : low)->imgMATCH->isVisible());
        QVERIFY(!card(form, higherFirst ? high : low)->cardEnabled());
        QCOMPARE(m_sound->played, QStringList { "AUDIO/CLICK" });
        turn(card(form, higherFirst ? low : high));
        QCOMPARE(watcher.names(), QStringList { "frmMSGWRONG" });
        const SeenDialog& dialog = watcher.seen.first();
        QCOMPARE(dialog.message, QStringLiteral("You have found  %1 and %2").arg(lowWord, highWord));
        QVERIFY(dialog.message.contains("Knife and Fork") && dialog.message.contains("Kiwi Fruit"));
        QVERIFY(!dialog.centreShown);
        QVERIFY(dialog.leftShown && dialog.rightShown);
        QCOMPARE(dialog.left, photoOf(form->game().cardAt(low).word));
        QCOMPARE(dialog.right, photoOf(form->game().cardAt(high).word));
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/CLICK", "AUDIO/CLICK", "AUDIO/LOOSE" }));
        checkFaceDown(form, low);
        checkFaceDown(form, high);
        QCOMPARE(form->game().TurnClicks(), 0);
    }

    // A pair: the right-answer dialog with the word spoken while it is up; the pair stays face
    // up, framed in yellow, and takes no more clicks.
    void match()
    {
        frmLESSPAIR* form = open();
        DialogWatcher watcher(m_sound);
        findPair(form, "Knife and Fork");
        QCOMPARE(watcher.names(), QStringList { "frmMSGCRECT" });
        const SeenDialog& dialog = watcher.seen.first();
        QCOMPARE(dialog.message, QStringLiteral("You have found Knife and Fork"));
        QVERIFY(dialog.centreShown);
        QCOMPARE(dialog.centre, photoOf("Knife and Fork"));
        QCOMPARE(dialog.soundsWhileUp, QStringList { "WORDS/KNIFEANDFORK" });
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/CLICK", "AUDIO/CLICK", "AUDIO/WIN", "WORDS/KNIFEANDFORK" }));
        const int first = cardOf(form, "Knife and Fork");
        for (int index : { first, cardOf(form, "Knife and Fork", first) }) {
            PairCard* c = card(form, index);
            QCOMPARE(c->colour(), kFoundYellow);
            QVERIFY(c->imgMATCH->isVisible());
            QVERIFY(!c->cardEnabled());
            clickControl(c);
        }
        QCOMPARE(form->game().TurnClicks(), 0);
        QCOMPARE(form->game().PairsFound(), 1);
        QCOMPARE(watcher.seen.size(), 1);
    }

    // To a screen reader every card of the form is a button, named by its place in reading order
    // face down ("Card 1 of 12" is top left: picCARD(7)) and by its word, spaces kept, and place
    // face up, with the tooltip as its description; its press action turns it as a click does,
    // and a turned card says it is disabled and offers no action.
    void cardsInTheAccessibilityTree()
    {
        frmLESSPAIR* form = open();
        QAccessibleInterface* formInterface = QAccessible::queryAccessibleInterface(form);
        QVERIFY(formInterface);
        const int readingOrder[] = { 7, 1, 9, 3, 11, 10, 0, 6, 2, 8, 4, 5 };
        for (int place = 0; place < PairsGame::kCardCount; ++place) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card(form, readingOrder[place]));
            QVERIFY(iface);
            QVERIFY(formInterface->indexOfChild(iface) >= 0);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card %1 of 12").arg(place + 1));
            QCOMPARE(iface->text(QAccessible::Description), InterfaceText(TextId::SeePictureTip));
            QVERIFY(!iface->state().disabled);
        }
        PairCard* knife = card(form, cardOf(form, "Knife and Fork"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(knife);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(knife->imgMATCH->isVisible()); // the press runs once the call has returned
        QCOMPARE(m_sound->played, QStringList { "AUDIO/CLICK" });
        QCOMPARE(form->game().TurnClicks(), 1);
        QVERIFY2(iface->text(QAccessible::Name).startsWith(QStringLiteral("Knife and Fork, Card ")),
            qPrintable(iface->text(QAccessible::Name)));
        QVERIFY(iface->state().disabled);
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(form->game().TurnClicks(), 1);
    }

    // The sixth pair, and only it, brings the play-again question: Yes deals six new pairs at
    // once, No goes back to the main menu.
    void sixthPair_data()
    {
        QTest::addColumn<bool>("playAgain");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void sixthPair()
    {
        QFETCH(bool, playAgain);
        frmLESSPAIR* form = open();
        QPointer<frmLESSPAIR> guard(form);
        DialogWatcher watcher(m_sound);
        watcher.whileUp = [](QDialog*) {};
        watcher.playAgain = playAgain;
        for (int i = 0; i < 5; ++i)
            findPair(form, kSixWords[i]);
        QCOMPARE(watcher.names(), QStringList(5, "frmMSGCRECT"));
        QCOMPARE(form->game().PairsFound(), 5);
        findPair(form, kSixWords[5]);
        QCOMPARE(watcher.names().mid(5), (QStringList { "frmMSGCRECT", "frmMSGPLYAG" }));
        if (playAgain) {
            QCOMPARE(m_frame->currentForm(), form);
            QCOMPARE(form->game().PairsFound(), 0);
            for (int i = 0; i < PairsGame::kCardCount; ++i)
                checkFaceDown(form, i);
        } else {
            QVERIFY(form->isClosed());
            QCOMPARE(m_frame->currentForm()->objectName(), QStringLiteral("frmMAINMENU"));
            QTRY_VERIFY(guard.isNull());
        }
    }

    // New deal in the middle of a turn: no dialog, no sound, every card face down, the turned
    // card forgotten; the next turn starts from its first card.
    void newDealMidTurn()
    {
        frmLESSPAIR* form = open();
        DialogWatcher watcher(m_sound);
        clickControl(card(form, 3));
        m_sound->played.clear();
        clickControl(button(form, "btnpNEW"));
        QTest::qWait(50);
        QVERIFY(watcher.seen.isEmpty());
        QVERIFY(m_sound->played.isEmpty());
        for (int i = 0; i < PairsGame::kCardCount; ++i)
            checkFaceDown(form, i);
        QCOMPARE(form->game().TurnClicks(), 0);
        clickControl(card(form, 3));
        QCOMPARE(form->game().TurnClicks(), 1);
        QVERIFY(watcher.seen.isEmpty());
        // A card turned before the deal shows the photo of the word it holds now.
        const QString before = form->game().cardAt(3).word;
        for (int deal = 0; deal < 100 && form->game().cardAt(3).word == before; ++deal)
            clickControl(button(form, "btnpNEW"));
        QVERIFY(form->game().cardAt(3).word != before);
        clickControl(card(form, 3));
        QVERIFY(card(form, 3)->imgMATCH->isVisible());
        QCOMPARE(asImage(card(form, 3)->imgMATCH->pixmap()), photoOf(form->game().cardAt(3).word));
    }

    // A game opened again after the main menu shows its photos anew: the closed game took the
    // photos kept for showing again with it.
    void photosAfterReopening()
    {
        QPointer<frmLESSPAIR> first = open();
        clickControl(card(first, 0));
        QVERIFY(card(first, 0)->imgMATCH->isVisible());
        m_frame->showForm(kMainMenuForm);
        QTRY_VERIFY(!first);
        frmLESSPAIR* again = open();
        DialogWatcher watcher(m_sound);
        for (int i : { 0, cardOf(again, again->game().cardAt(0).word, 0) }) {
            clickControl(card(again, i));
            QVERIFY(card(again, i)->imgMATCH->isVisible());
            QCOMPARE(asImage(card(again, i)->imgMATCH->pixmap()), photoOf(again->game().cardAt(i).word));
        }
    }

    // A third card clicked while the second card's sound plays waits for the compare, and then
    // finds the board taking no click until the dialog has been answered.
    void clickDuringSecondCardSound()
    {
        frmLESSPAIR* form = open();
        DialogWatcher watcher(m_sound);
        const int knife = cardOf(form, "Knife and Fork"), kiwi = cardOf(form, "Kiwi Fruit");
        const int other = cardOf(form, "Koala");
        clickControl(card(form, knife));
        m_sound->duringPlay = [&](const QString&) {
            QWidget* target = card(form, other);
            m_sound->duringPlay = nullptr; // destroys this function: nothing captured is read after
            clickControlLater(target);
        };
        clickControl(card(form, kiwi));
        QCOMPARE(watcher.names(), QStringList { "frmMSGWRONG" });
        checkFaceDown(form, other);
        checkFaceDown(form, knife);
        QCOMPARE(form->game().TurnClicks(), 0);
    }

    // Close clicked while a card's sound plays, and the frame closing while a dialog is up: the
    // game goes, the handler stops, nothing follows.
    void closedDuringSoundOrDialog()
    {
        frmLESSPAIR* form = open();
        QPointer<frmLESSPAIR> guard(form);
        DialogWatcher watcher(m_sound);
        const int knife = cardOf(form, "Knife and Fork");
        clickControl(card(form, knife));
        m_sound->duringPlay = [&](const QString&) {
            QWidget* target = button(form, "btnpEXIT");
            m_sound->duringPlay = nullptr; // destroys this function: nothing captured is read after
            clickControlLater(target);
        };
        clickControl(card(form, cardOf(form, "Knife and Fork", knife)));
        QVERIFY(form->isClosed());
        QCOMPARE(m_frame->currentForm()->objectName(), QStringLiteral("frmMAINMENU"));
        QVERIFY(watcher.seen.isEmpty());
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/CLICK", "AUDIO/CLICK" }));
        QTRY_VERIFY(guard.isNull());

        form = open();
        guard = form;
        watcher.whileUp = [&](QDialog*) { m_frame->close(); };
        m_sound->played.clear();
        findPair(form, "Koala");
        QCOMPARE(watcher.names(), QStringList { "frmMSGCRECT" });
        QVERIFY(form->isClosed());
        QTest::qWait(300); // the timer of a closed game speaks nothing
        QVERIFY(!m_sound->played.contains("WORDS/KOALA"));
        QTRY_VERIFY(guard.isNull());
    }

    // Close clicked just as the second card's sound ends, before the game goes on to the
    // dialog: the game closes and nothing of it sounds any more (no "LOOSE", no "WIN", no word).
    void closedJustAfterSecondCard_data()
    {
        QTest::addColumn<bool>("pair");
        QTest::newRow("two different cards") << false;
        QTest::newRow("a pair") << true;
    }
    void closedJustAfterSecondCard()
    {
        QFETCH(bool, pair);
        frmLESSPAIR* form = open();
        QPointer<frmLESSPAIR> guard(form);
        DialogWatcher watcher(m_sound);
        const int knife = cardOf(form, "Knife and Fork");
        const int second = pair ? cardOf(form, "Knife and Fork", knife) : cardOf(form, "Kiwi Fruit");
        clickControl(card(form, knife));
        m_sound->duringPlay = [&](const QString&) {
            QWidget* target = button(form, "btnpEXIT");
            m_sound->duringPlay = nullptr; // destroys this function: nothing captured is read after
            clickControlJustAfter(target);
        };
        clickControl(card(form, second));
        QTest::qWait(300); // the word timer would have fired by now
        // By now the frame may have deleted the closed form: ask through the guard.
        QVERIFY(!guard || guard->isClosed());
        QCOMPARE(m_frame->currentForm()->objectName(), QStringLiteral("frmMAINMENU"));
        QVERIFY(watcher.seen.isEmpty());
        QCOMPARE(m_sound->played, (QStringList { "AUDIO/CLICK", "AUDIO/CLICK" }));
        QTRY_VERIFY(guard.isNull());
    }

    // The game deals from the letter data of the word set in use.
    void wordSetChoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("letter");
        QTest::newRow("British") << "ENGLISH"
                                 << "K";
        QTest::newRow("American") << "AMERICAN"
                                  << "Q";
    }
    void wordSetChoice()
    {
        QFETCH(QString, variant);
        QFETCH(QString, letter);
        ResourceStore::setOverride(QStringLiteral("DATA"), QStringLiteral("ENG_INF"), letterData("K", kSixWords));
        ResourceStore::setOverride(QStringLiteral("DATA"), QStringLiteral("US_INF"),
            letterData("Q", { "Quail", "Queen", "Quokka", "Quiet", "Quilt", "Quiz" }));
        WordVariant = variant;
        m_frame->showForm(frmLESSPAIR::kFormId);
        auto* form = qobject_cast<frmLESSPAIR*>(m_frame->currentForm());
        QVERIFY(form);
        for (int i = 0; i < PairsGame::kCardCount; ++i)
            QVERIFY(form->game().cardAt(i).word.startsWith(letter));
    }
};

PELLARO_TEST_MAIN(TestPairs)
#include "test_pairs.moc"
