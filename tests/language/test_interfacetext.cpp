// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Interface texts: the catalogue of both languages, cutting a piece out of a list, and the
// lookup that follows the stored HELP setting rather than the run-time choice.

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <sys/stat.h>
#include <unistd.h>

#include "clsPRGTXT.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/clsLIBTEXT.h"
#include "language/modPELLAROLANG.h"
#include "shell/Startup.h"
#include "support/TestSupport.h"

namespace {

// The catalogue of the run, counting how often each language's list is built.
class CountingCatalogue : public clsPRGTXT {
public:
    // Keeps a reference, not a copy, so the wrapped catalogue has to outlive this object.
    explicit CountingCatalogue(clsPRGTXT& real) : m_real(real) { }
    // Reading and setting the kept list go straight to the wrapped catalogue and are not counted,
    // so both objects see the same kept text.
    QString strLANG() const override { return m_real.strLANG(); }
    void setStrLANG(const QString& value) override { m_real.setStrLANG(value); }
    QString LanguageEnglish() override
    {
        // Counts the call before passing it on, so the counter shows how often a list was asked
        // for, whatever the wrapped catalogue returns.
        ++english;
        return m_real.LanguageEnglish();
    }
    QString LanguageKorean() override
    {
        ++korean;
        return m_real.LanguageKorean();
    }
    int english = 0;
    int korean = 0;

private:
    clsPRGTXT& m_real;
};

} // namespace

// Tests run from cutting one piece out of a string, through the lists themselves, to the lookup
// that joins the two and caches the list in use. Positions passed to the lookup start at 1, while
// indexes into a split list start at 0, so position 17 is index 16.
class TestInterfaceText : public QObject {
    Q_OBJECT
private:
    // Writes the setting without touching HelpLanguage, so a test can make the stored and the
    // run-time choice differ. A failed QVERIFY leaves just this helper: the test is marked as
    // failed, but its caller runs on.
    static void storeHelp(const QString& value)
    {
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", value));
    }

private slots:
    void init()
    {
        // The fresh configuration has to come first, because initialiseSharedState takes its start
        // values from the stored settings. Running this before each data row means that a row
        // starts with no HELP value stored.
        useFreshConfig();
        initialiseSharedState();
        QVERIFY(TextCatalogue);
    }

