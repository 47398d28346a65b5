// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet lesson as the learner meets it inside the main frame: what it shows and says on
// opening, on choosing a letter, on paging and on the speaker button, in both word sets; words
// with blanks; and clicks that arrive while a sound plays, Close among them.

#include <QPointer>

#include "content/ResourceStore.h"
#include "controls/picbtn.h"
#include "core/Random.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "shell/FormCatalogue.h"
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

QImage shownPhoto(QWidget* form)
{
    auto* picture = form->findChild<QLabel*>(QStringLiteral("picMAINWINDOW"));
    if (!picture)
        return {};
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Letter data with few words: A has one word, B two, and no other letter.
QByteArray smallLetterData()
{
    const char* lines[] = {
        "A",
        "1",
        "Apple",
        "An apple a day.",
        "Apples are red.",
        "I eat an apple.",
        "B",
        "2",
        "Bear",
        "A bear is big.",
        "A bear sleeps.",
        "Bears like honey.",
        "Bus",
        "The bus is big.",
        "I ride the bus.",
        "The bus stops here.",
    };
    QByteArray data;
    for (const char* line : lines)
        data += QByteArray(line) + "\r\n";
    return data + QByteArray(1, '\0');
}

} // namespace

class TestAlphabet : public FrameTest {
    Q_OBJECT

private:
    // Opens the lesson from the frame, as the main menu does; its opening speaks.
    frmLESSALPH* open(const QString& variant = QStringLiteral("ENGLISH"))
    {
        WordVariant = variant;
        m_frame->showForm(frmLESSALPH::kFormId);
        return qobject_cast<frmLESSALPH*>(m_frame->currentForm());
    }

    // Forms of the frame that are still open, by name.
    int openForms(const QString& name)
    {
        int count = 0;
        for (ChildForm* form : m_frame->findChildren<ChildForm*>(name))
            if (!form->isClosed())
                ++count;
        return count;
    }

    bool mainMenuExists()
    {
        QWidget scratch;
        std::unique_ptr<ChildForm> menu(createChildForm(kMainMenuForm, &scratch));
        return menu != nullptr;
    }

private slots:
    void initTestCase() { initialiseSharedState(); }

