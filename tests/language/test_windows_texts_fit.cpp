// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, in every interface language: each text it shows fits inside its
// label or button and inside the window, in a font that has the characters. With a text library
// that cannot be used (missing, not a library, a list cut short, an unknown HELP value) every
// window shows the designed English texts instead, never "0", and one warning is written.
// With PELLARO_SCREENSHOT_DIR set, each window is also saved there as a PNG for review.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QMap>
#include <QTemporaryDir>
#include <QTextLayout>

#include "clsPRGTXT.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/HelpLanguages.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "dialogs/frmMSGCRECT.h"
#include "dialogs/frmMSGCRT10.h"
#include "dialogs/frmMSGPLYAG.h"
#include "dialogs/frmMSGWRONG.h"
#include "language/frmLANGUAGE.h"
#include "language/modPELLAROLANG.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/Dialogs.h"
#include "shell/Startup.h"
#include "shell/frmABOUTPELLARO.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

enum class Window {
    MainMenu,
    Alphabet,
    WordsMenu,
    WordsQuiz,
    PicturesAndWords,
    Pairs,
    WriteAlong,
    About,
    Language,
    Right,
    TenInARow,
    Wrong,
    PlayAgain
};

// Text drawn in `font` where every character has a glyph in the font or its fallbacks.
bool fontCovers(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

void checkFits(QWidget* window)
{
    const QRect area = window->rect().adjusted(-1, -1, 1, 1);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const QString name = label->objectName() + " \"" + label->text() + "\"";
        QVERIFY2(fontCovers(label->font(), label->text()), qPrintable("no glyphs for " + name));
        // Where the text is drawn inside its label, and whether it fits there.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect box = label->contentsRect();
        const QRect text = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
        QVERIFY2(text.width() <= box.width() + 2, qPrintable(name + " is wider than its label"));
        QVERIFY2(text.height() <= box.height() + 2, qPrintable(name + " is taller than its label"));
        // A button's caption strip is narrower than the button; what counts is the button.
        if (label->objectName() == QLatin1String("lblWORDS")) {
            QWidget* button = label->parentWidget()->parentWidget();
            QVERIFY2(label->mapTo(button, text.topLeft()).x() >= 0
                    && label->mapTo(button, text.topRight()).x() <= button->width(),
                qPrintable(name + " is wider than its button"));
        }
        // The ink of a single line may sit higher than its line box (a big title near the top).
        const QFontMetrics metrics(label->font());
        const QRect ink = label->wordWrap()
            ? text
            : metrics.tightBoundingRect(label->text()).translated(text.left(), text.top() + metrics.ascent());
        const QRect inWindow(label->mapTo(window, ink.topLeft()), ink.size());
        QVERIFY2(area.contains(inWindow), qPrintable(name + " leaves its window"));
    }
}

// Every text a window shows, by the control's path in the window: label texts, tooltips and the
// captions and tooltips of its picture buttons.
QMap<QString, QString> shownTexts(QWidget* window)
{
    const auto path = [window](QWidget* w) {
        QString name;
        for (; w && w != window; w = w->parentWidget())
            name = w->objectName() + "/" + name;
        return name;
    };
    QMap<QString, QString> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[path(w) + "text"] = label->text();
        if (auto* button = qobject_cast<picbtn*>(w)) {
            texts[path(w) + "caption"] = button->CAPTION();
            texts[path(w) + "tip"] = button->ToolTip();
        } else if (!w->toolTip().isEmpty()) {
            texts[path(w) + "tip"] = w->toolTip();
        }
    }
    return texts;
}

// A catalogue that hands out lists cut short.
class ShortCatalogue : public clsPRGTXT {
public:
    QString strLANG() const override { return m_list; }
    void setStrLANG(const QString& value) override { m_list = value; }
    QString LanguageEnglish() override { return m_list = QStringLiteral("Click|Animals"); }
    QString LanguageKorean() override { return m_list = QStringLiteral("동물"); }

private:
    QString m_list;
};

int g_catalogueWarnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countCatalogueWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("designed English texts")))
        ++g_catalogueWarnings;
    g_previousHandler(type, context, message);
}

} // namespace

class TestWindowsTextsFit : public FrameTest {
    Q_OBJECT
public:
    TestWindowsTextsFit() : FrameTest(true) {}
private:

    void save(QWidget* window, const QString& language)
    {
        const QString dir = qEnvironmentVariable("PELLARO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        window->grab().save(dir + "/" + window->objectName() + "-" + language + ".png");
    }

    // The windows, each in every interface language or kind of unusable catalogue.
    static void addWindowRows(const QStringList& cases)
    {
        const QList<QPair<const char*, Window>> windows { { "main menu", Window::MainMenu },
            { "alphabet", Window::Alphabet }, { "words menu", Window::WordsMenu }, { "words quiz", Window::WordsQuiz },
            { "pictures and words", Window::PicturesAndWords }, { "pairs", Window::Pairs },
            { "write-along", Window::WriteAlong }, { "about", Window::About }, { "language", Window::Language },
            { "right", Window::Right }, { "ten in a row", Window::TenInARow }, { "wrong", Window::Wrong },
            { "play again", Window::PlayAgain } };
        for (const QString& name : cases)
            for (const auto& [windowName, id] : windows)
                QTest::newRow(qPrintable(name + " " + windowName)) << name << int(id);
    }

    // Opens `window`, runs `check` on it and closes it again.
    void withWindow(Window window, const std::function<void(QWidget*)>& check)
    {
        SubjectKey = "ANIMALS";
        SubjectTitle = "Animals";
        const auto show = [this](FormId id) {
            m_frame->showForm(id);
            return static_cast<QWidget*>(m_frame->currentForm());
        };
        QWidget* shown = nullptr;
        std::unique_ptr<QDialog> dialog;
        QPointer<QDialog> feedback;
        switch (window) {
        case Window::MainMenu:
            shown = show(kMainMenuForm);
            break;
        case Window::Alphabet:
            shown = show(frmLESSALPH::kFormId);
            break;
        case Window::WordsMenu:
            shown = show(frmLESSWRDM::kFormId);
            break;
        case Window::WordsQuiz:
            shown = show(frmLESSWRDS::kFormId);
            break;
        case Window::PicturesAndWords:
            shown = show(frmLESSPCWD::kFormId);
            break;
        case Window::Pairs:
            shown = show(frmLESSPAIR::kFormId);
            break;
        case Window::WriteAlong:
            shown = show(frmLESSWRIT::kFormId);
            break;
        case Window::About:
            dialog = std::make_unique<frmABOUTPELLARO>(m_frame);
            break;
        case Window::Language:
            dialog = std::make_unique<frmLANGUAGE>(m_frame);
            break;
        case Window::Right:
            feedback = new frmMSGCRECT(m_frame);
            break;
        case Window::TenInARow:
            feedback = new frmMSGCRT10(m_frame);
            break;
        case Window::Wrong:
            feedback = new frmMSGWRONG(m_frame);
            break;
        case Window::PlayAgain:
            feedback = new frmMSGPLYAG(m_frame);
            break;
        }
        if (dialog)
            shown = dialog.get();
        if (feedback)
            shown = feedback;
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
        check(shown);
        if (feedback)
            feedback->close();
    }

    // Starts the program again with the catalogue library `library`.
    void restart(const QString& library)
    {
        endTestFrame(m_frame);
        initialiseSharedState(library);
        installRecordingSound();
        m_frame = startTestFrame(true);
    }

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(countCatalogueWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init()
    {
        useFreshConfig();
        initialiseSharedState();
        FrameTest::init();
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("window");
        addWindowRows(helpLanguageValues());
    }
    void everyWindow()
    {
        QFETCH(QString, help);
        QFETCH(int, window);
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", help));
        LoadLanguage(help);
        withWindow(Window(window), [&](QWidget* shown) {
            checkFits(shown);
            save(shown, help);
        });
    }

    void unusableCatalogueShowsTheDesignedEnglishTexts_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("window");
        addWindowRows({ "no library", "not a library", "list cut short", "unknown HELP" });
    }
    void unusableCatalogueShowsTheDesignedEnglishTexts()
    {
        QFETCH(QString, fault);
        QFETCH(int, window);
        // What the window shows with the whole English catalogue: the texts to keep.
        const QStringList catalogue = TextCatalogue->LanguageEnglish().split('|');
        QMap<QString, QString> english;
        withWindow(Window(window), [&](QWidget* shown) { english = shownTexts(shown); });
        for (auto it = english.begin(); it != english.end();)
            it = catalogue.contains(it.value()) ? std::next(it) : english.erase(it);
        QVERIFY(!english.isEmpty());

        QTemporaryDir dir;
        const QString library = dir.filePath("libquortext.so");
        ShortCatalogue shortCatalogue;
        if (fault == "not a library") {
            QFile file(library);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x7f'));
        }
        if (fault == "no library" || fault == "not a library") {
            restart(library);
            QVERIFY(!TextCatalogue);
        } else if (fault == "list cut short") {
            TextCatalogue = &shortCatalogue;
            LoadLanguage("ENGLISH");
        } else {
            QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", "klingon"));
            restart(defaultTextCatalogueLibrary());
        }

        withWindow(Window(window), [&](QWidget* shown) {
            const QMap<QString, QString> texts = shownTexts(shown);
            for (auto it = texts.begin(); it != texts.end(); ++it)
                QVERIFY2(it.value() != "0", qPrintable(it.key() + " shows \"0\""));
            // Captions as designed; a tooltip as designed or, where the window sets it only once
            // a language is chosen (the language dialog with an unknown HELP value), none.
            for (auto it = english.begin(); it != english.end(); ++it) {
                const QString text = texts.value(it.key());
                if (!(it.key().endsWith("tip") && text.isEmpty()))
                    QCOMPARE(text, it.value());
            }
            checkFits(shown);
        });
        QCOMPARE(g_catalogueWarnings, 1); // once for the whole run, not once per text or window
        endTestFrame(m_frame); // before the stand-in catalogue goes
    }
};

PELLARO_TEST_MAIN(TestWindowsTextsFit)
#include "test_windows_texts_fit.moc"
