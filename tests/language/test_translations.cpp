// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The translated interface languages: every translation file holds every text of the catalogue,
// translated, and nothing the English source no longer has; what the files say is what the
// program shows; every character of every text has a glyph in the bundled fonts; Arabic is
// shaped and runs right to left; a school's default, the command line and the language dialog
// reach every language, and a first run stays English whatever the desktop's locale.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "CatalogueTexts.h"
#include "TranslatedCatalogue.h"
#include "clsPRGTXT.h"
#include "content/ResourceStore.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/HelpLanguages.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/Fonts.h"
#include "language/frmLANGUAGE.h"
#include "language/modPELLAROLANG.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

struct Message {
    QString source;
    QString translation;
    QString type; // "" when finished
};

// The messages of one translation file by position (the disambiguating comment).
QMap<int, Message> readTs(const QString& path, QString* problem)
{
    QMap<int, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = "cannot open " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    Message message;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"message") {
            message = {};
            comment.clear();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"comment") {
            comment = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            bool number = false;
            const int position = comment.toInt(&number);
            if (!number || messages.contains(position))
                *problem = "message without a position of its own: \"" + message.source + "\"";
            messages.insert(position, message);
        }
    }
    if (xml.hasError())
        *problem = xml.errorString();
    return messages;
}

QString tsPath(const HelpLanguageInfo& language)
{
    return QStringLiteral(PELLARO_TRANSLATIONS_DIR "/") + QLatin1String(language.locale) + QStringLiteral(".ts");
}

QList<const HelpLanguageInfo*> translatedLanguages()
{
    QList<const HelpLanguageInfo*> languages;
    for (const HelpLanguageInfo& language : kHelpLanguages)
        if (*language.locale)
            languages << &language;
    return languages;
}

QRawFont bundledFont(const QString& resource)
{
    const std::optional<QByteArray> bytes = ResourceStore::read(QStringLiteral("FONTS"), resource);
    return bytes ? QRawFont(*bytes, 12) : QRawFont();
}

// The glyph runs `text` is drawn with in `font`.
QList<QGlyphRun> runsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QString mainMenuCaption(mdiPROGMAIN* frame)
{
    return labelText(frame->currentForm(), QStringLiteral("lblALPHABET"));
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private:
    mdiPROGMAIN* m_frame = nullptr;

    void startWith(const SystemDefaults& defaults, const QString& runLanguage = QString())
    {
        endTestFrame(m_frame);
        initialiseSharedState(defaultTextCatalogueLibrary(), defaults, runLanguage);
        installRecordingSound();
        m_frame = startTestFrame(true);
    }

    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const HelpLanguageInfo* language : translatedLanguages())
            QTest::newRow(language->storedValue) << QString::fromLatin1(language->storedValue);
    }