    // Opening: word 1 of A shown and "A" then its word spoken, in either word set.
    void opening_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("secondSentence");
        QTest::newRow("British") << "ENGLISH"
                                 << "1 of 5"
                                 << "I go on my holidays by an airplane.";
        QTest::newRow("American") << "AMERICAN"
                                  << "1 of 4"
                                  << "I go on vacation by airplane.";
    }
    void opening()
    {
        QFETCH(QString, variant);
        QFETCH(QString, counter);
        QFETCH(QString, secondSentence);
        frmLESSALPH* form = open(variant);
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "WORDS/AIRPLANE" }));
        QCOMPARE(labelText(form, "lblTITLE1(0)"), QStringLiteral("A"));
        QCOMPARE(labelText(form, "lblTITLE1(1)"), QStringLiteral("A"));
        QCOMPARE(labelText(form, "lblTITLE2(0)"), QStringLiteral("irplane"));
        QCOMPARE(labelText(form, "lblTITLE2(1)"), QStringLiteral("irplane"));
        QCOMPARE(labelText(form, "lbl1Of9"), counter);
        QCOMPARE(labelText(form, "lblSENTENCE1(0)"), QStringLiteral("An Airplane can fly very high."));
        QCOMPARE(labelText(form, "lblSENTENCE1(1)"), secondSentence);
        QCOMPARE(labelText(form, "lblSENTENCE1(2)"), QStringLiteral("An airplane can be very noisy."));
        QCOMPARE(shownPhoto(form), photoOf("AIRPLANE"));
        QCOMPARE(form->lesson().CurrentLetter(), QStringLiteral("A"));
        QCOMPARE(form->lesson().CurrentPage(), 1);
    }

    // The layout: titles with their light-blue copies 3 pixels right and down, the rest of the
    // word right after the big letter, the letter buttons with their faces and letters.
    void layout()
    {
        frmLESSALPH* form = open();
        for (int k = 0; k < 2; ++k) {
            auto* letter = form->findChild<PLabel*>(QStringLiteral("lblTITLE1(%1)").arg(k));
            auto* rest = form->findChild<PLabel*>(QStringLiteral("lblTITLE2(%1)").arg(k));
            QVERIFY(letter && rest);
            QCOMPARE(rest->x(), letter->x() + letter->width() + 4);
            QCOMPARE(letter->color(), k == 0 ? QColor(0xC2, 0xD8, 0xFC) : QColor(Qt::black));
        }
        auto* shadow = form->findChild<QWidget*>("lblTITLE1(0)");
        auto* title = form->findChild<QWidget*>("lblTITLE1(1)");
        QCOMPARE(shadow->pos() - title->pos(), QPoint(3, 3));
        QCOMPARE(form->findChild<QWidget*>("lblTITLE2(0)")->y() - form->findChild<QWidget*>("lblTITLE2(1)")->y(), 3);
        QCOMPARE(shadow->toolTip(), InterfaceText(TextId::HearSoundsTip));
        QCOMPARE(form->findChild<QWidget*>("lbl1Of9")->toolTip(), InterfaceText(TextId::PictureCountTip));
        QCOMPARE(button(form, "btnpBACK")->CAPTION(), InterfaceText(TextId::GoBack));
        QCOMPARE(button(form, "btnpNEXT")->CAPTION(), InterfaceText(TextId::GoNext));
        QCOMPARE(button(form, "btnpEXIT")->CAPTION(), InterfaceText(TextId::Close));
        QVERIFY(button(form, "btnpHELP")->CAPTION().isEmpty());
        QVERIFY(!button(form, "btnpHELP")->PictureNormal().isNull());
        for (int i = 0; i < 26; ++i) {
            picbtn* b = button(form, QStringLiteral("btnpLETTERS(%1)").arg(i));
            QVERIFY(b);
            QCOMPARE(b->Tag(), QString(QChar(u'A' + i)));
            QCOMPARE(b->PictureNormal().size(), QSize(41, 41));
            QVERIFY(!b->PictureHLight().isNull());
            QVERIFY(!b->PicturePressed().isNull());
            QVERIFY(!b->PictureDisabled().isNull());
            QCOMPARE(b->y(), i < 13 ? 450 : 495);
        }
        QCOMPARE(button(form, "btnpLETTERS(0)")->x(), 27);
        QCOMPARE(button(form, "btnpLETTERS(25)")->x(), 591);
        QCOMPARE(button(form, "btnpHELP")->pos(), QPoint(39, 372));
        QCOMPARE(button(form, "btnpBACK")->pos(), QPoint(84, 372));
        QCOMPARE(button(form, "btnpEXIT")->pos(), QPoint(507, 30));
        // Black text on the form's own background picture, whatever colours the frame uses for
        // its empty workspace.
        for (const char* name : { "lblTITLE1(1)", "lblTITLE2(1)", "lblSENTENCE1(0)", "lbl1Of9" }) {
            auto* label = form->findChild<QLabel*>(name);
            QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
        }
        QImage background;
        background.loadFromData(*ResourceStore::read("DIALOG", "WINDOW"));
        QCOMPARE(m_frame->grab().toImage().pixelColor(650, 200), background.pixelColor(650, 200));
        // The counter stays inside the photo.
        auto* counter = form->findChild<QWidget*>("lbl1Of9");
        QVERIFY(counter->geometry().right() < 300);
    }

    // Choosing a letter shows its first word and speaks the letter, then the word.
    void letterChoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("B British") << "ENGLISH" << QChar('B') << "anana"
                                   << "1 of 13" << QStringList { "LETTERS/B", "WORDS/BANANA" };
        QTest::newRow("Z British") << "ENGLISH" << QChar('Z') << "ebra"
                                   << "1 of 3" << QStringList { "LETTERS/Z", "WORDS/ZEBRA" };
        QTest::newRow("Z American") << "AMERICAN" << QChar('Z') << "ebra"
                                    << "1 of 4" << QStringList { "LETTERS/Z", "WORDS/ZEBRA" };
        QTest::newRow("X") << "ENGLISH" << QChar('X') << " ray"
                           << "1 of 2" << QStringList { "LETTERS/X", "WORDS/XRAY" };
        QTest::newRow("A again") << "ENGLISH" << QChar('A') << "irplane"
                                 << "1 of 5" << QStringList { "LETTERS/A", "WORDS/AIRPLANE" };
    }
    void letterChoice()
    {
        QFETCH(QString, variant);
        QFETCH(QChar, letter);
        QFETCH(QString, rest);
        QFETCH(QString, counter);
        QFETCH(QStringList, sounds);
        frmLESSALPH* form = open(variant);
        clickControl(button(form, "btnpNEXT")); // away from word 1, so a choice must restart
        m_sound->played.clear();
        clickControl(letterButton(form, letter));
        QCOMPARE(m_sound->played, sounds);
        QCOMPARE(labelText(form, "lblTITLE1(1)"), QString(letter));
        QCOMPARE(labelText(form, "lblTITLE2(1)"), rest);
        QCOMPARE(labelText(form, "lbl1Of9"), counter);
        QCOMPARE(form->lesson().CurrentPage(), 1);
    }

    // Paging wraps round at both ends and speaks only the word.
    void wrapRound_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("counter");
        QTest::newRow("back from 1 to the last, British") << "ENGLISH" << QChar('A') << "b"
                                                          << "Autumn"
                                                          << "5 of 5";
        QTest::newRow("back from 1 to the last, American") << "AMERICAN" << QChar('A') << "b"
                                                           << "Autumn"
                                                           << "4 of 4";
        QTest::newRow("next from the last to 1") << "ENGLISH" << QChar('A') << "bn"
                                                 << "Airplane"
                                                 << "1 of 5";
        QTest::newRow("next through Z, British") << "ENGLISH" << QChar('Z') << "nnn"
                                                 << "Zebra"
                                                 << "1 of 3";
        QTest::newRow("next through Z, American") << "AMERICAN" << QChar('Z') << "nnn"
                                                  << "Zucchini"
                                                  << "4 of 4";
        QTest::newRow("next") << "ENGLISH" << QChar('A') << "nnn"
                              << "Aubergine"
                              << "4 of 5";
        QTest::newRow("back") << "ENGLISH" << QChar('Q') << "bb"
                              << "Queen"
                              << "2 of 3"; // Quail, Queen, Quokka
    }
    void wrapRound()
    {
        QFETCH(QString, variant);
        QFETCH(QChar, letter);
        QFETCH(QString, steps);
        QFETCH(QString, word);
        QFETCH(QString, counter);
        frmLESSALPH* form = open(variant);
        clickControl(letterButton(form, letter));
        for (QChar step : steps) {
            m_sound->played.clear();
            clickControl(button(form, step == u'n' ? "btnpNEXT" : "btnpBACK"));
            QCOMPARE(m_sound->played.size(), 1);
            QVERIFY(m_sound->played.first().startsWith("WORDS/"));
        }
        QCOMPARE(labelText(form, "lblTITLE1(0)") + labelText(form, "lblTITLE2(0)"), word);
        QCOMPARE(labelText(form, "lbl1Of9"), counter);
        QCOMPARE(m_sound->played.last(), "WORDS/" + word.toUpper());
    }

    // Words with a blank: the title keeps the blank, the photo and the recording are found
    // under the name without it.
    void wordsWithBlanks_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("name");
        QTest::newRow("Black Shoe") << QChar('B') << 7 << "lack Shoe"
                                    << "BLACKSHOE";
        QTest::newRow("Ice cream") << QChar('I') << 3 << "ce cream"
                                   << "ICECREAM";
        QTest::newRow("X ray") << QChar('X') << 1 << " ray"
                               << "XRAY";
        QTest::newRow("Knife and Fork") << QChar('K') << 5 << "nife and Fork"
                                        << "KNIFEANDFORK";
    }
    void wordsWithBlanks()
    {
        QFETCH(QChar, letter);
        QFETCH(int, page);
        QFETCH(QString, rest);
        QFETCH(QString, name);
        frmLESSALPH* form = open();
        clickControl(letterButton(form, letter));
        for (int i = 1; i < page; ++i)
            clickControl(button(form, "btnpNEXT"));
        QCOMPARE(labelText(form, "lblTITLE2(0)"), rest);
        QCOMPARE(labelText(form, "lblTITLE2(1)"), rest);
        QCOMPARE(m_sound->played.last(), "WORDS/" + name);
        QVERIFY(!photoOf(name).isNull());
        QCOMPARE(shownPhoto(form), photoOf(name));
        // From the last word, NEXT wraps to the first and the photo follows.
        clickControl(button(form, "btnpBACK"));
        clickControl(button(form, "btnpNEXT"));
        QCOMPARE(m_sound->played.last(), "WORDS/" + name);
    }

    // A letter with a single word: BACK and NEXT keep it and speak it again.
    void oneWordLetter()
    {
        ResourceStore::setOverride("DATA", "ENG_INF", smallLetterData());
        frmLESSALPH* form = open();
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "WORDS/APPLE" }));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 1"));
        clickControl(button(form, "btnpNEXT"));
        clickControl(button(form, "btnpBACK"));
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "WORDS/APPLE", "WORDS/APPLE", "WORDS/APPLE" }));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 1"));
        QCOMPARE(labelText(form, "lblSENTENCE1(1)"), QStringLiteral("Apples are red."));

        // A letter the data does not hold changes nothing shown but the counter's page.
        clickControl(button(form, "btnpLETTERS(2)"));
        QCOMPARE(labelText(form, "lblTITLE1(1)"), QStringLiteral("A"));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 1"));
        QCOMPARE(m_sound->played.mid(4), (QStringList { "LETTERS/C", "WORDS/APPLE" }));
        clickControl(button(form, "btnpNEXT"));
        QCOMPARE(form->lesson().CurrentPage(), 1);
    }

    // Sentences that wrap push the next one down: each starts at its designed top or at least
    // half a line below the end of the one before, for every word of both word sets (the second
    // sentence of Hippopotamus wraps onto three lines) and for sentences longer than any there.
    void sentencesKeepApart()
    {
        const int designedTops[3] = { 147, 218, 294 }; // 2205, 3270, 4410 twips
        auto check = [&](frmLESSALPH* form, const QString& where) {
            int previousEnd = 0;
            for (int i = 0; i < 3; ++i) {
                auto* sentence = form->findChild<QLabel*>(QStringLiteral("lblSENTENCE1(%1)").arg(i));
                const int halfLine = sentence->fontMetrics().lineSpacing() / 2;
                QVERIFY2(sentence->y() >= designedTops[i], qPrintable(where));
                if (i > 0)
                    QVERIFY2(sentence->y() >= previousEnd + halfLine, qPrintable(where));
                QVERIFY2(sentence->height() >= sentence->heightForWidth(sentence->width()), qPrintable(where));
                previousEnd = sentence->y() + sentence->height();
            }
        };
        for (const QString& variant : { QStringLiteral("ENGLISH"), QStringLiteral("AMERICAN") }) {
            frmLESSALPH* form = open(variant);
            for (QChar letter = u'A'; letter <= u'Z'; letter = QChar(letter.unicode() + 1)) {
                form->LetterWordShow(letter, 1);
                for (int n = 1, count = CurrentWordCount; n <= count; ++n) {
                    form->LetterWordShow(letter, n);
                    check(form, variant + ' ' + labelText(form, "lblTITLE1(1)") + labelText(form, "lblTITLE2(1)"));
                }
            }
            form->LetterWordShow(QStringLiteral("H"), 3);
            QCOMPARE(labelText(form, "lblTITLE2(1)"), QStringLiteral("ippopotamus"));
            auto* second = form->findChild<QLabel*>(QStringLiteral("lblSENTENCE1(1)"));
            QVERIFY(second->height() >= 3 * second->fontMetrics().lineSpacing());
            QVERIFY(form->findChild<QLabel*>(QStringLiteral("lblSENTENCE1(2)"))->y() > designedTops[2]);
        }

        // Three sentences of four lines each; a short word afterwards goes back to the designed tops.
        const QByteArray longSentence = QByteArray("A very long sentence ").repeated(6);
        const QByteArrayList lines = { "A", "2", "Apple", longSentence, longSentence, longSentence, "Ant",
            "Ants are small.", "Ants work.", "Ants dig." };
        QByteArray data = lines.join("\r\n") + "\r\n";
        ResourceStore::setOverride("DATA", "ENG_INF", data + QByteArray(1, '\0'));
        frmLESSALPH* form = open();
        check(form, QStringLiteral("long sentences"));
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("lblSENTENCE1(2)"))->y() > designedTops[2] + 50);
        form->LetterWordShow(QStringLiteral("A"), 2);
        check(form, QStringLiteral("short sentences"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblSENTENCE1(%1)").arg(i))->y(), designedTops[i]);
    }

    // Close clicked just after a letter, BACK or the speaker button: the lesson closes before
    // their sounds, and none of them is heard.
    void closedJustAfterClick_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("letter") << "btnpLETTERS(1)";
        QTest::newRow("back") << "btnpBACK";
        QTest::newRow("speaker") << "btnpHELP";
    }
    void closedJustAfterClick()
    {
        QFETCH(QString, control);
        frmLESSALPH* form = open();
        QPointer<frmLESSALPH> guard(form);
        m_sound->played.clear();
        clickControlLater(button(form, "btnpEXIT"));
        clickControl(button(form, control));
        QVERIFY(form->isClosed());
        QVERIFY(m_sound->played.isEmpty());
        QTRY_VERIFY(guard.isNull());
    }

    // The speaker button changes nothing on screen and speaks the word shown.
    void speaker()
    {
        frmLESSALPH* form = open();
        clickControl(button(form, "btnpNEXT"));
        const QString before =
            labelText(form, "lblTITLE2(1)") + labelText(form, "lbl1Of9") + labelText(form, "lblSENTENCE1(2)");
        m_sound->played.clear();
        clickControl(button(form, "btnpHELP"));
        QCOMPARE(m_sound->played, QStringList { "WORDS/AMBULANCE" });
        QCOMPARE(
            labelText(form, "lblTITLE2(1)") + labelText(form, "lbl1Of9") + labelText(form, "lblSENTENCE1(2)"), before);
        QCOMPARE(form->lesson().CurrentPage(), 2);
    }

    // Each opening uses the word set in use at that moment and starts at word 1 of A.
    void wordSetSwitchedBetweenOpenings()
    {
        frmLESSALPH* form = open(QStringLiteral("ENGLISH"));
        clickControl(letterButton(form, 'Z'));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 3"));
        clickControl(button(form, "btnpEXIT"));
        form = open(QStringLiteral("AMERICAN"));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 4"));
        QCOMPARE(labelText(form, "lblTITLE2(0)"), QStringLiteral("irplane"));
        clickControl(letterButton(form, 'Z'));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 4"));
        clickControl(button(form, "btnpBACK"));
        QCOMPARE(labelText(form, "lblTITLE2(0)"), QStringLiteral("ucchini"));
        clickControl(button(form, "btnpEXIT"));
        form = open(QStringLiteral("ENGLISH"));
        clickControl(button(form, "btnpBACK"));
        QCOMPARE(labelText(form, "lblTITLE2(0)"), QStringLiteral("utumn"));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("5 of 5"));
    }

    // B chosen while "A" is spoken: the choice runs in full when A's recording has ended, and
    // the first choice then speaks the word now on show.
    void letterChosenDuringSound()
    {
        frmLESSALPH* form = open();
        m_sound->played.clear();
        bool posted = false;
        m_sound->duringPlay = [&](const QString& s) {
            if (s == "LETTERS/A" && !posted) {
                posted = true;
                clickControlLater(letterButton(form, 'B'));
            }
        };
        clickControl(letterButton(form, 'A'));
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "LETTERS/B", "WORDS/BANANA", "WORDS/BANANA" }));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("1 of 13"));
    }

    // NEXT clicked while a word is spoken pages on once that word has ended.
    void pagingDuringSound()
    {
        frmLESSALPH* form = open();
        m_sound->played.clear();
        int posted = 0;
        m_sound->duringPlay = [&](const QString&) {
            if (posted++ < 2)
                clickControlLater(button(form, "btnpNEXT"));
        };
        clickControl(button(form, "btnpNEXT"));
        QCOMPARE(m_sound->played, (QStringList { "WORDS/AMBULANCE", "WORDS/APPLE", "WORDS/AUBERGINE" }));
        QCOMPARE(labelText(form, "lbl1Of9"), QStringLiteral("4 of 5"));
    }

    // Close while the letter or the word is spoken: the lesson stops at once, no further sound,
    // the main menu shown once, nothing left behind.
    void closeDuringSound_data()
    {
        QTest::addColumn<QString>("trigger"); // the sound during which Close is clicked
        QTest::addColumn<int>("clicks"); // how many times
        QTest::addColumn<bool>("nested"); // delivered inside the sound instead of after it
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("during the letter") << "LETTERS/A" << 1 << false << QStringList { "LETTERS/A" };
        QTest::newRow("during the word") << "WORDS/AIRPLANE" << 1 << false
                                         << QStringList { "LETTERS/A", "WORDS/AIRPLANE" };
        QTest::newRow("twice during the letter") << "LETTERS/A" << 2 << false << QStringList { "LETTERS/A" };
        QTest::newRow("inside the letter") << "LETTERS/A" << 1 << true << QStringList { "LETTERS/A" };
        QTest::newRow("inside the word") << "WORDS/AIRPLANE" << 1 << true
                                         << QStringList { "LETTERS/A", "WORDS/AIRPLANE" };
    }
    void closeDuringSound()
    {
        QFETCH(QString, trigger);
        QFETCH(int, clicks);
        QFETCH(bool, nested);
        QFETCH(QStringList, sounds);
        const bool menu = mainMenuExists();
        QPointer<frmLESSALPH> form = open();
        QVERIFY(form);
        m_sound->played.clear();
        bool done = false;
        m_sound->duringPlay = [&](const QString& s) {
            if (s != trigger || done || !form)
                return;
            done = true;
            for (int i = 0; i < clicks; ++i)
                nested ? clickControl(button(form, "btnpEXIT")) : clickControlLater(button(form, "btnpEXIT"));
        };
        clickControl(letterButton(form, 'A'));
        QCOMPARE(m_sound->played, sounds);
        QVERIFY(!form || form->isClosed());
        QCOMPARE(openForms("frmLESSALPH"), 0);
        QCOMPARE(openForms("frmMAINMENU"), menu ? 1 : 0);
        QTRY_VERIFY(form.isNull()); // deleted once no handler of it is on the stack
        QCoreApplication::processEvents();
        QCOMPARE(m_sound->played, sounds);
    }

    // The frame closing while the lesson speaks: the lesson is closed like with Close and its
    // handler stops.
    void frameClosedDuringSound()
    {
        int ended = 0;
        mdiPROGMAIN::setProgramEnd([&ended](int) { ++ended; });
        QPointer<frmLESSALPH> form = open();
        m_sound->played.clear();
        m_sound->duringPlay = [&](const QString& s) {
            if (s == "LETTERS/C")
                QMetaObject::invokeMethod(
                    m_frame, [this] { m_frame->close(); }, Qt::QueuedConnection);
        };
        clickControl(letterButton(form, 'C'));
        mdiPROGMAIN::setProgramEnd([](int) {});
        QCOMPARE(m_sound->played, QStringList { "LETTERS/C" });
        QCOMPARE(ended, 1);
        QVERIFY(!form || form->isClosed());
        QCOMPARE(openForms("frmMAINMENU"), 0);
    }

    // A storm of clicks on letters, BACK and NEXT while sounds play never takes the page out
    // of the letter's words.
    void clicksDuringSoundsKeepThePageInRange()
    {
        Random::seed(20240611);
        frmLESSALPH* form = open();
        QList<QPointer<picbtn>> targets { button(form, "btnpNEXT"), button(form, "btnpBACK"),
            button(form, "btnpHELP") };
        for (QChar l : QStringLiteral("ABQXZI"))
            targets << letterButton(form, l);
        int posted = 0;
        auto inRange = [&] {
            const int page = form->lesson().CurrentPage();
            return page >= 1 && page <= CurrentWordCount;
        };
        bool allInRange = true;
        m_sound->duringPlay = [&](const QString&) {
            allInRange = allInRange && inRange();
            for (int n = Random::below(3); n > 0 && posted < 60; --n, ++posted)
                clickControlLater(targets[Random::below(targets.size())]);
        };
        for (int i = 0; posted < 60 && i < 200; ++i)
            clickControl(button(form, "btnpNEXT"));
        QCOMPARE(posted, 60);
        QCoreApplication::processEvents();
        QVERIFY(allInRange);
        QVERIFY(inRange());
        const QStringList counter = labelText(form, "lbl1Of9").split(" of ");
        QCOMPARE(counter.size(), 2);
        QCOMPARE(counter[0].toInt(), form->lesson().CurrentPage());
        QCOMPARE(counter[1].toInt(), CurrentWordCount);
    }
};

#include "test_alphabet.moc"
PELLARO_TEST_MAIN(TestAlphabet)