    void stringPiece_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first piece") << "a|b|c"
                                     << "|" << 1 << "a";
        QTest::newRow("middle piece") << "a|b|c"
                                      << "|" << 2 << "b";
        QTest::newRow("last piece") << "a|b|c"
                                    << "|" << 3 << "c";
        // An empty piece that exists gives an empty string, while a piece that does not exist
        // gives the text "0". The two results must stay distinct: here piece 2 exists between the
        // separators, in the next row piece 3 does not exist.
        QTest::newRow("neighbouring separators give an empty piece") << "a||c"
                                                                     << "|" << 2 << "";
        QTest::newRow("third piece of a text with one separator") << "a|b"
                                                                  << "|" << 3 << "0";
        QTest::newRow("text without separator is piece 1") << "abc"
                                                           << "|" << 1 << "abc";
        QTest::newRow("piece 1 of an empty text") << ""
                                                  << "|" << 1 << "";
        QTest::newRow("piece 2 of an empty text") << ""
                                                  << "|" << 2 << "0";
        QTest::newRow("number 0") << "a|b"
                                  << "|" << 0 << "0";
        QTest::newRow("negative number") << "a|b"
                                         << "|" << -1 << "0";
        QTest::newRow("trailing separator gives an empty last piece") << "a|"
                                                                      << "|" << 2 << "";
        // The whole text counts as one piece when the separator is longer than one character, so
        // piece 1 is "a||b" unchanged and piece 2 is missing, hence "0".
        QTest::newRow("two-character separator never matches, piece 1") << "a||b"
                                                                        << "||" << 1 << "a||b";
        QTest::newRow("two-character separator never matches, piece 2") << "a||b"
                                                                        << "||" << 2 << "0";
        // The capital X is no separator, so the pieces are "aXb" and "c". A comparison that
        // ignored case would give "b" as piece 2.
        QTest::newRow("separator compared exactly") << "aXbxc"
                                                    << "x" << 2 << "c";
        QTest::newRow("Hangul pieces") << "닫기|확인"
                                       << "|" << 2 << "확인";
    }
    void stringPiece()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(clsLIBTEXT().StringPiece(text, separator, number), expected);
    }

    void catalogueListsHaveEveryEntryInBothLanguages()
    {
        // English is fetched before Korean on purpose: the check on strLANG further down expects
        // the Korean list to be the one kept.
        const QStringList english = TextCatalogue->LanguageEnglish().split('|');
        const QStringList korean = TextCatalogue->LanguageKorean().split('|');
        QCOMPARE(english.size(), 59);
        QCOMPARE(korean.size(), 59);
        QCOMPARE(english.first(), QString("Click a subject from below that you want to see"));
        // Index 43 is position 44 in the lookup, and index 44 is position 45. Inserting an entry
        // earlier in a list would shift the positions that callers use, which these fixed indexes
        // bring to light.
        QCOMPARE(english.at(43), QString("Click to play animation"));
        QCOMPARE(english.at(44), QString("Your turn"));
        QCOMPARE(korean.first(), QString("원하시는 주제를 선택해주세요"));
        QCOMPARE(korean.at(43), QString("시작"));
        QCOMPARE(korean.at(44), QString("직접 써 봐요"));
        QCOMPARE(english.at(45), QString("Your choice could not be saved; it holds until Pellaro is closed."));
        QCOMPARE(korean.at(45), QString("선택한 내용을 저장하지 못했어요. Pellaro를 닫을 때까지만 적용돼요."));
        for (const QString& text : english + korean)
            QVERIFY2(!text.isEmpty(), "no empty catalogue text");
        QCOMPARE(TextCatalogue->strLANG(), korean.join('|')); // the last list built is kept
        // The setter replaces the kept text as it is, without checking that it is a real list.
        TextCatalogue->setStrLANG("x");
        QCOMPARE(TextCatalogue->strLANG(), QString("x"));
    }

    void lookupByPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::newRow("Close") << 16 << "Close"
                               << "닫기";
        QTest::newRow("OK") << 17 << "OK"
                            << "확인";
        QTest::newRow("Go back") << 18 << "Go back"
                                 << "되돌아가기";
        QTest::newRow("Go to next") << 19 << "Go to next"
                                    << "다음";
        QTest::newRow("picture count") << 20 << "The number of current pictures"
                                       << "현재페이지";
        QTest::newRow("second Close") << 24 << "Close"
                                      << "닫기";
        QTest::newRow("subject") << 11 << "Vegetables"
                                 << "야채";
        // Positions below 1 and beyond the last entry give the text "0" in both languages, the
        // same answer StringPiece has for a missing piece.
        QTest::newRow("position 0") << 0 << "0"
                                    << "0";
        QTest::newRow("negative position") << -3 << "0"
                                           << "0";
        QTest::newRow("last of the first 44") << 44 << "Click to play animation"
                                              << "시작";
        QTest::newRow("Your turn, added at the end") << 45 << "Your turn"
                                                     << "직접 써 봐요";
        QTest::newRow("a save that failed, id 46")
            << 46 << "Your choice could not be saved; it holds until Pellaro is closed."
            << "선택한 내용을 저장하지 못했어요. Pellaro를 닫을 때까지만 적용돼요.";
        QTest::newRow("picture to name") << 47 << "Picture to name"
                                         << "이름을 맞혀 볼 그림";
        QTest::newRow("last text") << 59 << "Press Enter to draw the next stroke"
                                   << "Enter 키를 누르면 다음 획을 그려 줘요";
        // The lists hold 59 entries, so 60 is the first position past the end. This row has to
        // move when a text is added.
        QTest::newRow("beyond the last") << 60 << "0"
                                         << "0";
    }
    void lookupByPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, english);
        QFETCH(QString, korean);
        QCOMPARE(InterfaceText(position), english); // nothing stored: English
        // The same position is looked up again after each change of the setting, so the lookup has
        // to notice the new value by itself; nothing here reloads the list.
        storeHelp("ENGLISH");
        QCOMPARE(InterfaceText(position), english);
        storeHelp("KOREAN");
        QCOMPARE(InterfaceText(position), korean);
    }

    void lookupFollowsTheStoredSettingNotTheRunTimeChoice()
    {
        // Only the run-time value changes here. The lookup still answers in English because
        // nothing is stored and no save has failed.
        HelpLanguage = "KOREAN";
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        storeHelp("KOREAN");
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        // A stored value that is neither language keeps the list last fetched.
        storeHelp("korean");
        // The comparison with the stored value is exact, so "korean" in small letters is not
        // KOREAN. The list last fetched was the Korean one, and it stays in use.
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        // Loading a language directly replaces the list in InterfaceTexts. The stored value is
        // still "korean", which selects nothing, so the next lookup keeps this English list.
        LoadLanguage("ENGLISH");
        QCOMPARE(InterfaceTexts.split('|').value(16), QString("OK"));
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
    }

    // Every text shown loads its language, but the list is built only when the language or the
    // catalogue changed, or when the list in use was dropped.
    void listBuiltOnlyWhenSomethingChanged()
    {
        clsPRGTXT* real = TextCatalogue;
        CountingCatalogue counting(*real);
        TextCatalogue = &counting;
        // A failing QCOMPARE returns from the test at once. Without the guard TextCatalogue would
        // then still point to the counting object, which is destroyed with this stack frame.
        const auto restore = qScopeGuard([real] { TextCatalogue = real; });
        for (int i = 0; i < 3; ++i)
            QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        // Three lookups cost one build. That one is needed even if an English list was loaded
        // before, because the catalogue object has changed.
        QCOMPARE(counting.english, 1);
        storeHelp("KOREAN");
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        QCOMPARE(InterfaceText(TextId::Close), QString("닫기"));
        // Two different texts in the same language share one build.
        QCOMPARE(counting.korean, 1);
        storeHelp("ENGLISH");
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        // One list is held at a time, so going back to English builds it again instead of finding
        // the earlier one.
        QCOMPARE(counting.english, 2);
        // Emptying the list drops it while language and catalogue stay the same; the lookup must
        // see that and build a third time.
        InterfaceTexts.clear();
        QCOMPARE(InterfaceText(TextId::Close), QString("Close"));
        QCOMPARE(counting.english, 3);
        // Another catalogue object gives its own texts at once.
        TextCatalogue = real;
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        // The counter stands still because the list now comes from the real catalogue. The session
        // remembers the catalogue by its address, which is how the change is noticed.
        QCOMPARE(counting.english, 3);
        QCOMPARE(Session.loadedTexts.catalogue, static_cast<const void*>(real));
    }

    // A settings file that cannot be read any more keeps the language last in use.
    void readErrorKeepsTheLastLanguage_data()
    {
        QTest::addColumn<QString>("damage");
        // The text is both the row name and the value tested below, where the last branch takes
        // whatever the others do not name.
        for (const char* damage : { "not JSON", "FIFO", "folder", "link to /dev/zero" })
            QTest::newRow(damage) << QString(damage);
    }
    void readErrorKeepsTheLastLanguage()
    {
        QFETCH(QString, damage);
        // Korean has to be in use before the damage is done. English is the answer with nothing
        // stored, so a fall back to it would show up as "OK".
        storeHelp("KOREAN");
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        const QString path = SettingsStore->settingsFile();
        // The name must be free first: mkfifo and symlink fail if something already exists at the
        // path.
        QVERIFY(QFile::remove(path));
        const QByteArray name = QFile::encodeName(path);
        if (damage == "not JSON") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Both objects are left open, so the text ends before the JSON is complete. The file
            // is closed at the end of this block, ahead of the lookup.
            file.write("{\"hives\": {");
        } else if (damage == "FIFO") {
            // An ordinary blocking open of a FIFO for reading waits for a writer. There is none
            // here, so a lookup that opened it that way would hang.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (damage == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            // /dev/zero never reports an end, so reading the settings until end of file would not
            // finish.
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        }
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        // The second lookup shows that the first failed read did not lose the language either.
        QCOMPARE(InterfaceText(TextId::Close), QString("닫기"));
    }

    // Once a save has failed, the stored setting no longer says what the learner chose: the
    // run-time choice is used for the texts too, for the rest of the run.
    void failedSaveMakesTheRunTimeChoiceApply()
    {
        // Folders cannot be created under /proc, which makes the save below fail. The variable is
        // set before the shared state is initialised again.
        qputenv("XDG_CONFIG_HOME", "/proc/pellaro-cannot-write");
        initialiseSharedState();
        HelpLanguage = "KOREAN";
        // This call is a needed step as well as a check: its failure is what switches the lookup
        // from the stored setting to HelpLanguage.
        QVERIFY(!SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", HelpLanguage));
        QCOMPARE(InterfaceText(TextId::Ok), QString("확인"));
        // No second save is tried; changing the run-time value alone is now enough to change the
        // language of the texts.
        HelpLanguage = "ENGLISH";
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
    }
};

PELLARO_TEST_MAIN(TestInterfaceText)
#include "test_interfacetext.moc"