private slots:
    void init()
    {
        useFreshConfig();
        startWith({});
    }
    void cleanup()
    {
        endTestFrame(m_frame);
        setHelpLanguageForRun(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The table and the translation files name the same languages.
    void everyTranslationFileIsALanguage()
    {
        QStringList files = QDir(QStringLiteral(PELLARO_TRANSLATIONS_DIR)).entryList({ "*.ts" }, QDir::Files);
        for (const HelpLanguageInfo* language : translatedLanguages())
            QVERIFY2(files.removeOne(QLatin1String(language->locale) + ".ts"),
                qPrintable(QString("no translation file for ") + language->storedValue));
        QVERIFY2(files.isEmpty(), qPrintable("translation files of no language: " + files.join(", ")));
        QCOMPARE(kHelpLanguages.size(), std::size_t(15));
        QVERIFY(findHelpLanguage("ENGLISH") && findHelpLanguage("KOREAN"));
    }

    // Complete, current and nothing more: each text of the catalogue, with its English source as
    // the catalogue has it now, translated and finished; no text the catalogue no longer has.
    void everyFileHoldsEveryTextAndNoOther_data() { addLanguageRows(); }
    void everyFileHoldsEveryTextAndNoOther()
    {
        QFETCH(QString, language);
        QString problem;
        const QMap<int, Message> messages = readTs(tsPath(*findHelpLanguage(language)), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (int position = 1; position <= int(kCatalogue.size()); ++position) {
            const QString english = QString::fromUtf8(kCatalogue[std::size_t(position - 1)].english);
            const QString where = QString("text %1 (\"%2\")").arg(position).arg(english);
            QVERIFY2(messages.contains(position), qPrintable(where + " is missing"));
            const Message& message = messages[position];
            QVERIFY2(message.source == english,
                qPrintable(where + ": the file still has the old English \"" + message.source + "\""));
            QVERIFY2(message.type.isEmpty() && !message.translation.trimmed().isEmpty(),
                qPrintable(where + " is not translated"));
            QVERIFY2(!message.translation.contains('|'), qPrintable(where + " holds the separator"));
        }
        for (auto it = messages.begin(); it != messages.end(); ++it)
            QVERIFY2(it.key() >= 1 && it.key() <= int(kCatalogue.size()),
                qPrintable(QString("text %1 (\"%2\") is no longer in the catalogue").arg(it.key()).arg(it->source)));
    }

    // The library hands out exactly the file's translations, and the program shows them.
    void theProgramShowsTheFilesTexts_data() { addLanguageRows(); }
    void theProgramShowsTheFilesTexts()
    {
        QFETCH(QString, language);
        QString problem;
        const QMap<int, Message> messages = readTs(tsPath(*findHelpLanguage(language)), &problem);
        QVERIFY(TextTranslations);
        const QStringList list =
            TextTranslations->languageList(QLatin1String(findHelpLanguage(language)->locale)).split('|');
        QCOMPARE(list.size(), int(kCatalogue.size()));
        for (int position = 1; position <= list.size(); ++position)
            QCOMPARE(list[position - 1], messages[position].translation);

        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", language));
        QCOMPARE(InterfaceText(TextId::LearnAlphabet), messages[int(TextId::LearnAlphabet)].translation);
        m_frame->showForm(kMainMenuForm);
        QCOMPARE(mainMenuCaption(m_frame), messages[int(TextId::LearnAlphabet)].translation);
        // English and Korean are still the catalogue's own columns.
        QCOMPARE(TextCatalogue->LanguageEnglish().split('|').at(16), QString("OK"));
        QCOMPARE(TextCatalogue->LanguageKorean().split('|').at(16), QString("확인"));
    }

    // No boxes: every character of every text is in the designed font or the language's own,
    // as bundled (whatever the machine has installed), and Qt finds a glyph for each.
    void everyCharacterHasABundledGlyph_data() { addLanguageRows(); }
    void everyCharacterHasABundledGlyph()
    {
        QFETCH(QString, language);
        const HelpLanguageInfo& info = *findHelpLanguage(language);
        QList<QRawFont> fonts { bundledFont("COMICNEUE-REGULAR") };
        if (*info.fontResource)
            fonts << bundledFont(QLatin1String(info.fontResource));
        for (const QRawFont& font : fonts)
            QVERIFY(font.isValid());
        QStringList texts = TextTranslations->languageList(QLatin1String(info.locale)).split('|');
        texts << QString::fromUtf8(info.nativeName);
        LoadLanguage(language);
        for (const QString& text : texts) {
            for (const QChar c : text) {
                if (c.isSpace() || c.isSurrogate())
                    continue;
                const bool covered = std::any_of(
                    fonts.begin(), fonts.end(), [c](const QRawFont& font) { return font.supportsCharacter(c); });
                QVERIFY2(covered,
                    qPrintable(QString("no bundled glyph for '%1' (U+%2) in \"%3\"")
                                   .arg(c)
                                   .arg(c.unicode(), 4, 16, QChar('0'))
                                   .arg(text)));
            }
            for (const QGlyphRun& run : runsOf(text, QFont("Comic Sans MS", 12)))
                for (quint32 glyph : run.glyphIndexes())
                    QVERIFY2(glyph != 0, qPrintable("a box in \"" + text + "\""));
        }
    }

    // Arabic: letters joined into their connected forms, and the text run right to left in its
    // label; the window keeps its place.
    void arabicIsShapedAndRunsRightToLeft()
    {
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "ARABIC"));
        m_frame->showForm(kMainMenuForm);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QLabel* label = findControl<QLabel>(m_frame->currentForm(), QStringLiteral("lblALPHABET"));
        QVERIFY(label);
        QCOMPARE(label->layoutDirection(), Qt::RightToLeft);
        const QList<QGlyphRun> runs = runsOf(label->text(), label->font());
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QVERIFY(run.isRightToLeft());
        // A beh alone and in the middle of a word are different glyphs: the text is shaped.
        const QFont font = label->font();
        const quint32 alone = runsOf(QStringLiteral("\u0628"), font).first().glyphIndexes().first();
        const QList<quint32> word = runsOf(QStringLiteral("\u0628\u0628\u0628"), font).first().glyphIndexes();
        QCOMPARE(word.size(), 3);
        QVERIFY(word[1] != alone);
        // Back to English: left to right again.
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "ENGLISH"));
        m_frame->showForm(kMainMenuForm);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(mainMenuCaption(m_frame), QString("Learn the Alphabet"));
    }

    // A school's default shows on screen while the learner has stored nothing; the learner's own
    // stored choice still wins.
    void aSchoolDefaultShowsOnScreen_data()
    {
        QTest::addColumn<QString>("schoolDefault");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Korean, nothing stored") << "KOREAN"
                                                << ""
                                                << "알파벳";
        QTest::newRow("Japanese, nothing stored") << "JAPANESE"
                                                  << ""
                                                  << "アルファベット";
        QTest::newRow("Korean, English stored") << "KOREAN"
                                                << "ENGLISH"
                                                << "Learn the Alphabet";
        QTest::newRow("none, German stored") << ""
                                             << "GERMAN"
                                             << "Lerne das ABC";
    }
    void aSchoolDefaultShowsOnScreen()
    {
        QFETCH(QString, schoolDefault);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        if (!stored.isEmpty())
            QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", stored));
        SystemDefaults defaults;
        defaults.helpLanguage = schoolDefault;
        startWith(defaults);
        QCOMPARE(mainMenuCaption(m_frame), shown);
        QCOMPARE(HelpLanguage, stored.isEmpty() ? schoolDefault : stored);
    }

    // First run: English, whatever language the desktop speaks.
    void aFirstRunStaysEnglish()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        qputenv("LANGUAGE", "ja");
        startWith({});
        QLocale::setDefault(before);
        qunsetenv("LANGUAGE");
        QCOMPARE(mainMenuCaption(m_frame), QString("Learn the Alphabet"));
        QCOMPARE(HelpLanguage, QString("ENGLISH"));
    }

    // --help-language: every language by its stored value or its code, in any letter case;
    // --help lists them; an unknown name is an error.
    void theCommandLineTakesEveryLanguage()
    {
        const CommandLine help = parseCommandLine({ "pellaro", "--help" });
        for (const HelpLanguageInfo& language : kHelpLanguages) {
            QVERIFY2(help.output.contains(QLatin1String(language.storedValue)), language.storedValue);
            const CommandLine named =
                parseCommandLine({ "pellaro", "--help-language", QString(language.storedValue).toLower() });
            QCOMPARE(named.action, CommandLine::Action::Run);
            QCOMPARE(named.options.helpLanguage, QString(language.storedValue));
        }
        QCOMPARE(parseCommandLine({ "pellaro", "--help-language", "pt-BR" }).options.helpLanguage,
            QString("BRAZILIAN_PORTUGUESE"));
        QCOMPARE(parseCommandLine({ "pellaro", "--help-language=zh_TW" }).options.helpLanguage,
            QString("CHINESE_TRADITIONAL"));
        const CommandLine unknown = parseCommandLine({ "pellaro", "--help-language", "klingon" });
        QCOMPARE(unknown.action, CommandLine::Action::Error);
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY(parseCommandLine({ "pellaro" }).options.helpLanguage.isEmpty());
    }

    // The command line's language holds for the run over a stored choice, until the learner
    // confirms one in the dialog; nothing is stored by it.
    void theCommandLineLanguageHoldsUntilAChoiceIsConfirmed()
    {
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "ENGLISH"));
        startWith({}, "THAI");
        QCOMPARE(mainMenuCaption(m_frame), QString("เรียนตัวอักษร"));
        QCOMPARE(SettingsStore->StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", ""), QString("ENGLISH"));
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        clickOn(findControl<picbtn>(&dialog, "btnpENGHELP"));
        clickOn(findControl<picbtn>(&dialog, "btnpOK"));
        QCOMPARE(mainMenuCaption(m_frame), QString("Learn the Alphabet"));
    }

    // The columns of the dialog: every other language by its own name, clear of the designed
    // controls and of each other, inside the dialog, each reachable by the keyboard.
    void theDialogListsEveryOtherLanguage()
    {
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        QStringList names;
        QList<QRect> taken;
        for (const char* designed : { "btnpENGLISH", "btnpAMERICAN", "btnpKOREAN", "btnpENGHELP", "btnpOK",
                 "btnpCANCEL", "shpHELPSEL", "shpLANGSEL", "lblKOREANHELP", "lblENGHELP" })
            taken << findControl<QWidget>(&dialog, designed)->geometry();
        for (int i = 0; i < 13; ++i) {
            auto* button = findControl<picbtn>(&dialog, QString("btnpHELPLANG(%1)").arg(i));
            QVERIFY(button);
            names << button->CAPTION();
            QVERIFY(dialog.rect().contains(button->geometry().adjusted(-4, -4, 4, 4)));
            for (const QRect& other : std::as_const(taken))
                QVERIFY2(!other.intersects(button->geometry()), qPrintable(button->CAPTION() + " covers a control"));
            taken << button->geometry();
            QVERIFY(button->faceWidget()->focusPolicy() & Qt::TabFocus);
            QVERIFY(button->ToolTip().contains(button->CAPTION()));
        }
        for (const char* name : { "简体中文", "繁體中文", "日本語", "Español", "العربية", "ไทย", "Русский" })
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        QVERIFY(!findControl<QWidget>(&dialog, "shpMORESEL")->isVisible());
    }

    // Choosing a listed language marks it with the red frame and takes the flags' frame away;
    // the texts stay until OK, which stores the English name in capitals; Close puts all back.
    void theDialogChoosesAListedLanguage()
    {
        auto dialog = std::make_unique<frmLANGUAGE>(m_frame);
        dialog->show();
        auto* japanese = findControl<picbtn>(dialog.get(), "btnpHELPLANG(2)");
        QCOMPARE(japanese->CAPTION(), QString("日本語"));
        clickOn(japanese);
        QWidget* listFrame = findControl<QWidget>(dialog.get(), "shpMORESEL");
        QVERIFY(listFrame->isVisible());
        QVERIFY(listFrame->geometry().contains(japanese->geometry()));
        QVERIFY(!findControl<QWidget>(dialog.get(), "shpHELPSEL")->isVisible());
        QCOMPARE(HelpLanguage, QString("JAPANESE"));
        QCOMPARE(findControl<picbtn>(dialog.get(), "btnpOK")->CAPTION(), QString("OK"));
        // A screen reader hears its name and that it is the chosen one.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(japanese);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QString("日本語"));
        QVERIFY(read->text(QAccessible::Description).contains("Japanese"));
        QVERIFY(read->state().checkable && read->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(findControl<picbtn>(dialog.get(), "btnpHELPLANG(0)"))
                     ->state()
                     .checked);
        // The keyboard reaches another: Enter on its face chooses it.
        auto* arabic = findControl<picbtn>(dialog.get(), "btnpHELPLANG(12)");
        arabic->faceWidget()->setFocus();
        QTest::keyClick(arabic->faceWidget(), Qt::Key_Return);
        QCOMPARE(HelpLanguage, QString("ARABIC"));
        QVERIFY(listFrame->geometry().contains(arabic->geometry()));
        // Close: nothing stored, the opening value back.
        clickOn(findControl<picbtn>(dialog.get(), "btnpCANCEL"));
        QCOMPARE(HelpLanguage, QString("ENGLISH"));
        QCOMPARE(SettingsStore->StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "none"), QString("none"));

        dialog = std::make_unique<frmLANGUAGE>(m_frame);
        dialog->show();
        clickOn(findControl<picbtn>(dialog.get(), "btnpHELPLANG(2)"));
        clickOn(findControl<picbtn>(dialog.get(), "btnpOK"));
        QCOMPARE(SettingsStore->StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", ""), QString("JAPANESE"));
        QCOMPARE(mainMenuCaption(m_frame), QString("アルファベット"));

        // Opened again: Japanese marked; a flag takes the mark back.
        dialog = std::make_unique<frmLANGUAGE>(m_frame);
        dialog->show();
        listFrame = findControl<QWidget>(dialog.get(), "shpMORESEL");
        QVERIFY(listFrame->isVisible());
        QVERIFY(listFrame->geometry().contains(findControl<QWidget>(dialog.get(), "btnpHELPLANG(2)")->geometry()));
        QCOMPARE(findControl<picbtn>(dialog.get(), "btnpOK")->CAPTION(), QString("OK"));
        QCOMPARE(findControl<picbtn>(dialog.get(), "btnpCANCEL")->CAPTION(), QString("とじる"));
        clickOn(findControl<picbtn>(dialog.get(), "btnpKOREAN"));
        QVERIFY(!listFrame->isVisible());
        QVERIFY(findControl<QWidget>(dialog.get(), "shpHELPSEL")->isVisible());
        QCOMPARE(findControl<QWidget>(dialog.get(), "shpHELPSEL")->pos(), QPoint(tw(1605), tw(4620)));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QCOMPARE(HelpLanguage, QString("JAPANESE"));
    }

    // A stored value of no language: no mark moves, the texts stay those of the last list.
    void anUnknownStoredValueMarksNothing()
    {
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "japanese"));
        startWith({});
        QCOMPARE(mainMenuCaption(m_frame), QString("Learn the Alphabet"));
        frmLANGUAGE dialog(m_frame);
        dialog.show();
        QVERIFY(!findControl<QWidget>(&dialog, "shpMORESEL")->isVisible());
        QCOMPARE(findControl<QWidget>(&dialog, "shpHELPSEL")->pos(), QPoint(tw(1575), tw(4590)));
    }
};

PELLARO_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
